#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/Network.h"

namespace tunorra {

struct NetworkOptions {
    // The authorities to trust, as PEM. Empty for the system's.
    std::string caFile = {};
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    // The longest wait for the next byte.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(15);
    std::int64_t maxDownloadBytes = 64 << 20;
    std::int64_t maxResponseBytes = 4 << 20;
};

// HTTP and HTTPS on a thread of their own. Destroying it abandons the transfers, and none reports after that.
std::unique_ptr<Network> openCurlNetwork(NetworkOptions options = {});

} // namespace tunorra
