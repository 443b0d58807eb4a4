#pragma once

#include <string>
#include <string_view>

#include "app/CSceneEx.h"

namespace tunorra {

class ListMusicLayers;
class Sprite;
class TabStrip;

// The pages of the home scene. Their buttons in the bottom bar have the same names.
namespace page {
inline constexpr std::string_view kHome = "home";
inline constexpr std::string_view kStore = "store";
inline constexpr std::string_view kSong = "song";
inline constexpr std::string_view kSettings = "set";
} // namespace page

// The main menu. Each visit makes a new one, which opens where the last one was left.
class HomeScene : public CSceneEx {
public:
    HomeScene();

    void onEnter() override;
    void onExit() override;

private:
    // The frame: background, top bar, bottom bar and skin.
    void initView();
    void creClickTx();
    void createBottomBtn();
    void clickBottomEvent(std::string_view tapped);
    void showPageButton(std::string_view name, bool selected);
    void updateHomeUiImg();
    Sprite* pageIcon(std::string_view name) const;
    void createReddian(std::string_view pageName);
    void removeReddian(std::string_view pageName);
    std::string skinned(std::string_view picture) const;

    // The pages and their tabs.
    void updateHomeLayer();
    void buildHomePage();
    void buildSongPage();
    void buildStorePage();
    void buildSettingsPage();
    void showTabs(const Handle<TabStrip>& strip, float depth);
    void showList(const Handle<ListMusicLayers>& list);
    void clickTabHomePageEvent(int tag);
    void clickTabSongPageEvent(int tag);
    void switchListTo(int tag);
    void updataTopBtnTag(int tag);
    void selectSection(int tag);
    void clickLanguageCallBack();
    void clickHpCallBack();
    void clickPageCloseCallBack();

    // What is offered on entering.
    void createSecondLayer();
    void offerDailyGift();
    void offerRecommendedSong();
    // False when no reward box is due.
    bool showBoxIdel();
    void showPingFen();

    std::string page_;
    int skin_;
    int currentTab_;
    int homeTab_;
    int songTab_;
    int stripOffset_;
    bool firstTap_ = true;

    Node* bottomBar_ = nullptr;
    Node* tabLine_ = nullptr;
    TabStrip* tabStrip_ = nullptr;
    ListMusicLayers* list_ = nullptr;
    Node* storePage_ = nullptr;
    Node* settingsPage_ = nullptr;
    Node* languageList_ = nullptr;
    Node* settingsRating_ = nullptr;
};

} // namespace tunorra
