/*
 * Computes MD5 piece by piece and compares a file's digest with an expected one. NewMD5 gathers
 * input in a block-sized buffer, and each time it is full, update mixes it into the state through
 * transform. FileDigest feeds a file through it without loading the whole, and hasDigest compares
 * the resulting text.
 */
#include "data/FileDigest.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace tunorra {
namespace {

// Left rotations: the row is the round of 16 steps, and the column repeats every four steps.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const auto kSines = [] {
    std::array<std::uint32_t, 64> sines{};
    for (int step = 0; step < 64; ++step)
        sines[step] = static_cast<std::uint32_t>(0x1p32 * std::abs(std::sin(step + 1)));
    return sines;
}();

template <class Word>
std::string littleEndian(Word word) {
    std::string bytes;
    // The lowest byte comes first: 0x67452301 gives 01 23 45 67.
    for (size_t i = 0; i < sizeof word; ++i) bytes += static_cast<char>(word >> 8 * i & 0xff);
    return bytes;
}

} // namespace

NewMD5& NewMD5::update(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t used = byteCount_ % kBlockSize;
        // With 60 bytes waiting and 10 arriving, 4 complete the block and 6 begin the next.
        const size_t taken = std::min(kBlockSize - used, bytes.size());
        std::memcpy(&buffer_[used], bytes.data(), taken);
        bytes.remove_prefix(taken);
        byteCount_ += taken;
        if (used + taken == kBlockSize) transform();
    }
    return *this;
}

void NewMD5::transform() {
    static_assert(std::endian::native == std::endian::little, "the block is read as little-endian words");
    const auto words = std::bit_cast<std::array<std::uint32_t, 16>>(buffer_);
    auto [a, b, c, d] = state_;
    for (int step = 0; step < 64; ++step) {
        // Must use the four values before they move on below.
        std::uint32_t sum = a + kSines[step];
        switch (step / 16) {
        case 0: sum += ((b & c) | (~b & d)) + words[step]; break;
        case 1: sum += ((d & b) | (~d & c)) + words[(5 * step + 1) % 16]; break;
        case 2: sum += (b ^ c ^ d) + words[(3 * step + 5) % 16]; break;
        default: sum += (c ^ (b | ~d)) + words[7 * step % 16];
        }
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[step / 16][step % 4]);
    }
    // Adding the earlier state chains this block to those before it.
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

std::string NewMD5::toString() const {
    // Padding a copy leaves this object ready for more input.
    NewMD5 padded = *this;
    padded.update("\x80");
    while (padded.byteCount_ % kBlockSize != kBlockSize - sizeof byteCount_) padded.update({"\0", 1});
    // This is the count of the message itself, in bits, not that of the padded copy. A message of
    // 3 bytes is padded to 56, and these 8 bytes complete the block; one of 60 bytes runs on to
    // 120 and takes two blocks.
    padded.update(littleEndian(byteCount_ * 8));

    std::string digits;
    for (const std::uint32_t word : padded.state_) {
        for (const unsigned char byte : littleEndian(word)) digits += fmt::format("{:02x}", byte);
    }
    return digits;
}

std::string FileDigest(std::string_view path) {
    if (!files::exists(path)) return {};
    std::ifstream file(files::fullPath(path), std::ios::binary);
    NewMD5 md5;
    std::array<char, 16384> block;
    while (file) {
        file.read(block.data(), block.size());
        // The last read is usually short, so only the bytes it delivered are added.
        md5.update({block.data(), static_cast<size_t>(file.gcount())});
    }
    // A file that failed to open or broke off has not reached its end, and gives no digest.
    return file.eof() ? md5.toString() : "";
}

bool hasDigest(std::string_view path, std::string_view expected) {
    const auto lowercase = [](char digit) { return digit >= 'A' && digit <= 'F' ? digit - 'A' + 'a' : digit; };
    // An empty expectation is refused, because it would equal the empty digest of an unreadable
    // file. Only the expected text needs lowering, as toString writes lowercase.
    return !expected.empty() && std::ranges::equal(FileDigest(path), expected, {}, {}, lowercase);
}

} // namespace tunorra
