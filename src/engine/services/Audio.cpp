#include "engine/services/Audio.h"

#include <array>
#include <fstream>

#include "engine/core/Files.h"

namespace tunorra {
namespace {

constexpr std::string_view kTagMark = "ID3";
// The eleven set bits that begin every frame.
constexpr unsigned char kSyncFirst = 0xFF;
constexpr unsigned char kSyncSecondMask = 0xE0;

} // namespace

bool Audio::canPlayMusic(std::string_view path) const {
    std::array<char, 3> head{};
    std::ifstream file(files::fullPath(path), std::ios::binary);
    file.read(head.data(), head.size());
    const std::string_view read(head.data(), static_cast<std::size_t>(file.gcount()));
    // An MP3 begins with its tag or with its first frame. An HTML page or a message of the server begins
    // with neither.
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(read[index]); };
    return read.starts_with(kTagMark) ||
           (read.size() >= 2 && byte(0) == kSyncFirst && (byte(1) & kSyncSecondMask) == kSyncSecondMask);
}

} // namespace tunorra
