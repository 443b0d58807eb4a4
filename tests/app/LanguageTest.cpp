/*
 * Checks how the language is chosen, how texts are looked up and what a malformed list yields. The
 * tests run on a small list and table that replace the real assets; the list offers Chinese, but
 * the table has no column for it. The controller is shared, so a choice made by the player carries
 * over when a test starts it again on another locale.
 */
#include "app/MoreLangueCtrl.h"
#include "app/ui/Kit.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

constexpr auto kList = "localFile/language.json";
constexpr auto kTable = "excleFile/language.csv";
constexpr int kChinese = 1;

class Languages : public Harness {
protected:
    Languages() {
        replaceAsset(kList, R"([{"type": "english", "name": "English"}, {"type": "spanish", "name": "Español"},
                                {"type": "chinese", "name": "中文"}])");
        replaceAsset(kTable, "id,key,english,spanish\n1,go_Key,Go,Vamos a jugar\n2,blank_Key,Blank,\n");
    }
    // A replaced list counts from the next call on, when init reads it.
    int startOn(const std::string& locale) {
        services().locale = locale;
        languages.init(kList);
        return languages.getCurLanguageType();
    }

    MoreLangueCtrl& languages = MoreLangueCtrl::getInstance();
};

TEST_F(Languages, DeviceDecidesAmongTheOfferedUntilThePlayerHasChosen) {
    EXPECT_EQ(startOn("es_MX"), language::kSpanish);
    // Russian is not in the list, so English stands in.
    EXPECT_EQ(startOn("ru_RU"), language::kEnglish);
    languages.changeLanguage(kChinese);
    EXPECT_EQ(startOn("es_MX"), kChinese);
    EXPECT_EQ(textLanguage(), "zh-CN");

    replaceAsset(kList, R"([{"type": "spanish", "name": "Español"}])");
    // The chosen Chinese is no longer offered. The result is English and not the device's Spanish,
    // although the list has it.
    EXPECT_EQ(startOn("es_MX"), language::kEnglish);
}

TEST_F(Languages, OnlyLanguageLabelsFollowAChangeAndTheyKeepTheirWidthLimit) {
    startOn("en_US");
    const auto translated = languageLabel("go_Key", 30);
    const auto plain = plainLabel("go_Key", 30);
    translated->shrinkToWidth(60);
    // The short text fits into 60, so it is not scaled. The limit is remembered and shrinks the
    // longer Spanish text below.
    EXPECT_EQ(translated->getScaleX(), 1);

    languages.changeLanguage(language::kSpanish);
    EXPECT_EQ(translated->getString(), "Vamos a jugar");
    EXPECT_FLOAT_EQ(translated->width() * translated->getScaleX(), 60);
    EXPECT_EQ(plain->getString(), "go_Key");
}

TEST_F(Languages, UnknownKeysStandForThemselvesAndEmptyTextsStayEmpty) {
    startOn("es_ES");
    EXPECT_EQ(getLocalString("blank_Key"), "");
    EXPECT_EQ(getLocalString("100%s"), "100%s");
    EXPECT_EQ(getLocalString("lost_Key"), "lost_Key");
    // Only the lost key is reported: neither the text that is no key nor the blank entry counts as
    // an error.
    EXPECT_THAT(loggedErrors, testing::ElementsAre(testing::HasSubstr("lost_Key")));

    languages.changeLanguage(kChinese);
    EXPECT_EQ(getLocalString("go_Key"), "") << "the table has no such column";
    languages.changeLanguage(language::kEnglish);
    replaceAsset(kTable, std::nullopt);
    languages.changeLanguage(language::kSpanish);
    // Without a table the switch to Spanish leaves the English texts in place.
    EXPECT_EQ(getLocalString("go_Key"), "Go");
}

TEST_F(Languages, NeighboursWrapRoundTheList) {
    startOn("en_US");
    EXPECT_EQ(languages.updateLanguageType(language::kSpanish, true), "chinese");
    EXPECT_EQ(languages.updateLanguageType(kChinese, true), "english");
    EXPECT_EQ(languages.updateLanguageType(language::kEnglish, false), "chinese");
    // Russian has no place in the list, so its neighbour is the first entry.
    EXPECT_EQ(languages.updateLanguageType(language::kRussian, true), "english");
}

TEST_F(Languages, OddListsOfferOnlyWhatIsSound) {
    std::string tooMany = "[";
    for (int i = 0; i < 40; ++i) tooMany += R"({"type": "french", "name": "Français"},)";
    // In the fourth case only French has both a type and a name that are texts. In the last one,
    // 40 sound entries are cut to 30, and the empty object merely follows the final comma.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {R"({"type": "french", "name": "Français"})", 0},
        {std::string(100000, '['), 0},
        {R"([7, {"type": 5, "name": "x"}, {"type": "spanish"}, {"type": "french", "name": "Français"}])", 1},
        {tooMany + "{}]", 30},
    };
    for (const auto& [text, offered] : cases) {
        replaceAsset(kList, text);
        EXPECT_EQ(startOn("es_ES"), language::kEnglish);
        EXPECT_EQ(languages.getSupportCount(), offered) << text.substr(0, 40);
    }
}

} // namespace
} // namespace tunorra::test
