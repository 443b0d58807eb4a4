#pragma once

#include <functional>

namespace tunorra {

class MusicTemplate;

// For good, and tells the rows that show it.
void unlockSong(const MusicTemplate& song);

// Leaves for the play scene, by way of the download dialog when the song's audio is not stored. `onFail` runs
// when that download fails or the player leaves it, and at once when the player is already on the way to
// another song or scene.
void startSong(const MusicTemplate& song, std::function<void()> onFail = {}, bool isFirstGame = false);

// Unlocked first, so that what it has cost is not lost with a start that fails.
void unlockAndStartSong(const MusicTemplate& song, std::function<void()> onFail = {});

} // namespace tunorra
