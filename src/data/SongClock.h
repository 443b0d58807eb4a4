#pragma once

#include <optional>

namespace tunorra {

// The one time of a game: the seconds into its song. While the music plays, it is where the music is;
// between the sound device's reports it runs on by the frame times, so that the rows move smoothly.
// Without music, or with a device that takes none of it, the frame times alone drive it.
class SongClock {
public:
    // Further apart than this, the clock jumps to the music at once: the process or the device stopped,
    // or the music was moved.
    static constexpr double kJump = 0.1;
    // The share of a smaller gap that each frame takes back.
    static constexpr double kEase = 0.25;
    // A position that has stood still for this long, by the frame times, is a device that takes nothing.
    static constexpr double kStall = 0.25;

    void reset() { *this = {}; }
    // A frame of `dt` seconds has gone by, and the music stands at `heard`, if it plays.
    void advance(double dt, std::optional<double> heard);

    double now() const { return now_; }
    // How far the last frame moved it; below 0 after a jump back.
    double lastStep() const { return lastStep_; }

private:
    // Whether the device is taking the music.
    bool moves(double dt, double heard);

    double now_ = 0;
    double lastStep_ = 0;
    std::optional<double> lastHeard_;
    double stoodStill_ = 0;
};

} // namespace tunorra
