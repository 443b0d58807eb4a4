#include "data/SongClock.h"

#include <algorithm>
#include <cmath>

namespace tunorra {
namespace {

// A stopped process wakes to one long frame, before its sound device has taken anything: that frame alone
// must not be taken for a device that has stopped.
constexpr double kLongestStillFrame = 1.0 / 30;

} // namespace

void SongClock::advance(double dt, std::optional<double> heard) {
    const double before = now_;
    now_ += dt;
    if (heard && moves(dt, *heard)) {
        const double gap = *heard - now_;
        // Easing never runs the clock backwards: the rows would creep up the screen.
        now_ = std::abs(gap) > kJump ? *heard : std::max(before, now_ + gap * kEase);
    }
    if (!heard) lastHeard_.reset();
    lastStep_ = now_ - before;
}

bool SongClock::moves(double dt, double heard) {
    stoodStill_ = lastHeard_ == heard ? stoodStill_ + std::min(dt, kLongestStillFrame) : 0;
    lastHeard_ = heard;
    return stoodStill_ < kStall;
}

} // namespace tunorra
