/*
 * Reads the system's clocks and memory figures for the scenarios, and draws a frame to its end on
 * a hidden window.
 */
#include "Meters.h"

#include <ctime>
#include <fstream>

namespace tunorra::bench {
namespace {

double milliseconds(clockid_t clock) {
    // Seconds and nanoseconds are joined: 2 s and 500000 ns give 2000.5 ms.
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes after some blanks, which stod skips, and stod stops at the
        // unit: 20480 kB gives 20.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error(fmt::format("the system does not report {}", field));
}

} // namespace

double threadTime() { return milliseconds(CLOCK_THREAD_CPUTIME_ID); }

double wallTime() { return milliseconds(CLOCK_MONOTONIC); }

double residentMemory() { return megabytes("VmRSS:"); }

double peakMemory() { return megabytes("VmHWM:"); }

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the nearest rank: half of 200 samples is the 100th, at index 99. Without samples the
    // index wraps round and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

void Screen::show(const DrawList& list) {
    renderer_.present(list, kSize, {{}, kSize});
    // Reading a pixel waits for the drawing, which swapping a hidden window does not.
    renderer_.readPixels({{}, {1, 1}});
    window_.swap();
}

} // namespace tunorra::bench
