#pragma once

#include "engine/scene/Scene.h"

namespace tunorra {

class MusicRecordTemplate;

// The one preview that the song rows share. It belongs to none of them, since a song can be shown by two rows
// at once, or by none once it has scrolled away.
class SongPreview {
public:
    static SongPreview& getInstance() { return singleton<SongPreview>(); }
    SongPreview();

    static bool isCurrent(const MusicRecordTemplate& song);

    // Starts the song's preview, fetching it first if need be, or stops it when it is the current one.
    // `inHomeList`: the song of the last game then loses its claim to a preview of its own.
    void toggle(MusicRecordTemplate& song, bool inHomeList);
    // An offer has closed, and has made this song the current one in place of its own.
    void palyNormelShiting(int songId);
    // The song must be the current one, and its preview stored.
    static void play(MusicRecordTemplate& song);
    static void stop();

private:
    // `stored`: whether its preview was found stored just now.
    void start(MusicRecordTemplate& song, bool stored);
    void updataMaskProgressBar(const Ref* payload);

    MusicRecordTemplate* fetched_ = nullptr;
    // A download that ends after the player has moved on to another scene is only stored.
    Weak<Scene> fetchedFor_;
    Observers observers_;
};

} // namespace tunorra
