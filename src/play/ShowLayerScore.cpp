#include "play/ShowLayer.h"

#include "app/MusicCtrl.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"

namespace tunorra {

void ShowLayer::onTouchNodeScore(const ShowNode& tile) {
    score_ += tile.getNodeScore();
    if (onScore_) onScore_(score_);
    if (stars_ == 3) return;

    setProgress(totalRows_ > 0 ? 100.0f * static_cast<float>(rowsPassed_) / static_cast<float>(totalRows_) : 0);
    // The third star is for the end of the song.
    if (stars_ < 2 && progress_ >= kStarThresholds[stars_]) awardStar();
}

void ShowLayer::setProgress(float percent) {
    progress_ = percent;
    if (onProgress_) onProgress_(percent);
}

void ShowLayer::awardStar() {
    ++stars_;
    if (onStar_) onStar_(stars_);
}

void ShowLayer::overGameAfter(float seconds) {
    timers().once("game over", seconds, [this] { overGame(); });
}

void ShowLayer::overGame() {
    setInMotion(false);
    MusicCtrl::getInstance().setBgMusicVolume(1);
    if (!onGameOver_) return;

    // Not against the saved best, which a death before a revive has already raised.
    const bool newRecord = score_ > bestScoreBefore_;
    gameData().setDataForSettlement(score_, stars_, coinsCollected_, /*diamonds=*/0, newRecord,
                                    gameData().getIsCanFullAds(), progress_, static_cast<int>(playTime_));
    if (song_) {
        MusicDataCtrl::getInstance().saveBestScore(song_->getID(), score_);
        MusicDataCtrl::getInstance().saveBestStarCount(song_->getID(), stars_);
    }
    onGameOver_();
}

} // namespace tunorra
