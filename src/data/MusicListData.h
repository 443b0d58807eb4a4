#pragma once

#include <optional>
#include <vector>

#include "data/Beatmap.h"
#include "data/MusicTemplate.h"

namespace tunorra {

// The catalogue, read once at the first use, and a cursor over the notes of the song being played.
class MusicListData {
public:
    static MusicListData& getInstance();
    MusicListData();

    const std::vector<MusicTemplate>& getMusicList() const { return musicList_; }

    // Puts the cursor on the song's first note. A song without a row or a readable beatmap has no notes.
    void praseMusic(int id);
    // Null after the last note, and from a track or a phase without notes on. The note lives until
    // another song is read.
    const MusicsDataTemplate* getNextNode();
    void reset() { cursor_ = {}; }

private:
    struct Cursor {
        size_t track = 0;
        size_t phase = 0;
        size_t note = 0;
    };

    std::vector<MusicTemplate> musicList_;
    std::optional<int> beatmapSongId_;
    Beatmap dataArr_;
    Cursor cursor_;
};

} // namespace tunorra
