#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "platform/ServerSettings.h"

namespace tunorra {

struct Options {
    // Without one the window is fitted to the display.
    std::optional<Size> size;
    std::string dataDirectory;
    std::string assetsDirectory;
    ServerSettings servers;
    std::string caFile;
    std::optional<std::uint32_t> seed;
    bool verbose = false;
};

// Nothing when the command line only asked for the help or the version, which has then been printed.
// Throws std::runtime_error for a bad value.
std::optional<Options> parseOptions(int argc, const char* const* argv);

} // namespace tunorra
