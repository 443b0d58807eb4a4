#pragma once

#include <string>

namespace tunorra {

// Where in the game an advertisement was asked for, as its analytics events report it.
struct AdPlacement {
    void track(const char* event, const char* value = "null") const;

    std::string name = "load";
    int trackA = 0;
    int trackB = 0;
};

} // namespace tunorra
