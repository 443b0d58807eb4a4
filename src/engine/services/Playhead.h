#pragma once

#include <cstdint>

namespace tunorra {

// Where the music stands, counted in the frames that the sound device has taken from the mixer. Its pace is
// the device's own, which may be slower or faster than the wall clock, and it stops with the process.
//
// What the device takes is not yet heard: it plays a buffer after those that it holds already, and how many
// those are it does not tell. So the position leads the sound by the device's latency, which is steady while
// the music plays. Times are seconds on the steady clock; the caller provides them, so that the counting
// can be replayed.
class Playhead {
public:
    static constexpr int kSampleRate = 44100;

    // From here on, counting starts again at this position.
    void startAt(double seconds);
    // Keeps the frames counted so far, so that a pause and a resume lose none of them.
    void restart() { startAt(counted()); }

    // Buffers taken closer together than this are one burst, which the device plays one after the other. Mixing
    // a buffer takes some tens of microseconds, and a device wakes a few milliseconds apart at the least.
    static constexpr double kBurstGap = 0.002;

    // The device took `frames` of music at `at`.
    void taken(std::uint64_t frames, double at);
    // At `now`. A device that wakes seldom takes several buffers at once; it plays them over the time until it
    // wakes again. So between two bursts the position moves on with the time since the latest began, up to
    // that burst's length, rather than standing still and then leaping by a burst.
    double position(double now) const;

private:
    double counted() const { return anchor_ + seconds(framesTaken_); }
    static double seconds(std::uint64_t frames) { return static_cast<double>(frames) / kSampleRate; }

    double anchor_ = 0;
    std::uint64_t framesTaken_ = 0;
    // The latest burst: the frames taken before it, and its own.
    std::uint64_t beforeBurst_ = 0;
    std::uint64_t burst_ = 0;
    double burstBegan_ = 0;
    double lastTakenAt_ = 0;
};

} // namespace tunorra
