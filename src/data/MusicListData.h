#pragma once

#include <string>
#include <vector>

#include "data/Beatmap.h"
#include "data/MusicTemplate.h"

namespace tunorra {

// The catalogue, read once at the first use, and a cursor over the notes of the song being played.
class MusicListData {
public:
    static MusicListData& getInstance();
    MusicListData() { initData(); }

    const std::vector<MusicTemplate>& getMusicList() const { return musicList_; }
    int getMusicCount() const { return static_cast<int>(musicList_.size()); }

    // Makes the song the current one, with the cursor on its first note. A song without a row or a
    // readable beatmap has no notes.
    void praseMusic(int id);
    // The current song's row, or null.
    MusicTemplate* getMusic() const { return music_; }
    // Null after the last note, and from a track or a phase without notes on. The note lives until
    // another song is read.
    const MusicsDataTemplate* getNextNode();
    // Whether the last note has been handed out.
    bool getIsMusicFinished() const { return !dataArr_.empty() && cursor_.curDataIndex == dataArr_.size(); }
    void reset() { cursor_ = {}; }

private:
    // The track, its phase, and the note in that.
    struct Cursor {
        size_t curDataIndex = 0;
        size_t curPeriodIndex = 0;
        size_t frstIndex = 0;
    };

    void initData();

    std::vector<MusicTemplate> musicList_;
    MusicTemplate* music_ = nullptr;
    // Only the current song's beatmap is held, so that memory does not grow with every song played.
    std::string lastBeatmapPath_;
    Beatmap dataArr_;
    Cursor cursor_;
};

} // namespace tunorra
