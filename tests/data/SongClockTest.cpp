#include "data/SongClock.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "engine/services/Playhead.h"
#include "support/AudioTrace.h"

namespace tunorra::test {
namespace {

constexpr double kFrame = 1.0 / 60;
// One buffer of the sound device: 512 frames at 44.1 kHz.
constexpr double kBuffer = 512 / 44100.0;
constexpr double kMillisecond = 0.001;

// A song played for `seconds` by frames of 1/60 s, where the device is heard at `device(t)` at wall time t.
struct Outcome {
    double worstGap = 0;     // between the clock and the device, after the first second
    double smallestStep = 1; // of the clock in one frame
    double largestStep = 0;
    double clockAtEnd = 0;
    double deviceAtEnd = 0;
};

Outcome play(double seconds, const std::function<std::optional<double>(double)>& device) {
    SongClock clock;
    Outcome run;
    for (double wall = kFrame; wall <= seconds; wall += kFrame) {
        const std::optional<double> heard = device(wall);
        clock.advance(kFrame, heard);
        run.smallestStep = std::min(run.smallestStep, clock.lastStep());
        run.largestStep = std::max(run.largestStep, clock.lastStep());
        if (heard && wall > 1) run.worstGap = std::max(run.worstGap, std::abs(*heard - clock.now()));
        run.clockAtEnd = clock.now();
        run.deviceAtEnd = heard.value_or(run.deviceAtEnd);
    }
    return run;
}

// A device that reports once a buffer, and at `pace` times the wall clock's speed.
std::optional<double> reportsByBuffers(double wall, double pace) { return std::floor(wall * pace / kBuffer) * kBuffer; }

TEST(SongClock, FollowsTheDeviceSmoothlyAtAnyPace) {
    for (const double pace : {1.0, 0.97, 1.045}) {
        const Outcome run = play(20, [pace](double wall) { return reportsByBuffers(wall, pace); });
        // The reports come in steps of a buffer; the clock moves on at about a frame's time each frame.
        EXPECT_LT(run.worstGap, kBuffer + 2 * kMillisecond) << pace;
        EXPECT_NEAR(run.clockAtEnd, run.deviceAtEnd, kBuffer + 2 * kMillisecond) << pace;
        EXPECT_GT(run.smallestStep, 0.5 * kFrame) << pace;
        EXPECT_LT(run.largestStep, 1.5 * kFrame) << pace;
    }
}

TEST(SongClock, EasesASmallGapAwayWithoutGoingBack) {
    SongClock clock;
    clock.advance(kFrame, 0.05 + kFrame);
    EXPECT_GT(clock.now(), kFrame);
    EXPECT_LT(clock.now(), 0.05);
    double wall = kFrame;
    for (int frame = 0; frame < 15; ++frame) {
        wall += kFrame;
        clock.advance(kFrame, 0.05 + wall);
    }
    EXPECT_NEAR(clock.now(), 0.05 + wall, kMillisecond);

    // The music is behind: the clock slows down, but never runs backwards.
    const double before = clock.now();
    clock.advance(kFrame, before - 0.07);
    EXPECT_GE(clock.lastStep(), 0);
    EXPECT_LT(clock.lastStep(), kFrame);
    EXPECT_GE(clock.now(), before);
}

TEST(SongClock, JumpsToTheMusicAfterAStopOrASeek) {
    SongClock clock;
    for (int frame = 1; frame <= 60; ++frame) clock.advance(kFrame, frame * kFrame);
    // The whole process stood still for 3 s, the device with it.
    clock.advance(3, 1.0 + kBuffer);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0 + kBuffer);
    EXPECT_LT(clock.lastStep(), kFrame);
    // The music was moved on.
    clock.advance(kFrame, 5);
    EXPECT_DOUBLE_EQ(clock.now(), 5);
}

TEST(SongClock, ALongFrameWithMusicMovesItsFullLength) {
    SongClock clock;
    for (int frame = 1; frame <= 60; ++frame) clock.advance(kFrame, frame * kFrame);
    clock.advance(0.2, 1.2);
    EXPECT_NEAR(clock.lastStep(), 0.2, 1e-9);
}

TEST(SongClock, WithoutMusicOrWithADeviceThatTakesNothingTheFrameTimesDriveIt) {
    const std::pair<const char*, std::function<std::optional<double>(double)>> devices[] = {
        {"no music", [](double) { return std::nullopt; }},
        {"a device that takes nothing", [](double) { return 0.0; }},
    };
    for (const auto& [name, device] : devices) {
        const Outcome run = play(10, device);
        EXPECT_NEAR(run.clockAtEnd, 10, 0.3) << name;
        EXPECT_GT(run.smallestStep, -1e-9) << name;
    }
    // Only after a quarter of a second of frames: a device may take a moment to begin.
    SongClock clock;
    for (int frame = 0; frame < 12; ++frame) clock.advance(kFrame, 0.0);
    EXPECT_LT(clock.now(), 0.1);
}

TEST(SongClock, MusicThatEndsOrPausesHandsOverToTheFrameTimes) {
    SongClock clock;
    for (int frame = 1; frame <= 60; ++frame) clock.advance(kFrame, frame * kFrame);
    for (int frame = 0; frame < 60; ++frame) clock.advance(kFrame, std::nullopt);
    EXPECT_NEAR(clock.now(), 2, 1e-9);
    clock.reset();
    EXPECT_EQ(clock.now(), 0);
}

// The figures that the rows' smoothness and timing are held to, after the first second.
void expectSmoothAndTrue(const trace::Trace& recorded, const std::string& name) {
    const trace::Figures figures = trace::measure(recorded, trace::replay(recorded));
    SCOPED_TRACE(fmt::format("{}: steps off the frame time by {:.3f} ms at the 99th percentile and {:.3f} ms at "
                             "most, off the device's pace by {:.3f} ms",
                             name, figures.stepOffP99 / kMillisecond, figures.stepOffMax / kMillisecond,
                             figures.paceOffP99 / kMillisecond));
    EXPECT_LE(figures.stepOffP99, 0.5 * kMillisecond);
    EXPECT_LE(figures.stepOffMax, 2 * kMillisecond);
    EXPECT_LE(figures.paceOffP99, 2 * kMillisecond);
}

TEST(SongClock, KeepsTheRowsSmoothOnRecordedSoundServers) {
    for (const char* server : {"pulseaudio-default", "pulseaudio-100ms", "pipewire-default"}) {
        const std::string path = fmt::format("{}/tests/data/sound-servers/{}.csv", TUNORRA_SOURCE_DIR, server);
        expectSmoothAndTrue(trace::readFile(path), server);
    }
}

TEST(SongClock, KeepsTheRowsSmoothWhateverTheDevicesBurstsAndPace) {
    const std::pair<const char*, trace::Device> devices[] = {
        {"a buffer at a time, a fast device", {.pace = 1.0005}},
        {"a quantum of two buffers, a slow device", {.period = 1024 / 44100.0, .pace = 0.999}},
        {"a quantum of 1024 at 48 kHz, uneven frames", {.period = 1024 / 48000.0, .jitter = 0.004}},
        {"a period of 30 ms, uneven frames", {.period = 0.030, .jitter = 0.004}},
        {"a period of 60 ms, a slow device", {.period = 0.060, .pace = 0.998}},
        {"a period of 30 ms, frames at 50 Hz", {.period = 0.030, .frame = 0.020, .jitter = 0.002}},
    };
    for (const auto& [name, device] : devices) expectSmoothAndTrue(trace::simulate(device), name);
}

TEST(SongClock, ADeviceThatStopsTakingMusicHoldsTheRowsBackWithoutRunningThemBackwards) {
    constexpr double kStopsAt = 20;
    const std::vector<trace::Tick> ticks =
        trace::replay(trace::simulate({.period = 0.030, .seconds = 25, .stopsAt = kStopsAt}));
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double step = ticks[i].clock - ticks[i - 1].clock;
        EXPECT_GE(step, 0) << ticks[i].seconds;
        // Then the frame times alone drive it.
        if (ticks[i].seconds > kStopsAt + 0.4) {
            EXPECT_NEAR(step, ticks[i].frameTime, 1e-9) << ticks[i].seconds;
        }
    }
    const auto at = [&](double seconds) {
        return std::ranges::find_if(ticks, [seconds](const trace::Tick& tick) { return tick.seconds >= seconds; });
    };
    // It stood nearly still, a few frames ahead of the last music taken.
    EXPECT_LT(at(kStopsAt + 0.25)->clock - at(kStopsAt)->clock, 0.1);
}

