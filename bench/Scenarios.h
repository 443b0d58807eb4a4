#pragma once

#include <map>
#include <string>

// What is measured. Each needs a process of its own, which has neither loaded nor cached anything.
namespace tunorra::bench {

using Readings = std::map<std::string, double>;

// Draws two full-screen blended pictures and does nothing else.
Readings bareLoop();
// Finds the song with the most tiles a second.
Readings densestSong();
// Plays the song as the first one after the launch.
Readings firstPlay(int songId);
// Only starts it. The seed decides the background.
Readings songStart(int songId, int seed);
// Flings the home list, of a catalogue with this many rows, from end to end.
Readings listScroll(int rows);
// A hundred rounds of home, song and result, through the catalogue's songs in turn.
Readings rounds();

} // namespace tunorra::bench
