#include "data/SongClock.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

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
    EXPECT_LE(figures.stepOffP99, 0.5 * kMillisecond) << name;
    EXPECT_LE(figures.stepOffMax, 2 * kMillisecond) << name;
    EXPECT_LE(figures.paceOffP99, 2 * kMillisecond) << name;
    std::printf("%-40s step off p99 %.3f ms, max %.3f ms; off the device's pace p99 %.3f ms\n", name.c_str(),
                figures.stepOffP99 / kMillisecond, figures.stepOffMax / kMillisecond,
                figures.paceOffP99 / kMillisecond);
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

} // namespace
} // namespace tunorra::test