TEST(SongClock, AfterAPauseItIsBackOnTheDevicesLineWithinAQuarterOfASecond) {
    constexpr double kPauseFor = 2, kFirstWakeLate = 0.08;
    Playhead playhead;
    playhead.startAt(0);
    SongClock clock;
    double lastFrame = 0;
    // The clock against a line of the device's pace through `zero`, after each frame from `from` to `to`.
    const auto play = [&](const trace::Trace& device, double shift, double zero, double from, double to) {
        std::vector<double> gaps;
        for (const trace::Event& event : device) {
            const double at = event.seconds + shift;
            if (event.kind == trace::Event::Kind::Mixed) {
                playhead.taken(512, at);
                continue;
            }
            clock.advance(at - std::exchange(lastFrame, at), playhead.position(at));
            if (at >= from && at < to) gaps.push_back(clock.now() - (zero + at));
        }
        return gaps;
    };
    const std::vector<double> before = play(trace::simulate({.period = 0.030, .seconds = 10}), 0, 0, 5, 10);
    const double steady = before[before.size() / 2];

    // Nothing runs while the game is paused; the music goes on from all that the device had taken.
    playhead.restart();
    const double resumedAt = lastFrame + kPauseFor;
    lastFrame = resumedAt;
    const double music = playhead.position(resumedAt), firstWake = resumedAt + kFirstWakeLate;
    const std::vector<double> after = play(trace::simulate({.period = 0.030, .seconds = 2, .startsAt = kFirstWakeLate}),
                                           resumedAt, music - firstWake, firstWake + 0.25, firstWake + 1);
    ASSERT_FALSE(after.empty());
    for (const double gap : after) EXPECT_NEAR(gap, steady, 3 * kMillisecond);
}

} // namespace
} // namespace tunorra::test
