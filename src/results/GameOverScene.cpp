/*
 * Runs the results screen from the end of a song to the next scene. The constructor copies the
 * run's figures out of GameData, and init builds the page. Then createPageAny starts the stars,
 * the coins, the song offer and the buttons, either at once or after an interstitial. Three flags
 * keep the order: awaitsInterstitial_ lets the results start once after the advertisement,
 * resultsStarted_ tells onExit whether the coins are still to be settled, and buttonsAct_ lets one
 * tap through at a time.
 */
#include "results/GameOverScene.h"

#include <utility>

#include <fmt/format.h>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "home/HomeScene.h"
#include "home/RecommendSongLayers.h"
#include "home/StartSong.h"
#include "platform/AdvertisingCtrl.h"
#include "store/CollectRewordLayers.h"

namespace tunorra {
namespace {

constexpr auto kPage = "result";
constexpr int kCoinsPerStar = 20;
constexpr int kFreeSongs[] = {1090, 1121};

enum ButtonId { kHomeButton = 101, kReplayButton = 102, kNextButton = 103, kNextByVideoButton = 104 };

void trackButton(ButtonId id, const MusicRecordTemplate* song) {
    if (song) trackButtonClick(kPage, id, *song);
}

bool isInterstitialDue() {
    const GameData& data = gameData();
    return AdvertisingCtrl::getInstance().getFullAdsLoaded() && data.getAdiCdTime() <= 0 &&
           data.getAdiShowCount() < data.getMaxShowAdiCount();
}

// The first listed song that passes checkRecord wins, and the later ones are not tried. The caller
// still has to test the result for null.
const MusicRecordTemplate* freeSong() {
    MusicDataCtrl& songs = MusicDataCtrl::getInstance();
    for (const int id : kFreeSongs) {
        if (songs.checkRecord(id)) return songs.getRecord(id);
    }
    return songs.getFallbackRecord();
}

} // namespace

GameOverScene::GameOverScene()
    : starCount_(gameData().getStarCount()), scoreNum_(gameData().getScoreCount()),
      getGlodCount_(gameData().getGlodCount()), current_(MusicDataCtrl::getInstance().getStartMusic()) {
    GameData& data = gameData();
    MusicCtrl::getInstance().stopMusicBg();
    MusicCtrl::getInstance().setBgMusicVolume(1);
    data.setPlayGameCount(data.getPlayGameCount() + 1);
    // Without a current song next_ stays null too, so the page gets neither a replay nor a next
    // button.
    if (!current_) return;
    next_ = MusicDataCtrl::getInstance().getNextRecord(current_->getIndex(), current_->getID());
    trackPageShow(kPage, *current_);
    data.trck_event_Shushu("game_finish", current_->getID(), current_->getSongName(), kPage, starCount_,
                           data.getGameTimeNum(), data.getProgressNum());
}

bool GameOverScene::init() {
    clickMask();
    // The page has to stand before createPageAny can run, since that looks up the star slots in
    // panel_ and places its layers on background_.
    initView();
    requestBanner(this, SHOW_PAGE_ID::Result);
    runInterstitialCoolDown(this);
    isInterstitialDue() ? showInterstitial() : createPageAny();
    return true;
}

void GameOverScene::onExit() {
    GameData& data = gameData();
    // The game is being closed on the interstitial, before the fly-in that would have paid.
    if (!resultsStarted_) data.setGlodNum(coinsEarned());
    MusicCtrl::getInstance().stopMusicBg();
    data.setCurIsPlayRecord(nullptr);
    // The stars, score and coins shown here are the constructor's copies, so clearing the shared
    // settlement does not change them.
    data.setDataForSettlement(0, 0, 0, 0, false, false, 0, 0);
    CSceneEx::onExit();
}

void GameOverScene::clickMask() {
    touchBlock_ = addBlockingMask(this, 0, "clickMaskBg");
    touchBlock_->setLocalZOrder(zorder::kTouchBlock);
}

// The close of the interstitial and the return to the foreground can come in either order, or one alone.
void GameOverScene::showInterstitial() {
    awaitsInterstitial_ = true;
    observe(notice::kGameToContinue, [this](const Ref*) { callFullAdsCallBack(); });
    // The advertisement may close after this scene has gone, so its callback holds only a weak
    // reference.
    const auto onClosed = [scene = Weak<GameOverScene>(this)] {
        if (scene) scene->onInterstitialOver("GameOverScene_FullAds_Cb");
    };
    gameData().showFullAds(onClosed, kPage, 6, 1);
}

void GameOverScene::callFullAdsCallBack() {
    if (awaitsInterstitial_) gameData().clearFullAdsCallBack();
    onInterstitialOver("GameOverScene_call_FullAds_Cb");
}

void GameOverScene::onInterstitialOver(std::string_view event) {
    // Whichever signal comes first clears the flag. If the close arrives and the foreground notice
    // follows 0.1 seconds later, the second returns here and only one timer is set.
    if (!std::exchange(awaitsInterstitial_, false)) return;
    sendEvent(event);
    timers().once("results", 0.25f, [this] { createPageAny(); });
}

void GameOverScene::createPageAny() {
    resultsStarted_ = true;
    createStar();
    overAddMoney();
    createNewsongLayer();
    buttonsAct_ = true;
}

// Three stars and 12 collected coins make 3 * 20 + 12 = 72.
int GameOverScene::coinsEarned() const { return starCount_ * kCoinsPerStar + getGlodCount_; }

void GameOverScene::overAddMoney() {
    if (coinsEarned() < 1) return;
    place(background_, make<CollectRewordLayers>(COLLECT_REWARD_TYPE::Coins, coinsEarned(), windowCentre()),
          {.z = zorder::kResultFlyIn});
}

void GameOverScene::createNewsongLayer() {
    if (!current_ || gameData().getHaveGetNewSong()) return;
    const MusicRecordTemplate* song = freeSong();
    // The song just played is not offered. If that is the one freeSong picks, there is no offer on
    // this page.
    if (!song || !song->isRegular() || song->getID() == current_->getID()) return;
    const auto offer = make<RecommendSongLayers>(song->getID(), /*isGameOver=*/true);
    // The offer counts as taken up when it closes, and from then on createNewsongLayer returns
    // early. The callback captures nothing, so it does not depend on this scene.
    offer->setCloseCallback([] {
        gameData().setHaveGetNewSong(true);
        gameData().setIsNewGrideGame(false);
    });
    place(background_, offer, {.z = zorder::kDialog, .name = "mHomeRecommendSong"});
}

// A tap turns every button off. They come back only where the player stays on this scene.
void GameOverScene::onClickBtn(std::string_view name, void (GameOverScene::*action)()) {
    if (!std::exchange(buttonsAct_, false)) return;
    // The home button is tracked here because goHome does no tracking. The other actions report
    // themselves, each with the song it concerns.
    if (action == &GameOverScene::goHome) trackButton(kHomeButton, current_);
    sendEvent(fmt::format("GameOverScene_Click_Btn_{}", name));
    (this->*action)();
}

// The timer lets the tap's own callback return before the scene is replaced.
void GameOverScene::goHome() { timers().once("home", 0, delyUiAtcCallBack); }

void GameOverScene::delyUiAtcCallBack() { director().replaceScene(make<HomeScene>()); }

void GameOverScene::replay() {
    trackButton(kReplayButton, current_);
    // The replay button is added only when there is a current song, so current_ is not null here.
    startSong(*current_, [this] { buttonsAct_ = true; });
}

void GameOverScene::playNext() {
    trackButton(kNextButton, next_);
    startNextGame();
}

void GameOverScene::playNextAfterVideo() {
    trackButton(kNextByVideoButton, next_);
    const auto onRewarded = [this] {
        buttonsAct_ = true;
        startNextGame();
    };
    const auto onFailed = [this] { buttonsAct_ = true; };
    const VideoRequest request{
        .placement = kPage, .kind = RewardKind::Song, .showText = "next", .collectsOnLeaving = true};
    // A request that is turned down at once is handled like a failed video. Otherwise the buttons
    // would stay off.
    if (!requestRewardedVideo(this, request, onRewarded, onFailed)) onFailed();
}

void GameOverScene::startNextGame() {
    if (gameData().getIsNewGrideGame()) {
        sendEvent("FIRST", "Settle", fmt::format("click_nextBtn{}", next_->getID()));
        sendEvent("First_Click_Settle_NextBtn");
    } else {
        sendEvent("Letter_Click_Settle_NextBtn");
    }
    // Both next buttons exist only where next_ is set. A locked song can get here through the
    // video button, hence the unlocking.
    unlockAndStartSong(*next_, [this] { buttonsAct_ = true; });
}

} // namespace tunorra
