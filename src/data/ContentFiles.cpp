/*
 * Reads the content configuration from XML and checks files against expected digests. The
 * configuration becomes a plain map, and VerifiedFiles keeps a stamp for each path that has
 * passed.
 */
#include "data/ContentFiles.h"

#include <filesystem>

#include <tinyxml2.h>

#include "data/FileDigest.h"

namespace tunorra {

ContentConfig readContentConfig(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return {};
    const auto* root = document.FirstChildElement("string");
    if (!root) return {};

    ContentConfig config;
    for (const auto* item = root->FirstChildElement("item"); item; item = item->NextSiblingElement("item")) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        // When a key occurs twice, the later item wins.
        if (key && value) config[key] = value;
    }
    return config;
}

std::optional<std::string> configValue(const ContentConfig& config, const std::string& key) {
    const auto found = config.find(key);
    return found != config.end() ? std::optional(found->second) : std::nullopt;
}

std::string packagedCataloguePath(std::string_view fileName) { return "excleFile/" + std::string(fileName); }

bool VerifiedFiles::verify(const std::string& path, const std::string& digest) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error).time_since_epoch().count();
    const Stamp stamp{std::filesystem::file_size(path, error), modified, digest};
    // A missing file has no size and ends here.
    if (error) return false;
    // The stamp includes the expected digest, so a changed digest forces a new hash just as a
    // changed size or time does.
    if (const auto known = stamps_.find(path); known != stamps_.end() && known->second == stamp) return true;
    if (!hasDigest(path, digest)) return false;
    // Only a success is remembered; a file that failed is hashed again on the next call.
    stamps_[path] = stamp;
    return true;
}

} // namespace tunorra
