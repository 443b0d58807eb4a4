/*
 * Measures how well the play clock follows a sound device. A trace comes from a CSV file or from
 * simulate(); replay() feeds it in order through Playhead and SongClock and yields one tick per
 * frame. measure() then needs that same trace beside the ticks, because it fits the device's
 * steady pace from the buffers and compares the clock with it.
 */
#include "support/AudioTrace.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "data/SongClock.h"
#include "engine/services/Playhead.h"

namespace tunorra::trace {
namespace {

constexpr std::uint64_t kBuffer = 512;

// A buffer of more frames than this is no device's.
constexpr double kLargestBuffer = 1 << 20;

Event parse(const std::string& line, int number) {
    std::istringstream fields(line);
    std::string seconds, kind, value;
    if (!std::getline(fields, seconds, ',') || !std::getline(fields, kind, ',') || !std::getline(fields, value)) {
        throw std::runtime_error(fmt::format("line {}: expected seconds,event,value", number));
    }
    const auto refuse = [&] { return std::runtime_error(fmt::format("line {}: cannot read '{}'", number, line)); };
    Event event{};
    try {
        // Any kind other than "mixed" passes as a frame for now; the check on `known` below turns
        // away the unknown ones.
        event = {std::stod(seconds), kind == "mixed" ? Event::Kind::Mixed : Event::Kind::Frame, std::stod(value)};
    } catch (const std::logic_error&) {
        // std::stod reports both unreadable text and numbers out of range with exceptions derived
        // from std::logic_error.
        throw refuse();
    }
    // Buffers must hold a whole number of frames: 512 passes, 0 and 512.5 do not. Not-a-number
    // fails these comparisons as well, so only the time needs a separate test for being finite.
    const bool frames = event.value > 0 && event.value <= kLargestBuffer && std::trunc(event.value) == event.value;
    const bool known = kind == "mixed" ? frames : kind == "frame" && event.value >= 0 && event.value < 3600;
    if (!known || !std::isfinite(event.seconds)) throw refuse();
    return event;
}

// Sorts its own copy, so the caller's order survives. The index is cut down to a whole one: for
// four values a share of 0.5 gives 1.5 and picks the second smallest, and a share of 1 picks the
// largest.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Least squares through the frames taken, against the time they were taken at.
struct Line {
    double slope;
    double intercept;
    double at(double seconds) const { return intercept + slope * seconds; }
};

// Needs buffers taken at two different moments or more, as the divisor is zero otherwise. A slope
// of 1.02 means 1.02 seconds of music taken per second.
Line steadyPace(const Trace& trace) {
    double taken = 0, n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Event& event : trace) {
        if (event.kind != Event::Kind::Mixed) continue;
        // Counted before this buffer is added, so the first one stands at 0, where the music
        // starts.
        const double y = taken / Playhead::kSampleRate;
        taken += event.value;
        n += 1;
        sx += event.seconds;
        sy += y;
        sxx += event.seconds * event.seconds;
        sxy += event.seconds * y;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {slope, (sy - slope * sx) / n};
}

} // namespace

Trace read(std::istream& csv) {
    std::string line;
    if (!std::getline(csv, line) || line != "seconds,event,value") {
        throw std::runtime_error("line 1: expected the header seconds,event,value");
    }
    Trace trace;
    for (int number = 2; std::getline(csv, line); ++number) {
        if (!line.empty()) trace.push_back(parse(line, number));
    }
    return trace;
}

Trace readFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("cannot open '{}'", path));
    return read(file);
}

// A frame sees just the buffers listed before it, so the order of the rows matters even where
// their times are equal.
std::vector<Tick> replay(const Trace& trace) {
    Playhead playhead;
    playhead.startAt(0);
    SongClock clock;
    std::vector<Tick> ticks;
    for (const Event& event : trace) {
        if (event.kind == Event::Kind::Mixed) {
            playhead.taken(static_cast<std::uint64_t>(event.value), event.seconds);
            continue;
        }
        clock.advance(event.value, playhead.position(event.seconds));
        ticks.push_back({event.seconds, event.value, clock.now()});
    }
    return ticks;
}

Figures measure(const Trace& trace, const std::vector<Tick>& ticks, double settle) {
    const Line device = steadyPace(trace);
    std::vector<double> stepOff, paceGap;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (ticks[i].seconds < settle) continue;
        // A clock that goes from 1.000 to 1.018 in a frame of 0.016 is off by 0.002.
        stepOff.push_back(std::abs(ticks[i].clock - ticks[i - 1].clock - ticks[i].frameTime));
        paceGap.push_back(ticks[i].clock - device.at(ticks[i].seconds));
    }
    const double median = percentile(paceGap, 0.5);
    // A constant lead or lag is no fault of pace, so the median goes first: gaps of 0.020, 0.021
    // and 0.025 become 0.001, 0 and 0.004.
    for (double& gap : paceGap) gap = std::abs(gap - median);
    return {percentile(stepOff, 0.99), percentile(stepOff, 1), percentile(paceGap, 0.99)};
}

// Merges two streams, device wakes and frames, in time order. The same seed gives the same trace.
// Keep `jitter` no larger than `frame`, or a frame could come before its predecessor.
Trace simulate(const Device& device) {
    std::mt19937 random(device.seed);
    std::uniform_real_distribution<double> late(0, device.jitter);
    Trace trace;
    // The device's own clock times both its buffers and its wakes.
    const double buffer = static_cast<double>(kBuffer) / Playhead::kSampleRate / device.pace;
    const double period = device.period / device.pace;
    // The device asks for what it will play until its next wake, as a real one keeps its queue full.
    double taken = device.startsAt, nextWake = device.startsAt, lastFrame = 0;
    double nextFrame = device.frame, frameAt = nextFrame + late(random);
    while (frameAt < device.seconds) {
        // A wake at the same moment as a frame goes first. Once the device has stopped, frames
        // alone carry on to the end.
        if (nextWake <= frameAt && nextWake < device.stopsAt) {
            // With a period of 1.5 buffers the wakes take 2, 1, 2, 1 and so on. The small
            // tolerance stops a rounding error from adding a buffer when the queue is exactly
            // full.
            for (; taken < nextWake + period - 1e-9; taken += buffer) {
                trace.push_back({nextWake, Event::Kind::Mixed, static_cast<double>(kBuffer)});
            }
            nextWake += period;
        } else {
            trace.push_back({frameAt, Event::Kind::Frame, frameAt - lastFrame});
            lastFrame = frameAt;
            // Lateness is added to an even grid and does not build up. At 60 frames a second, a
            // first frame late by 0.002 lasts 0.0187 and a punctual second one 0.0147.
            nextFrame += device.frame;
            frameAt = nextFrame + late(random);
        }
    }
    return trace;
}

} // namespace tunorra::trace
