#include "engine/services/Playhead.h"

#include <algorithm>

namespace tunorra {

void Playhead::startAt(double seconds) {
    anchor_ = seconds;
    framesTaken_ = 0;
    beforeBurst_ = 0;
    burst_ = 0;
}

void Playhead::taken(std::uint64_t frames, double at) {
    if (framesTaken_ == 0 || at - lastTakenAt_ > kBurstGap) {
        beforeBurst_ = framesTaken_;
        burst_ = 0;
        burstBegan_ = at;
    }
    framesTaken_ += frames;
    burst_ += frames;
    lastTakenAt_ = at;
}

double Playhead::position(double now) const {
    // Until the device takes its first buffer, the music has not begun.
    if (framesTaken_ == 0) return anchor_;
    return anchor_ + seconds(beforeBurst_) + std::clamp(now - burstBegan_, 0.0, seconds(burst_));
}

} // namespace tunorra
