#include "engine/services/Playhead.h"

#include <gtest/gtest.h>

namespace tunorra::test {
namespace {

constexpr double kBuffer = 512.0 / Playhead::kSampleRate;
constexpr double kMicrosecond = 1e-6;

TEST(Playhead, SpreadsABurstOverTheTimeUntilTheNext) {
    Playhead playhead;
    playhead.startAt(2);
    EXPECT_DOUBLE_EQ(playhead.position(5), 2) << "nothing is taken before the device begins";

    // Four buffers back to back, then a wait of a period; then two.
    for (int buffer = 0; buffer < 4; ++buffer) playhead.taken(512, 1.0 + buffer * 30 * kMicrosecond);
    const struct {
        double at;
        double position;
    } moments[] = {
        {1.0, 2},
        {1.0 + kBuffer, 2 + kBuffer},
        {1.0 + 3.5 * kBuffer, 2 + 3.5 * kBuffer},
        {1.0 + 9 * kBuffer, 2 + 4 * kBuffer}, // the device has had nothing more
    };
    for (const auto& moment : moments) EXPECT_NEAR(playhead.position(moment.at), moment.position, 1e-9) << moment.at;

    playhead.taken(512, 1.05);
    playhead.taken(512, 1.05 + kMicrosecond);
    EXPECT_NEAR(playhead.position(1.05), 2 + 4 * kBuffer, 1e-9);
    EXPECT_NEAR(playhead.position(1.06), 2 + 4 * kBuffer + 0.01, 1e-9);
}

TEST(Playhead, APauseKeepsAllThatWasTaken) {
    Playhead playhead;
    playhead.startAt(0);
    for (int buffer = 0; buffer < 10; ++buffer) playhead.taken(512, buffer * kBuffer);
    playhead.restart();
    // The whole of the last buffer counts: the mixer pauses between two buffers.
    EXPECT_NEAR(playhead.position(100), 10 * kBuffer, 1e-9);
    playhead.taken(512, 100);
    EXPECT_NEAR(playhead.position(100 + kBuffer / 2), 10.5 * kBuffer, 1e-9);
}

} // namespace
} // namespace tunorra::test
