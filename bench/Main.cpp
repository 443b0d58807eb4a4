/*
 * Prints the benchmark's figures as lines of a name and a value. Without arguments the program
 * starts itself again for each scenario, reads the child's lines back into Readings and derives
 * the summary from them. The output of print is therefore also the format between parent and
 * child. A failure in a child comes back as its exit status, which stops the whole measurement.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "Scenarios.h"
#include "play/PlayAssets.h"
#include "support/AudioTrace.h"

namespace tunorra::bench {
namespace {

constexpr const char* kUsage =
    "usage: tunorra_bench [bare | densest | play SONG | start SONG SEED | list ROWS | rounds | clock TRACE.csv]";

// Needs at least one word, which main ensures by coming here only with arguments. "start 1120 3"
// is three words and so matches two numbers; a wrong count falls through to the usage text.
Readings runScenario(const std::vector<std::string>& words) {
    const auto is = [&](std::string_view name, std::size_t numbers) {
        return words.front() == name && words.size() == numbers + 1;
    };
    if (is("bare", 0)) return bareLoop();
    if (is("densest", 0)) return densestSong();
    if (is("play", 1)) return firstPlay(std::stoi(words[1]));
    if (is("start", 2)) return songStart(std::stoi(words[1]), std::stoi(words[2]));
    if (is("list", 1)) return listScroll(std::stoi(words[1]));
    if (is("rounds", 0)) return rounds();
    throw std::runtime_error(kUsage);
}

Readings inFreshProcess(const std::string& scenario) {
    // The parent's own process ID goes into the path because popen runs a shell, for which
    // /proc/self would mean the shell or its child.
    FILE* output = popen(fmt::format("/proc/{}/exe {}", getpid(), scenario).c_str(), "r");
    if (!output) throw std::runtime_error("cannot start a process");
    Readings readings;
    std::string text;
    // Reads to the end before pclose, so a child with much to say never blocks on a full pipe.
    for (int next; (next = std::fgetc(output)) != EOF;) text += static_cast<char>(next);
    if (pclose(output) != 0) throw std::runtime_error(fmt::format("'{}' failed\n{}", scenario, text));
    std::istringstream lines(text);
    // Parsed only after the status check, since a failing child may have printed text that does
    // not come in pairs.
    for (std::string name; lines >> name;) lines >> readings[name];
    std::ranges::replace(text, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", scenario, text);
    return readings;
}

// The song's ID is a double because it arrives as one of the Readings.
double slowestStart(double songId) {
    constexpr int kMostSeeds = 20;
    std::set<double> backgrounds;
    double slowest = 0;
    // Seeds run from 1 until as many different backgrounds have come up as there are strips. A
    // repeated background adds nothing to the set, but its time still counts towards the slowest.
    for (int seed = 1; backgrounds.size() < std::size(pictures::kStageStrips); ++seed) {
        if (seed > kMostSeeds) throw std::runtime_error("one of the backgrounds never comes up");
        const Readings start = inFreshProcess(fmt::format("start {} {}", songId, seed));
        backgrounds.insert(start.at("background"));
        slowest = std::max(slowest, start.at("work_ms"));
    }
    return slowest;
}

// A single run's 99th percentile swings by a tenth, which is too much for a ratio of two.
double medianListWork(int rows) {
    std::array<double, 3> runs{};
    for (double& run : runs) run = inFreshProcess(fmt::format("list {}", rows)).at("work_p99_ms");
    std::ranges::sort(runs);
    return runs[1];
}

// The play clock after each frame of a recorded sound device's timing: the frame's seconds and the clock.
void replayClock(const std::string& path) {
    for (const trace::Tick& tick : trace::replay(trace::readFile(path))) {
        fmt::print("{:.6f} {:.6f}\n", tick.seconds, tick.clock);
    }
}

// Three decimals at most, then six significant digits: 1234.5678 comes out as 1234.57. An ID
// passes through whole up to six digits.
void print(std::string_view name, double value) { fmt::print("{} {:g}\n", name, std::round(value * 1000) / 1000); }

void measureEverything() {
    // Comes first, since its answer names the song for the play and start scenarios.
    const double songId = inFreshProcess("densest").at("id");
    const Readings bare = inFreshProcess("bare");
    const Readings play = inFreshProcess(fmt::format("play {}", songId));
    const double longList = medianListWork(300), shortList = medianListWork(40);
    const double start = slowestStart(songId);
    const Readings memory = inFreshProcess("rounds");

    print("frame_work_p99_ms", play.at("work_p99_ms"));
    print("frame_work_max_ms", play.at("work_max_ms"));
    print("frame_vs_bare", play.at("frame_ms") / bare.at("frame_ms"));
    print("draw_calls_max", play.at("draw_calls"));
    print("list_scroll_p99_ms", longList);
    print("list_300_vs_40", longList / shortList);
    print("song_start_ms", start);
    // The higher of two peaks, less that of a process that draws without the game: 300 and 320
    // over 120 give 200.
    print("memory_over_bare_mb", std::max(memory.at("peak_mb"), play.at("peak_mb")) - bare.at("peak_mb"));
    print("memory_growth_mb", memory.at("growth_mb"));
}

} // namespace
} // namespace tunorra::bench

// Without arguments it measures everything. With them it runs one scenario, which suits a profiler.
int main(int argc, char** argv) try {
    using namespace tunorra::bench;
    // Set before any scenario opens a window or a sound device. The child processes inherit both
    // values.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (argc == 1) {
        measureEverything();
    } else if (argc == 3 && std::string_view(argv[1]) == "clock") {
        // Kept apart from the scenarios because it prints pairs of numbers and not named readings.
        replayClock(argv[2]);
    } else {
        for (const auto& [name, value] : runScenario({argv + 1, argv + argc})) print(name, value);
    }
    // A scenario that lost its way in the game has measured something else.
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
