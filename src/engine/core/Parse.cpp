/*
 * Reads numbers and splits text without throwing, turning unusable input into 0 or the nearest
 * limit.
 */
#include "engine/core/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tunorra {
namespace {

// Leaves `value` alone when the text does not start with a number that fits it.
template <class T>
std::errc readLeadingNumber(std::string_view& text, T& value) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars() takes no plus sign. In "+-5" it is left in place, so that the text reads as 0
    // and not as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return std::from_chars(text.data(), text.data() + text.size(), value).ec;
}

template <class T>
T saturate(double value) {
    using Limits = std::numeric_limits<T>;
    // Clamped before the cast, which is undefined for a value out of range: 3e9 becomes 2147483647
    // as an int.
    return std::isnan(value) ? 0 : static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

} // namespace

int toInt(std::string_view text) {
    int value = 0;
    if (readLeadingNumber(text, value) != std::errc::result_out_of_range) return value;
    // The blanks are already gone from `text`, so its first character tells which end was passed.
    return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

double toDouble(std::string_view text) {
    double value = 0;
    readLeadingNumber(text, value);
    // from_chars() also accepts "inf" and "nan", which become 0 here.
    return std::isfinite(value) ? value : 0;
}

float toFloat(std::string_view text) { return saturateToFloat(toDouble(text)); }

int saturateToInt(double value) { return saturate<int>(value); }

float saturateToFloat(double value) { return saturate<float>(value); }

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it leaves the text whole. "a,,b" split at
    // "," gives "a", "" and "b".
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace tunorra
