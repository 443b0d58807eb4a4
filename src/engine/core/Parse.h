#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reading text that comes from outside. Nothing here fails or depends on the locale.
namespace tunorra {

// The leading decimal number, after any blanks; 0 without one. It saturates at the ends of an int.
int toInt(std::string_view text);
// The leading decimal number, after any blanks; 0 without one, or when it is not finite.
double toDouble(std::string_view text);
// As toDouble, saturating at the ends of a float.
float toFloat(std::string_view text);

// Toward zero and saturating; 0 for what is not a number.
int saturateToInt(double value);
float saturateToFloat(double value);
inline int saturatingAdd(int a, int b) { return saturateToInt(static_cast<double>(a) + b); }

// k separators give k + 1 pieces, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace tunorra
