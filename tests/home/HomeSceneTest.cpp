/*
 * Checks the home scene as a whole: its pages, the tab strip above the lists, the skin that
 * follows the section in view, and what is remembered from one visit to the next. The tests tap
 * buttons and tabs by name and read the result from node names, pictures and opacity. Calling
 * openHome() again within a test stands for a new visit, built from the data that the last one
 * saved.
 */
#include "home/HomeScene.h"

#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "home/ListMusicSelectItem.h"
#include "home/TabStrip.h"
#include "store/LanguageItemNode.h"
#include "store/ListLanguageLayers.h"
#include "store/SettingItem.h"
#include "support/Game.h"

namespace tunorra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Home : public Game {
protected:
    TabStrip* strip() { return findFirst<TabStrip>(); }
    // A tab is selected when its picture is fully opaque. The names are joined, so two tabs lit at
    // once give a text that matches neither.
    std::string selectedTab() {
        std::string names;
        for (const auto& tab : strip()->getContainer()->getChildren()) {
            if (find("picture", tab.get())->getOpacity() == kOpaque) names += tab->getName();
        }
        return names;
    }
    std::string pictureOf(std::string_view button) { return find<Sprite>(button)->getPictureName(); }
    // A dot that is missing and one that is transparent both count as no dot.
    bool hasRedDot(std::string_view button) {
        const Node* dot = find("redDian", find(button));
        return dot && dot->getOpacity() > 0;
    }
    // Collects the parts in this fixed order, which the tests' ElementsAre relies on. A part left
    // over from the previous page would show up as an extra name.
    std::vector<std::string> pageParts() {
        std::vector<std::string> shown;
        for (const auto* name :
             {"mTopTabListLineBg", "mBtnScrollViewList", "mListLayers", "mListStoresLayers", "mListSettingLayers"}) {
            if (find(name) && find(name)->isShown()) shown.emplace_back(name);
        }
        return shown;
    }
    // Ends at rest, so that the list does not glide on.
    void scrollList(float distance) {
        // Starts low for a drag upwards and high for one downwards, so the finger stays in the
        // window: 150 + 800 = 950, and 1050 - 600 = 450.
        const Vec2 from{250, distance > 0 ? 150.0f : 1050.0f};
        input().touchBegan(0, from);
        input().touchMoved(0, from + Vec2{0, distance});
        wait(0.5f);
        input().touchEnded(0, from + Vec2{0, distance});
        wait(1);
    }
};

TEST_F(Home, EachPageReplacesTheOneBefore) {
    openHome();
    EXPECT_THAT(pageParts(), ElementsAre("mTopTabListLineBg", "mBtnScrollViewList", "mListLayers"));
    tap("store");
    EXPECT_THAT(pageParts(), ElementsAre("mTopTabListLineBg", "mBtnScrollViewList", "mListStoresLayers"));
    tap("set");
    EXPECT_THAT(pageParts(), ElementsAre("mListSettingLayers"));
    tap("song");
    EXPECT_THAT(pageParts(), ElementsAre("mTopTabListLineBg", "mBtnScrollViewList", "mListLayers"));
    EXPECT_EQ(selectedTab(), "mHaveUnLock");
    EXPECT_EQ(pictureOf("song"), "homeScene/scene_1/btnOk.png");
    EXPECT_EQ(pictureOf("set"), "homeScene/btnBg.png");

    // Whatever its name suggests, this event is reported for the home button and not for the song
    // button.
    EXPECT_THAT(events(), Not(Contains("HOMESCENE_Click_MySong")));
    tap("home");
    EXPECT_THAT(events(), Contains("HOMESCENE_Click_MySong"));
    EXPECT_THAT(loggedErrors, IsEmpty());
}

TEST_F(Home, OnlyTheFirstTapRebuildsThePageShown) {
    openHome();
    // A weak reference empties when its node is destroyed, which tells a rebuilt page from one
    // that was kept under the same name.
    const Weak<Node> first = find("mListLayers");
    tap("home");
    EXPECT_FALSE(first);
    const Weak<Node> second = find("mListLayers");
    tap("home");
    EXPECT_TRUE(second);
}

TEST_F(Home, TheNextVisitOpensWhereThisOneWasLeft) {
    openHome();
    drag({650, 1170}, {50, 1170});
    wait(2);
    EXPECT_EQ(selectedTab(), "mRecommendTab") << "dragging the strip is no tap on the tab under the finger";
    tap("mJpopTab");
    // The offset is remembered as a whole number, so the fraction is dropped before comparing.
    const float scrolled = std::trunc(strip()->getContentOffset().x);
    // Had the strip not moved, the later comparisons would hold without anything being remembered.
    ASSERT_LT(scrolled, 0);
    tap("store");
    tap("home");

    openHome();
    EXPECT_EQ(selectedTab(), "mJpopTab");
    EXPECT_EQ(strip()->getContentOffset().x, scrolled);
    EXPECT_EQ(pictureOf("HomeBg"), "homeScene/scene_7/homeBg.png");
    tap("song");
    tap("mCollect");

    // The song page and the home page each remember their own tab: mCollect here, and still
    // mJpopTab once home is tapped.
    openHome();
    EXPECT_EQ(selectedTab(), "mCollect");
    tap("home");
    EXPECT_EQ(selectedTab(), "mJpopTab");
    EXPECT_EQ(strip()->getContentOffset().x, scrolled);
}

