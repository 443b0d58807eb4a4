/*
 * Leads out of the game, to the home scene or to the results. When the field reports the end,
 * canOfferRevive decides whether a revive is offered first; confirming it resumes the same field,
 * and dismissing it goes on to the results. leaveForResults is the shared way there, which stops
 * the music and fades the display.
 */
#include "play/GameScene.h"

#include <cmath>

#include "app/ui/GuiProgressBar.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "engine/scene/BitmapLabel.h"
#include "home/HomeScene.h"
#include "platform/AdvertisingCtrl.h"
#include "platform/EquipmentCtrl.h"
#include "play/ShowLayer.h"
#include "results/GameOverScene.h"
#include "results/NewReliveLayer.h"

namespace tunorra {

void GameScene::onBackHomeScene() {
    EquipmentCtrl::getInstance().setIsfirstLoad(false);
    EquipmentCtrl::getInstance().setGameIsPlay(false);
    director().replaceScene(make<HomeScene>());
}

void GameScene::onGameOverCallBack() {
    if (!canOfferRevive()) return leaveForResults();
    timers().once("revive offer", 0.1f, [this] { createReliveLayers(); });
}

// A field that ended in another state, a third star or the lack of a loaded rewarded video is each
// enough to send the player straight to the results.
bool GameScene::canOfferRevive() const {
    const GameData& data = gameData();
    // A song that has run out has nothing to come back to, however few stars it gave.
    return field_->getState() == ShowLayer::State::Dead && revivesUsed_ < data.getReliveCount() &&
           data.getAdvShowCount() <= data.getMaxShowAdvCount() && data.getStarCount() <= 2 &&
           AdvertisingCtrl::getInstance().getRewardedAdsLoaded();
}

void GameScene::createReliveLayers() {
    // Drops the fraction and does not round, so 49.9 is passed as 49.
    const auto offer = make<NewReliveLayer>(std::trunc(progress_));
    // Without an offer to show, the game ends as if none had been due.
    if (!offer) return leaveForResults();
    offer->setConfirmCallback([this] {
        field_->reliveGame();
        ++revivesUsed_;
        gameData().setReliveCount(gameData().getReliveCount() + 1);
    });
    offer->setDismissCallback([this] { leaveForResults(); });
    place(this, offer, {.z = zorder::kDialog, .name = "relive"});
}

void GameScene::leaveForResults() {
    MusicCtrl::getInstance().stopMusicBg();
    gameData().setCurMuicRecord(nullptr);
    hideUi();
    director().replaceScene(make<GameOverScene>());
}

void GameScene::hideUi() {
    // songPanel_ is null in a game without a song, hence the test.
    for (Node* part : std::initializer_list<Node*>{songPanel_, field_, progressBar_, scoreLabel_}) {
        if (part) part->run(sequence(delay(0.35f), fadeOut(0.3f)));
    }
    if (extraLivesButton_) setSpChildFadeOut(extraLivesButton_, 0);
    removeBgPlistTx();
}

} // namespace tunorra
