#include "data/SongClock.h"

#include <algorithm>
#include <cmath>

namespace tunorra {
namespace {

// A stopped process wakes to one long frame, before its sound device has taken anything: that frame alone
// must not be taken for a device that has stopped.
constexpr double kLongestStillFrame = 1.0 / 30;
// Until the reports span this long, a line through them tells a burst rather than a pace.
constexpr double kShortestLine = 0.25;
// For the first second of lines, the clock eases onto them as it did onto the reports: it has still to find
// the device's line, which the start's first reports need not lie on.
constexpr double kSettling = 1;
// Without a line, the clock takes back this share of its gap to the latest report each frame, never running
// backwards. Behind a report that stands still, it settles a few frames ahead of it.
constexpr double kEase = 0.25;
// A device's pace is steady, and a line through half a second of bursts is not: each line only moves the
// pace known so far, by the share of this many seconds that its frame lasted.
constexpr double kPaceMemory = 2;
// A gap outside the dead band is taken back at this share of itself a second, and one inside at this smaller
// share, but the clock's pace leans by no more than this: a fiftieth of a frame's time is not seen.
constexpr double kCatchUp = 1;
constexpr double kTrickle = 0.5;
constexpr double kLeanMost = 0.02;
// Beyond any device: what a line through a few stray reports may say.
constexpr double kSlowestPace = 0.25;
constexpr double kFastestPace = 4;

} // namespace

void SongClock::advance(double dt, std::optional<double> heard) {
    const double before = now_;
    elapsed_ += dt;
    if (heard) {
        noteStillness(dt, *heard);
    } else {
        lastHeard_.reset();
    }
    if (heard && deviceTakesMusic()) {
        follow(dt, *heard);
    } else {
        reports_.clear();
        now_ += dt;
    }
    lastStep_ = now_ - before;
}

void SongClock::follow(double dt, double heard) {
    const double ahead = now_ + dt * pace_;
    // A device that has taken nothing in a short frame may be stopping, and its sound with it: the clock slows
    // down towards where it stands rather than jumping back to it. After a long frame, the process stood still.
    const bool still = stoodStill_ > 0 && dt <= kLongestStillFrame;
    if (!still && std::abs(heard - ahead) > kJump) {
        reports_.clear();
        now_ = heard;
        return;
    }
    remember(heard, still);

    const std::optional<Line> line = deviceLine();
    if (!line) {
        // At a start, and for a moment after a jump or a pause: the latest report is all there is.
        easeTowards(ahead, heard);
        return;
    }
    learnPace(dt, line->pace);
    if (paceMeasuredFor_ < kSettling) {
        easeTowards(now_ + dt * devicePace_, line->now);
    } else {
        runTowards(dt, line->now);
    }
}

// A report that stood still says nothing of the device's pace.
void SongClock::remember(double heard, bool still) {
    if (still) return reports_.clear();
    reports_.push_back({elapsed_, heard});
    while (elapsed_ - reports_.front().at > kLineSpan) reports_.pop_front();
}

// Never backwards: the rows would creep up the screen.
void SongClock::easeTowards(double ahead, double target) { now_ = std::max(now_, ahead + (target - ahead) * kEase); }

// At first, each line counts as much as those before it.
void SongClock::learnPace(double dt, double linePace) {
    paceMeasuredFor_ += dt;
    devicePace_ += (linePace - devicePace_) * dt / std::min(paceMeasuredFor_, kPaceMemory);
}

void SongClock::runTowards(double dt, double deviceNow) {
    const double gap = deviceNow - (now_ + dt * devicePace_);
    const double outside = std::max(0.0, std::abs(gap) - kDeadBand);
    const double lean = std::copysign(outside * kCatchUp, gap) + gap * kTrickle;
    pace_ = std::max(0.0, devicePace_ + std::clamp(lean, -kLeanMost, kLeanMost));
    now_ += dt * pace_;
}

// Least squares, about the latest report so that the sums keep their precision late in a song.
std::optional<SongClock::Line> SongClock::deviceLine() const {
    if (reports_.empty()) return std::nullopt;
    const Report& latest = reports_.back();
    if (latest.at - reports_.front().at < kShortestLine) return std::nullopt;
    double sumX = 0, sumY = 0;
    for (const Report& report : reports_) {
        sumX += report.at - latest.at;
        sumY += report.heard - latest.heard;
    }
    const auto count = static_cast<double>(reports_.size());
    const double meanX = sumX / count, meanY = sumY / count;
    double sumXX = 0, sumXY = 0;
    for (const Report& report : reports_) {
        const double x = report.at - latest.at - meanX;
        sumXX += x * x;
        sumXY += x * (report.heard - latest.heard - meanY);
    }
    if (sumXX <= 0) return std::nullopt;
    const double pace = std::clamp(sumXY / sumXX, kSlowestPace, kFastestPace);
    return Line{pace, latest.heard + meanY - pace * meanX};
}

void SongClock::noteStillness(double dt, double heard) {
    stoodStill_ = lastHeard_ == heard ? stoodStill_ + std::min(dt, kLongestStillFrame) : 0;
    lastHeard_ = heard;
}

} // namespace tunorra
