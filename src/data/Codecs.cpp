/*
 * Converts bytes to Base64 and back, and shifts the bytes of a packaged beatmap. Both Base64 loops
 * gather bits in a small store and give out a piece as soon as it is full.
 */
#include "data/Codecs.h"

namespace tunorra {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string vandSaveData(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = (bits & 0x3f) << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += kAlphabet[bits >> (pending - 6) & 0x3f];
    }
    // The last bits are filled up with zeros: "M" is 77, which gives T, leaves the bits 01 and so
    // gives Q, for "TQ==".
    if (pending > 0) text += kAlphabet[bits << (6 - pending) & 0x3f];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string vandParseData(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (const char character : text.substr(0, text.find_first_not_of(kAlphabet))) {
        bits = (bits & 0xff) << 6 | static_cast<unsigned>(kAlphabet.find(character));
        pending += 6;
        // Bits that never fill a byte are dropped at the end.
        if (pending < 8) continue;
        pending -= 8;
        bytes += static_cast<char>(bits >> pending & 0xff);
    }
    return bytes;
}

std::string vandParseFlie(std::string content) {
    // The sum wraps within a byte.
    for (char& byte : content) byte = static_cast<char>(byte + kBeatmapShift);
    return content;
}

} // namespace tunorra
