#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tunorra {

inline constexpr auto kConfigFileName = "musicConfig.xml";

// The catalogue version, and the digest of each catalogue file by its name.
using ContentConfig = std::map<std::string, std::string>;
// Empty when the text is not such a document. An item without a key or a value is skipped.
ContentConfig readContentConfig(std::string_view xml);
std::optional<std::string> configValue(const ContentConfig& config, const std::string& key);

std::string packagedCataloguePath(std::string_view fileName);

// Remembers which files had their digest, so that a song is not hashed again on the tap that starts it.
class VerifiedFiles {
public:
    bool verify(const std::string& path, const std::string& digest);

private:
    struct Stamp {
        bool operator==(const Stamp&) const = default;

        std::uintmax_t size;
        std::int64_t modified;
        std::string digest;
    };

    std::map<std::string, Stamp> stamps_;
};

} // namespace tunorra
