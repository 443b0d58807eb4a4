#include "engine/services/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/services/Services.h"

namespace tunorra {
namespace {

constexpr int kEnglish = 0;
constexpr int kChinese = 1;
constexpr int kNorwegian = 13;
constexpr int kTraditionalChinese = 21;

// ISO 639-1, in the order of the codes.
constexpr std::array<std::string_view, 24> kLanguages = {"en", "zh", "fr", "it", "de", "es", "nl", "ru",
                                                         "ko", "ja", "hu", "pt", "ar", "nb", "pl", "tr",
                                                         "uk", "ro", "bg", "be", "vi", "zh", "id", "th"};

bool hasTraditionalRegion(std::string_view locale) {
    const auto name = locale.substr(0, locale.find_first_of(".@"));
    return std::ranges::any_of(std::array{"TW", "HK", "SG", "MO"},
                               [&](const char* region) { return name.ends_with(region); });
}

} // namespace

int deviceLanguage() {
    const std::string_view locale = services().locale;
    const auto language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == kLanguages[kChinese] && hasTraditionalRegion(locale)) return kTraditionalChinese;
    if (language == "nn" || language == "no") return kNorwegian;
    const auto found = std::ranges::find(kLanguages, language);
    return found != kLanguages.end() ? static_cast<int>(found - kLanguages.begin()) : kEnglish;
}

} // namespace tunorra
