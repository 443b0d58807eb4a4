#pragma once

#include <vector>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace tunorra::bench {

// In milliseconds: the processor time of the calling thread, and the time on the wall.
double threadTime();
double wallTime();

// In megabytes: this process's resident memory now, and the most that it has been.
double residentMemory();
double peakMemory();

// The value that this share of the samples does not exceed: 0.5 gives the median and 1 the largest.
double percentile(std::vector<double> samples, double share);

// A window that nobody sees, with real GL and without vsync.
class Screen {
public:
    static constexpr Size kSize{720, 1280};

    // Returns once the last pixel has been drawn.
    void show(const DrawList& list);

private:
    Window window_{{.title = "Tunorra", .size = kSize, .hidden = true}};
    GlRenderer renderer_;
};

} // namespace tunorra::bench
