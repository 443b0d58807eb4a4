#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tunorra {

// MD5, as in RFC 1321. It tells a damaged download from a whole one; trust in the server comes from TLS.
class NewMD5 {
public:
    NewMD5& update(std::string_view bytes);
    // 32 lowercase hexadecimal digits.
    std::string toString() const;

private:
    static constexpr size_t kBlockSize = 64;

    void transform();

    std::array<std::uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<unsigned char, kBlockSize> buffer_{};
    std::uint64_t byteCount_ = 0;
};

// The MD5 of a file; empty when it cannot be read.
std::string FileDigest(std::string_view path);
// Whether the file can be read and has this digest, written in either case.
bool hasDigest(std::string_view path, std::string_view expected);

} // namespace tunorra
