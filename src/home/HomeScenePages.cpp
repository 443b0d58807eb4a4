/*
 * Builds and replaces the content of the four pages below the top bar and handles their tabs.
 * updateHomeLayer() clears what the previous page left and calls the builder for page_; builders
 * with tabs go through showTabs(), and those with songs through showList(). The list is told of
 * tab changes by notices and is not replaced for them. currentTab_ is the tab on show, while
 * homeTab_ and songTab_ remember the choice on their own page. The settings page opens the
 * language list and the rating over itself and has one handler to close both.
 */
#include "home/HomeScene.h"

#include <cmath>

#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "home/ListMusicLayers.h"
#include "home/TabStrip.h"
#include "store/EvaluationLayers.h"
#include "store/ListLanguageLayers.h"
#include "store/ListSettingLayers.h"
#include "store/ListStoreLayers.h"

namespace tunorra {
namespace {

using enum LIST_MUSIC_TYPE;

constexpr int tagOf(LIST_MUSIC_TYPE type) { return static_cast<int>(type); }

// The tags are list types, so a tapped tab's tag can be stored in homeTab_ and turned back into
// the type of the list.
constexpr Tab kSectionTabs[] = {
    {tagOf(Popular), "mRecommendTab", "Popular_songs_Key"},
    {tagOf(Korea), "mKpopTab", "Korea_songs_Key"},
    {tagOf(Rhythm), "mRockTab", "Rhythm_songs_Key"},
    {tagOf(Pop), "mPopTab", "POP_songs_Key"},
    {tagOf(Edm), "mEdmTab", "EDM_songs_Key"},
    {tagOf(Recent), "mRecentTab", "Recent_songs_Key"},
    {tagOf(Japan), "mJpopTab", "Japan_songs_Key"},
};
constexpr Tab kFilterTabs[] = {
    {tagOf(Unlocked), "mHaveUnLock", "All_songs_Key"},
    {tagOf(Completed), "mHaveComplete", "Eompleted_Key"},
    {tagOf(Undone), "mDountComplete", "Undone_Key"},
    {tagOf(Favorites), "mCollect", "Favorites_Key"},
};
constexpr Tab kShopTab{1, "mShopping", "Recharge_Key"};
constexpr Tab kThemesTab{2, "mSkinBtn", "Scene_Key"};

constexpr std::string_view kTabPicture = "btnTopBg";

// Tabs spread out on a window that is wider than a phone's.
float widened(float padding) { return padding * std::floor(winSize().width) / 720; }

void clickTabStorePageEvent(int tag) {
    if (tag == kThemesTab.tag) showToast("");
}

template <class T>
void discard(T*& node) {
    // The member is null before the node is removed, so code that runs during the removal cannot
    // reach the old node through it. A null member is left alone.
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

} // namespace

void HomeScene::updateHomeLayer() {
    gameData().setIcClickEvent(true);
    // The strip and the list are made afresh every time, even for the same page. They must go
    // before a builder runs, because the builder overwrites both pointers.
    discard(tabStrip_);
    discard(list_);
    // The store and settings pages survive a rebuild of their own page; their builders make them
    // only when the pointer is null.
    if (page_ != page::kStore) discard(storePage_);
    if (page_ != page::kSettings) discard(settingsPage_);

    if (page_ == page::kHome) buildHomePage();
    if (page_ == page::kSong) buildSongPage();
    if (page_ == page::kStore) buildStorePage();
    if (page_ == page::kSettings) buildSettingsPage();
    gameData().setIcClickEvent(false);
}

void HomeScene::buildHomePage() {
    const bool withoutAsianPop = gameData().getCurSongListName() == "musiclist_ip";
    gameData().setCurListSongTage(LIST_STORETAG_TYPE::HomePage);
    const auto strip = make<TabStrip>(TabStrip::Look{skinned(kTabPicture), 90, 32, widened(withoutAsianPop ? 47 : 35)},
                                      [this](int tag) { clickTabHomePageEvent(tag); });
    for (const Tab& tab : kSectionTabs) {
        // With that song list the Korea and Japan tabs are left out. Five of the seven remain, and
        // they get a padding of 47 in place of 35.
        if (!withoutAsianPop || (tab.tag != tagOf(Korea) && tab.tag != tagOf(Japan))) strip->addTab(tab);
    }
    // Returns the strip to where it was last scrolled.
    strip->lineUp(10, static_cast<float>(stripOffset_));
    showTabs(strip, 155);
    showList(make<ListMusicLayers>(LIST_MUSIC_TYPE{homeTab_}, MusicDataCtrl::getInstance().getCurPlayMusic()));
    // The list opens on the song of the last game, which may stand in another section than the tab's.
    selectSection(tagOf(list_->getViewListType()));
}

void HomeScene::buildSongPage() {
    // Set before showTabs(), which selects currentTab_ in the new strip.
    currentTab_ = songTab_;
    // Opening the page counts as having seen what its dot announced.
    removeReddian(page::kSong);
    gameData().setCurListSongTage(LIST_STORETAG_TYPE::SongPage);
    const auto strip = make<TabStrip>(TabStrip::Look{skinned(kTabPicture), 90, 30, widened(55)},
                                      [this](int tag) { clickTabSongPageEvent(tag); });
    for (const Tab& tab : kFilterTabs) strip->addTab(tab);
    strip->lineUp(0, 0);
    showTabs(strip, 155);
    showList(make<ListMusicLayers>(LIST_MUSIC_TYPE{songTab_}, nullptr));
}

void HomeScene::buildStorePage() {
    currentTab_ = kShopTab.tag;
    const auto strip = make<TabStrip>(TabStrip::Look{skinned(kTabPicture), 65, 32, 35}, clickTabStorePageEvent);
    // At 30% and 70% of the width: 216 and 504 on a window 720 wide.
    strip->addTabAt(kShopTab, 0.3f * width());
    strip->addTabAt(kThemesTab, 0.7f * width());
    strip->setTouchEnabled(false);
    showTabs(strip, 140);
    if (!storePage_)
        storePage_ = place(this, make<ListStoreLayers>(), {.z = zorder::kHomePage, .name = "mListStoresLayers"});
}

void HomeScene::buildSettingsPage() {
    currentTab_ = 0;
    // This page has no tabs, so the line beneath them is hidden. It is kept, and showTabs() makes
    // it visible again.
    if (tabLine_) tabLine_->setVisible(false);
    if (settingsPage_) return;
    const auto settings = make<ListSettingLayers>();
    settings->setLanguageCallback([this] { clickLanguageCallBack(); });
    settings->setHpCallback([this] { clickHpCallBack(); });
    settingsPage_ = place(this, settings, {.z = zorder::kHomePage, .name = "mListSettingLayers"});
}

// `depth`: from the top of the window to the bottom of the strip.
void HomeScene::showTabs(const Handle<TabStrip>& strip, float depth) {
    const float top = height() - topInset();
    if (!tabLine_) {
        tabLine_ = place(this, CreateSprite(page_ == page::kHome ? kBlackFill : "homeScene/topBgLine.png"),
                         {.at = {width() / 2, top - 138},
                          .z = zorder::kHomePage,
                          .size = {width(), 2},
                          .opacity = 127,
                          .name = "mTopTabListLineBg"});
    }
    tabLine_->setVisible(true);
    tabStrip_ = place(
        this, strip,
        {.at = {2 + width() - strip->width(), top - depth}, .z = zorder::kTabStrip, .name = "mBtnScrollViewList"});
    tabStrip_->select(currentTab_);
}

void HomeScene::showList(const Handle<ListMusicLayers>& list) {
    list_ = place(this, list, {.z = zorder::kHomePage, .name = "mListLayers"});
}

void HomeScene::clickTabHomePageEvent(int tag) {
    // The player has picked a section, so the current song must no longer decide where the list
    // opens.
    MusicDataCtrl::getInstance().setCurPlayMusic(nullptr);
    selectSection(tag);
    switchListTo(tag);
}

void HomeScene::clickTabSongPageEvent(int tag) {
    currentTab_ = songTab_ = tag;
    tabStrip_->select(tag);
    switchListTo(tag);
}

void HomeScene::switchListTo(int tag) {
    gameData().setIsToTop(true);
    // Up only while the notice is being handled, just as in updateHomeLayer() during a rebuild.
    gameData().setIcClickEvent(true);
    playSound(sounds::kSwitchPage);
    postNotification(notice::kListRebuild, IntRef(tag));
    gameData().setIcClickEvent(false);
}

void HomeScene::updataTopBtnTag(int tag) {
    // Notices can arrive on another page or before the strip is built. A tag that is already
    // current is dropped too, so the list gets no needless notice.
    if (page_ != page::kHome || !tabStrip_ || tag == gameData().getCurSceneTag()) return;
    selectSection(tag);
    // Unlike a tapped tab, this neither asks for a rebuild nor plays a sound.
    postNotification(notice::kListType, IntRef(tag));
}

// Keeps both tab members, the game data and the strip in step. Requires a home page strip, as
// tabStrip_ is not checked.
void HomeScene::selectSection(int tag) {
    currentTab_ = homeTab_ = tag;
    gameData().setCurSceneTag(tag);
    tabStrip_->select(tag);
}

void HomeScene::clickLanguageCallBack() {
    if (!languageList_) {
        const auto languages = make<ListLanguageLayers>();
        languages->setCloseCallBack([this] { clickPageCloseCallBack(); });
        languageList_ = place(this, languages, {.z = zorder::kLanguageList, .name = "mListSettingLayers"});
    }
    // Hidden rather than discarded, so the settings page comes back as it was. With the bar hidden
    // too, the player cannot change pages under the language list.
    settingsPage_->setVisible(false);
    bottomBar_->setVisible(false);
}

void HomeScene::clickHpCallBack() {
    // A second tap while the rating is open must not stack another one on top.
    if (settingsRating_) return;
    const auto rating = make<EvaluationLayers>();
    rating->setFinishCallback([this] { clickPageCloseCallBack(); });
    settingsRating_ = place(this, rating, {.z = zorder::kSettingsRating, .name = "mEvaluationLayers"});
}

// Closes whichever of the two is open; discard() passes over the one that is null.
void HomeScene::clickPageCloseCallBack() {
    if (settingsPage_) settingsPage_->setVisible(true);
    bottomBar_->setVisible(true);
    discard(languageList_);
    discard(settingsRating_);
}

} // namespace tunorra