TEST_F(Home, TheCatalogueWithoutAsianPopHasFiveWiderTabs) {
    gameData().setCurSongListName("musiclist_ip");
    gameData().setLastHomeData("home", 1, 1, 1, 105, -500);
    setScreen({960, 1280});
    openHome();
    std::vector<int> tags;
    float left = 10;
    for (const auto& tab : strip()->getContainer()->getChildren()) {
        tags.push_back(tab->getTag());
        EXPECT_EQ(tab->getPositionX(), left);
        // The margin around the text grows with the window: 47 * 960 / 720 is about 62.67.
        EXPECT_FLOAT_EQ(tab->width(), find("showTxt", tab.get())->width() + 47 * 960 / 720.0f);
        // Each tab begins at a whole pixel. A first tab 162.67 wide, starting at 10, puts the next
        // one at 172 and not at 172.67.
        left = std::floor(left + tab->width());
    }
    EXPECT_THAT(tags, ElementsAre(1, 3, 4, 5, 6));
    EXPECT_EQ(strip()->getContentOffset().x, 0) << "a remembered offset that the strip no longer has room for";
}

TEST_F(Home, TabAndSkinAreThoseOfTheSectionBeingLookedAt) {
    openHome();
    const auto expectSection = [this](const std::string& tab, int skin) {
        // Gives the change of skin time to finish; the opacity check below fails if the button is
        // still fading.
        wait(0.4f);
        EXPECT_EQ(selectedTab(), tab);
        EXPECT_EQ(pictureOf("home"), "homeScene/scene_" + std::to_string(skin) + "/btnOk.png") << tab;
        EXPECT_EQ(find("home")->getOpacity(), kOpaque);
    };
    // Each time, the next section's banner already peeps in at the bottom.
    expectSection("mRecommendTab", 1);
    tap("mRockTab");
    expectSection("mRockTab", 3);
    scrollList(800);
    expectSection("mPopTab", 4);
    // Back among the songs of a section whose banner is still out of sight.
    scrollList(-600);
    expectSection("mRockTab", 3);

    // Two taps with no wait between them: the second has to win, and the move begun by the first
    // must not leave its own tab or skin behind.
    tap("mEdmTab");
    tap("mKpopTab");
    expectSection("mKpopTab", 2);
}

TEST_F(Home, AfterAGameTheListOpensOnThatSongAndPreviewsItOnce) {
    constexpr int kSwanLake = 1502;
    songs().setCurPlayMusic(&song(kSwanLake));
    openHome();
    EXPECT_EQ(selectedTab(), "mEdmTab");
    // The list's upper edge is at 1280 - 148 = 1132. The bottom of the row lies 162 below it, at
    // 970, so the song is the topmost row.
    EXPECT_NEAR(worldPoint(find("mBg", rowOf(kSwanLake)), 0, 0).y, 1280 - 148 - 162, 0.01f);
    EXPECT_EQ(sound.music, "localFile/1502_s.mp3");

    // Tapping the tab of the section already shown must leave the running preview alone.
    tap("mEdmTab");
    EXPECT_EQ(sound.state, RecordingAudio::State::Playing);
}

TEST_F(Home, TheThemesTabOnlySaysThatItIsNotAvailable) {
    openHome();
    tap("store");
    tap("mShopping");
    EXPECT_EQ(findFirst<PromptNode>(), nullptr);
    tap("mSkinBtn");
    EXPECT_NE(findFirst<PromptNode>(), nullptr);
    // The tap brings only the message; the selection stays on the tab that was open before.
    EXPECT_EQ(selectedTab(), "mShopping");
}

TEST_F(Home, TheLanguageListHidesThePageAndTheBarUntilItCloses) {
    openHome();
    tap("set");
    wait(0.5f);
    tap(findAll<SettingItem>().at(2));
    wait(0.5f);
    auto* languages = findFirst<ListLanguageLayers>();
    ASSERT_NE(languages, nullptr);
    EXPECT_FALSE(findFirst<SettingItem>()->isShown());
    // While the languages are open this tap does nothing, so no song list appears. The same tap
    // works again after closing.
    tap("home");
    EXPECT_EQ(find("mListLayers"), nullptr);

    tap(findAll<LanguageItemNode>().at(1));
    tap(find("btn/closeBtn.png", languages));
    EXPECT_EQ(findFirst<ListLanguageLayers>(), nullptr);
    EXPECT_TRUE(findFirst<SettingItem>()->isShown());
    tap("home");
    // Home is built after the language has changed, so its tabs and buttons already carry the new
    // texts.
    EXPECT_EQ(find<Label>("showTxt")->getString(), "Populares");
    EXPECT_EQ(find<Label>("mPlayADBtnTxt")->getString(), "Jugar");
}

TEST_F(Home, TheStoreHasARedDotWhileFreeCoinsAreLeft) {
    openHome();
    // The number decides whether the store's dot goes: 2 leaves it and 1 removes it.
    postNotification(notice::kHideRedDot, IntRef(2));
    EXPECT_TRUE(hasRedDot("store"));
    postNotification(notice::kHideRedDot, IntRef(1));
    EXPECT_FALSE(hasRedDot("store"));
    gameData().setFreeGetCoinCount(0);
    // The dot was already hidden above, so a new scene is needed to show that a count of zero
    // keeps it away from the start.
    openHome();
    EXPECT_FALSE(hasRedDot("store"));
}

TEST_F(Home, TapEffectsClearUpAfterThemselvesAndTheCoolDownRunsOut) {
    gameData().setAdiCdTime(2);
    openHome();
    tap(Vec2{250, 600});
    EXPECT_EQ(find("mBgLayer")->getChildren().size(), 2u);
    wait(3);
    EXPECT_THAT(find("mBgLayer")->getChildren(), IsEmpty());
    // Two seconds of cool-down have been followed by three of waiting. The time must stop near 0
    // and not run on to about -1.
    EXPECT_NEAR(gameData().getAdiCdTime(), 0, kFrame);
}

} // namespace
} // namespace tunorra::test
