#pragma once

#include <string>
#include <string_view>

namespace tunorra {

// Base64, as in RFC 4648.
std::string vandSaveData(std::string_view bytes);
// Decodes Base64 as far as the first character outside its alphabet.
std::string vandParseData(std::string_view text);

// Added to every byte of a packaged beatmap to give its JSON text.
inline constexpr int kBeatmapShift = 0x35;
std::string vandParseFlie(std::string content);

} // namespace tunorra
