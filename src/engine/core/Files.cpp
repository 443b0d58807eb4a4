/*
 * Resolves paths against a shared assets directory and does simple file work on the result,
 * reporting failure through return values. setDirectories() has to come first, or relative paths
 * stay relative to the working directory.
 */
#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Ref.h"

namespace tunorra::files {
namespace {

struct Directories {
    std::string assets;
    std::string writable;
};

// Joining with an empty path adds the closing slash, which fullPath() needs because it only
// concatenates: "res" under /home becomes "/home/res/".
std::string asDirectory(std::string_view path) { return (std::filesystem::absolute(path) / "").string(); }

} // namespace

void setDirectories(std::string_view assets, std::string_view writable) {
    singleton<Directories>() = {asDirectory(assets), asDirectory(writable)};
}

const std::string& writablePath() { return singleton<Directories>().writable; }

std::string fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : singleton<Directories>().assets + std::string(path);
}

bool exists(std::string_view path) {
    const std::string full = fullPath(path);
    std::error_code error;
    return std::filesystem::is_regular_file(full, error) && access(full.c_str(), R_OK) == 0;
}

std::optional<std::string> read(std::string_view path) {
    const std::string full = fullPath(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(full, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that cannot be opened or is shorter than its reported size gives nothing, while an
    // empty one gives an empty string.
    if (!std::ifstream(full, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void remove(std::string_view path) {
    std::error_code error;
    // The error is dropped, so a file that does not exist is no failure.
    std::filesystem::remove(fullPath(path), error);
}

} // namespace tunorra::files
