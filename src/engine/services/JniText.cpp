/*
 * Converts text between Java's UTF-16 and the engine's UTF-8, one code point at a time. Towards
 * Java, takeCodePoint eats the front of the view until it is empty; the other way, surrogate pairs
 * are joined and appendUtf8 writes the bytes. Bad input becomes a replacement character and the
 * loop goes on.
 */
#include "engine/services/JniText.h"

#include <array>
#include <bit>
#include <vector>

namespace tunorra {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// The smallest code point that UTF-8 writes with this many continuation bytes.
constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, kFirstPaired};

bool isHigh(char32_t unit) { return (unit & ~0x3FFU) == kHighSurrogates; }
bool isLow(char32_t unit) { return (unit & ~0x3FFU) == kLowSurrogates; }

// Needs a text that is not empty, and takes at least one byte, so a caller's loop ends.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence. A single
    // one marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t point = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence is left in place, since it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The lower bound refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
    // require.
    const bool valid = point >= kSmallest[length - 1] && point <= kLastCodePoint && !isHigh(point) && !isLow(point);
    return valid ? point : kReplacement;
}

void appendUtf8(std::string& text, char32_t point) {
    int continuations = 3;
    while (point < kSmallest[continuations]) --continuations;
    // For U+20AC, two continuations give 0xFF80 >> 2, whose low byte is E0; with the top bits 2
    // that makes E2.
    const unsigned marker = continuations > 0 ? 0xFF80U >> continuations : 0;
    text += static_cast<char>(marker | point >> 6 * continuations);
    while (continuations-- > 0) text += static_cast<char>(0x80 | (point >> 6 * continuations & 0x3F));
}

} // namespace

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string result;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t point = units[at];
        if (isHigh(point) && at + 1 < units.size() && isLow(units[at + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment skips the
            // low half.
            point = kFirstPaired + ((point - kHighSurrogates) << 10) + (units[++at] - kLowSurrogates);
        }
        appendUtf8(result, isHigh(point) || isLow(point) ? kReplacement : point);
    }
    return result;
}

jstring toJavaString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    while (!text.empty()) {
        const char32_t point = takeCodePoint(text);
        if (point >= kFirstPaired) units.push_back(kHighSurrogates + ((point - kFirstPaired) >> 10));
        units.push_back(point >= kFirstPaired ? kLowSurrogates + (point & 0x3FF) : point);
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace tunorra
