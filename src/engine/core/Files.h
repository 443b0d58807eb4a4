#pragma once

#include <optional>
#include <string>
#include <string_view>

// A relative path names a packaged asset; an absolute one is taken as it is.
namespace tunorra::files {

void setDirectories(std::string_view assets, std::string_view writable);

// Absolute, and ends with a slash.
const std::string& writablePath();
std::string fullPath(std::string_view path);
// Whether the path names a regular file that can be read.
bool exists(std::string_view path);
std::optional<std::string> read(std::string_view path);
void remove(std::string_view path);

} // namespace tunorra::files
