#pragma once

#include <deque>
#include <optional>

namespace tunorra {

// The one time of a game: the seconds into its song. It runs on the frame times, at the pace at which the
// sound device takes the music. A device takes it in bursts of a few buffers, so that pace is read from a
// straight line through its reports of the last half second, not from the latest one. Away from that line by
// more than about a buffer, the clock leans its pace a little towards it and catches up within a second or
// so; nearer, it leans only by a trickle, which keeps it from wandering off and moves nothing that is seen.
//
// Without music, or with a device that takes none of it, the frame times alone drive it.
class SongClock {
public:
    // Further apart than this, the clock jumps to the music at once: the process or the device stopped,
    // or the music was moved.
    static constexpr double kJump = 0.1;
    // A position that has stood still for this long, by the frame times, is a device that takes nothing.
    static constexpr double kStall = 0.25;
    // How far back the device's line is drawn through its reports, in seconds of frames.
    static constexpr double kLineSpan = 0.5;
    // A gap to the device's line that a burst of its reports can make alone: about a buffer.
    static constexpr double kDeadBand = 0.012;

    void reset() { *this = {}; }
    // A frame of `dt` seconds has gone by, and the music stands at `heard`, if it plays.
    void advance(double dt, std::optional<double> heard);

    double now() const { return now_; }
    // How far the last frame moved it; below 0 after a jump back.
    double lastStep() const { return lastStep_; }

private:
    struct Report {
        double at; // the sum of the frame times
        double heard;
    };
    struct Line {
        double pace;
        double now; // where the device stands at the latest report
    };

    // Counts how long the music has stood still.
    void noteStillness(double dt, double heard);
    bool deviceTakesMusic() const { return stoodStill_ < kStall; }
    void follow(double dt, double heard);
    void remember(double heard, bool still);
    // From where the frame would take it, by a share of the gap to the target.
    void easeTowards(double ahead, double target);
    void learnPace(double dt, double linePace);
    void runTowards(double dt, double deviceNow);
    std::optional<Line> deviceLine() const;

    double now_ = 0;
    double lastStep_ = 0;
    double elapsed_ = 0;
    // The clock's own pace against the frame times, and the device's, as far as it is known.
    double pace_ = 1;
    double devicePace_ = 1;
    double paceMeasuredFor_ = 0;
    std::deque<Report> reports_;
    std::optional<double> lastHeard_;
    double stoodStill_ = 0;
};

} // namespace tunorra
