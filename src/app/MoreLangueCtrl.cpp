/*
 * Turns a JSON list into the languages on offer and keeps the whole interface in one of them. Both
 * ways of selecting a language, init at start and changeLanguage later, go through loadLanguage,
 * which settles the code and passes it to the text renderer and the string table. The offered list
 * must be read first, because a code is accepted only if that list has it. Saving and notifying
 * are left to changeLanguage.
 */
#include "app/MoreLangueCtrl.h"

#include <algorithm>

#include "app/CStrConfig.h"
#include "app/NotificationNames.h"
#include "data/SaveKeys.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/Text.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Services.h"

namespace tunorra {
namespace {

constexpr size_t kMaxOffered = 30;

struct Language {
    int code;
    std::string_view word;
    // Empty for a language that has a word but cannot be offered.
    std::string_view tag;
};

// The codes jump from 14 to 20, so rows are found by searching and not by index. English must stay
// first, since languageOf indexes the table with its code, 0.
constexpr Language kLanguages[] = {
    {0, "english", "en"},
    {1, "chinese", "zh-CN"},
    {2, "french", "fr"},
    {3, "italian", "it"},
    {4, "german", "de"},
    {5, "spanish", "es"},
    {6, "dutch", ""},
    {7, "russian", "ru"},
    {8, "korean", "ko"},
    {9, "japanese", "ja"},
    {10, "hungarian", ""},
    {11, "portuguese", "pt"},
    {12, "arabic", "ar"},
    {13, "norwegian", ""},
    {14, "polish", ""},
    {20, "vietnamese", "vi"},
    {21, "chinese_tradition", "zh-TW"},
    {22, "indonesia", "id"},
};

const Language& languageOf(int code) {
    const Language* found = std::ranges::find(kLanguages, code, &Language::code);
    return found != std::end(kLanguages) ? *found : kLanguages[language::kEnglish];
}

std::vector<LanguageEntry> readOffered(std::string_view path) {
    const json::Document list = json::parse(files::read(path).value_or(""));
    std::vector<LanguageEntry> offered;
    for (const json::Value& entry : json::elements(list)) {
        const std::string_view word = json::text(json::member(entry, "type"));
        const std::string_view name = json::text(json::member(entry, "name"));
        if (word.empty() || name.empty()) {
            // Incomplete entries are tested for first, so they use up none of the 30 places.
            logError("{}: skipping a language that lacks its type or its name", path);
        } else if (offered.size() == kMaxOffered) {
            logError("{}: skipping '{}', since only {} languages can be offered", path, word, kMaxOffered);
        } else {
            offered.push_back({MoreLangueCtrl::parse(word), std::string(name)});
        }
    }
    return offered;
}

} // namespace

MoreLangueCtrl& MoreLangueCtrl::getInstance() { return singleton<MoreLangueCtrl>(); }

// A word without a tag is treated like an unknown one: "dutch" has a row with code 6, yet gives 0.
int MoreLangueCtrl::parse(std::string_view word) {
    const Language* found = std::ranges::find(kLanguages, word, &Language::word);
    return found != std::end(kLanguages) && !found->tag.empty() ? found->code : language::kEnglish;
}

std::string_view MoreLangueCtrl::toString(int code) { return languageOf(code).word; }

void MoreLangueCtrl::init(std::string_view path) {
    showNameList_ = readOffered(path);
    // The device's language is not written to the store, so it is asked for again at the next
    // start until the player makes a choice.
    loadLanguage(store().get(saveKey::kLanguage, deviceLanguage()), /*save=*/false);
}

void MoreLangueCtrl::changeLanguage(int code) {
    loadLanguage(code, /*save=*/true);
    // Posted last, so that observers who look up their strings again already get the new ones.
    postNotification(notice::kChangeLanguage);
}

void MoreLangueCtrl::loadLanguage(int code, bool save) {
    // The test is against the offered list and not the table: code 9 has a row, but still gives
    // English if the list lacks Japanese.
    curLanguageType_ = std::ranges::count(showNameList_, code, &LanguageEntry::type) > 0 ? code : language::kEnglish;
    if (save) store().set(saveKey::kLanguage, curLanguageType_);
    setTextLanguage(languageOf(curLanguageType_).tag);
    CStrConfig::getInstance().setStringType(curLanguageType_);
    CStrConfig::getInstance().loadString();
}

std::string_view MoreLangueCtrl::updateLanguageType(int code, bool next) const {
    if (showNameList_.empty()) return toString(language::kEnglish);
    const auto found = std::ranges::find(showNameList_, code, &LanguageEntry::type);
    if (found == showNameList_.end()) return toString(showNameList_.front().type);
    const int count = getSupportCount();
    // Stepping back adds count - 1 instead of subtracting 1, which keeps the sum from going
    // negative. With 4 languages, back from index 0 gives 3 % 4 = 3, and forward from index 3
    // gives 4 % 4 = 0.
    return toString(showNameList_[(found - showNameList_.begin() + (next ? 1 : count - 1)) % count].type);
}

} // namespace tunorra
