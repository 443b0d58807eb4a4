/*
 * Tests the settings page with its switches, its language list and its rating prompt. Settings
 * opens the page and finds rows by their type or language code; RatingPrompt builds on it and
 * opens the prompt from the rating row. The tests compare the stored flags with the pictures and
 * texts on screen. Some restart the game to tell settings that are saved from those that are not.
 */
#include "app/MoreLangueCtrl.h"
#include "app/MusicCtrl.h"
#include "engine/scene/ScrollView.h"
#include "store/EvaluationLayers.h"
#include "store/LanguageItemNode.h"
#include "store/ListLanguageLayers.h"
#include "store/ListSettingLayers.h"
#include "store/SettingItem.h"
#include "store/StoreFixture.h"

namespace tunorra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Settings : public StoreFixture {
protected:
    using enum SETTING_ITEM_TYPE;

    void open() { openPage(page::kSettings); }
    // The enum values serve as positions counted from 1, so the rows must be found in enum order:
    // a type with the value 3 is the row at index 2. A position past the end fails in at().
    SettingItem* row(SETTING_ITEM_TYPE type) { return findAll<SettingItem>().at(static_cast<int>(type) - 1); }
    // Compares the frames themselves, so the picture has to come from the same frame store as the
    // sprite's.
    static bool shows(const Sprite* sprite, std::string_view picture) {
        return sprite->getSpriteFrame() == findSpriteFrame(picture);
    }
    void openList() {
        open();
        tap(row(Language));
    }
    static int currentLanguage() { return MoreLangueCtrl::getInstance().getCurLanguageType(); }
    // Gives nullptr if no row has the code.
    LanguageItemNode* languageRow(int code) {
        for (auto* item : findAll<LanguageItemNode>()) {
            if (item->getLanguageTypes() == code) return item;
        }
        return nullptr;
    }
};

TEST_F(Settings, SwitchesFlipTheirOwnFlagUntilTheNextStart) {
    inEarlierRun([&] {
        open();
        // Drops the sounds made while the page opened, so that the check below sees those of the
        // two taps alone.
        sound.effects.clear();
        tap(row(Sound));
        tap(row(Vibration));
        // The one click belongs to the tap that turns the sound off; the vibration tap after it is
        // already silent.
        EXPECT_THAT(sound.effects, ElementsAre(sounds::kClick));
        EXPECT_FALSE(gameData().getIsShakeEnable());
        tap(row(Sound));
        EXPECT_TRUE(gameData().getIsVoiceEnable());
        EXPECT_TRUE(shows(find<Sprite>("widget", row(Sound)), "btn/switch1.png"));
        EXPECT_TRUE(shows(find<Sprite>("widget", row(Vibration)), "btn/switch2.png"));
    });
    open();
    // The first picture means on. Vibration was switched off in the earlier run and is on again,
    // so the flag is not saved.
    EXPECT_TRUE(shows(find<Sprite>("widget", row(Vibration)), "btn/switch1.png"));
}

TEST_F(Settings, TheListOpensWhereItRests) {
    open();
    const auto* list = findFirst<ScrollView>(findFirst<ListSettingLayers>());
    const float opened = list->getContentOffset().y;
    // The title row does nothing when tapped. A touch, a drag too short to scroll, and drags past either end.
    const Vec2 title = centreOf(row(Title));
    for (const float distance : {0.0f, 5.0f, 60.0f, -60.0f}) {
        drag(title, title + Vec2{0, distance});
        // Gives the list time to spring back before its offset is compared.
        wait(1);
        EXPECT_FLOAT_EQ(list->getContentOffset().y, opened) << "after a drag of " << distance;
    }
}

TEST_F(Settings, ALanguageRelabelsTheLiveScreensAndOutlastsARestart) {
    inEarlierRun([&] {
        openList();
        tap(languageRow(language::kSpanish));
        EXPECT_EQ(find<Label>("titleLabel")->getString(), "Idioma");
        // The plate behind the title is fitted to the new text, with 30 to spare.
        EXPECT_FLOAT_EQ(find("tileBg")->width(), find("titleLabel")->width() + 30);
        EXPECT_TRUE(shows(find<Sprite>("tick", languageRow(language::kSpanish)), "btn/yyOk.png"));
        EXPECT_TRUE(shows(find<Sprite>("tick", languageRow(language::kEnglish)), "btn/yyNo.png"));
        tap("btn/closeBtn.png");
        EXPECT_EQ(findFirst<ListLanguageLayers>(), nullptr);
        // The settings page stayed open beneath the language list and must have changed its texts
        // without being opened again.
        EXPECT_TRUE(row(Sound)->isShown());
        EXPECT_THAT(textsOf(row(Sound)), Contains("Sonido"));
    });
    open();
    EXPECT_THAT(textsOf(row(Sound)), Contains("Sonido"));
}

TEST_F(Settings, SlowScrollingChoosesNothingAndReachesTheLastLanguage) {
    openList();
    // The drag lasts 4 seconds and starts and ends on the list. It must scroll without counting as
    // a tap on a row, and it brings the last language within reach.
    drag({360, 300}, {360, 1000}, 4);
    wait(1);
    EXPECT_EQ(currentLanguage(), language::kEnglish);

    const int last = MoreLangueCtrl::getInstance().getShowNameList().back().type;
    tap(languageRow(last));
    EXPECT_EQ(currentLanguage(), last);
}

class RatingPrompt : public Settings {
protected:
    void openPrompt() {
        tap(row(Rating));
        wait(0.3f);
    }
    Node* prompt() { return findFirst<EvaluationLayers>(); }
    // The button that sends the rating stays hidden until a star is chosen, each time the prompt
    // is opened. Of several choices the last one counts.
    void rate(std::initializer_list<int> choices) {
        openPrompt();
        EXPECT_FALSE(find("mEvaluationBtn")->isVisible());
        for (const int stars : choices) tap(buttonTagged(stars, prompt()));
        tap("mEvaluationBtn");
        EXPECT_EQ(prompt(), nullptr);
    }
};

TEST_F(RatingPrompt, OnlyALastChoiceOfFourOrMoreStarsRatesTheGame) {
    open();
    // Ends on 3, so the earlier 5 does not count and the flag stays unset. The next call ends on
    // 4, which is just enough.
    rate({5, 3});
    EXPECT_EQ(javaSide.callsTo("doRate").size(), 0);
    EXPECT_FALSE(gameData().getIsHaveShwoPFLyaer());
    rate({2, 4});
    EXPECT_EQ(javaSide.callsTo("doRate").size(), 1);
    EXPECT_TRUE(gameData().getIsHaveShwoPFLyaer());
}

TEST_F(RatingPrompt, TheCrossWorksOnlyOnceItHasAppeared) {
    open();
    openPrompt();
    // With the 0.3 seconds from openPrompt this makes about 2.7, when the cross does not work yet.
    // Another 0.2 seconds later it does, and closing that way leaves the flag unset.
    wait(2.4f);
    tap("btn/X4.png");
    ASSERT_NE(prompt(), nullptr);
    wait(0.2f);
    tap("btn/X4.png");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_FALSE(gameData().getIsHaveShwoPFLyaer());
}

} // namespace
} // namespace tunorra::test
