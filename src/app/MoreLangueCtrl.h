#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tunorra {

// A language is known by the code that deviceLanguage() gives it.
namespace language {
inline constexpr int kEnglish = 0;
inline constexpr int kSpanish = 5;
inline constexpr int kRussian = 7;
inline constexpr int kPortuguese = 11;
} // namespace language

struct LanguageEntry {
    int type = language::kEnglish;
    // As shown to the player.
    std::string name;
};

// The languages on offer, and the one that the interface is in.
class MoreLangueCtrl {
public:
    static MoreLangueCtrl& getInstance();

    // Between a code and its word, such as "spanish". Whatever is unknown counts as English.
    static int parse(std::string_view word);
    static std::string_view toString(int code);

    // Reads the offered languages, then selects the saved language or else the device's.
    void init(std::string_view path);
    // Selects, saves and posts notice::kChangeLanguage. A language that is not offered gives English.
    void changeLanguage(int code);

    int getCurLanguageType() const { return curLanguageType_; }
    std::string_view getCurLanguageString() const { return toString(curLanguageType_); }
    std::string_view getLanguageFont() const { return "fonts/arial.ttf"; }
    const std::vector<LanguageEntry>& getShowNameList() const { return showNameList_; }
    int getSupportCount() const { return static_cast<int>(showNameList_.size()); }
    // The word of the offered language after or before `code`, wrapping at both ends.
    std::string_view updateLanguageType(int code, bool next) const;

private:
    void loadLanguage(int code, bool save);

    int curLanguageType_ = language::kEnglish;
    std::vector<LanguageEntry> showNameList_;
};

} // namespace tunorra
