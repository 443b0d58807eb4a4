#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace tunorra {

// Filled by the host. An empty address makes its transfers fail without touching the network, and a base
// address may lack its final slash.
struct ServerSettings {
    std::string SongDownloadBaseUrl;
    std::string ConfigDownloadBaseUrl;
    std::string TimestampProbeUrl;
};

inline ServerSettings& serverSettings() { return singleton<ServerSettings>(); }

} // namespace tunorra
