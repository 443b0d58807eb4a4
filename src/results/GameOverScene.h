#pragma once

#include <string_view>

#include "app/CSceneEx.h"

namespace tunorra {

class CSprite;
class MusicRecordTemplate;

// What follows every run, won or lost. It shows the settlement that the play scene left in GameData, pays out
// the coins, and leads to a replay, the next song or home.
class GameOverScene : public CSceneEx {
public:
    GameOverScene();
    // Its larger pictures, since the scene is made in the last frame of a song.
    static void preload();

    bool init() override;
    void onExit() override;

private:
    // The order of events.
    void clickMask();
    void showInterstitial();
    void callFullAdsCallBack();
    void onInterstitialOver(std::string_view event);
    void createPageAny();
    int coinsEarned() const;
    void overAddMoney();
    void createNewsongLayer();

    // The buttons.
    void onClickBtn(std::string_view name, void (GameOverScene::*action)());
    void goHome();
    static void delyUiAtcCallBack();
    void replay();
    void playNext();
    void playNextAfterVideo();
    void startNextGame();

    // The page.
    void initView();
    void trackOpening() const;
    void addSongInfo();
    void addScores();
    void addSongList();
    void addButtons();
    void showNextButton();
    void createStar();
    void fillStar(int index);
    void celebrate();

    int starCount_;
    int scoreNum_;
    int getGlodCount_;
    // Either is null in a catalogue that is too short to have one.
    MusicRecordTemplate* current_;
    MusicRecordTemplate* next_ = nullptr;

    bool awaitsInterstitial_ = false;
    bool resultsStarted_ = false;
    bool buttonsAct_ = false;

    Node* touchBlock_ = nullptr;
    Node* background_ = nullptr;
    Node* panel_ = nullptr;
    CSprite* nextByVideo_ = nullptr;
    CSprite* nextFree_ = nullptr;
};

} // namespace tunorra
