#include "play/ShowLayer.h"

#include "app/MusicCtrl.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/core/Log.h"
#include "play/JudgementDisplay.h"

namespace tunorra {

void ShowLayer::onTouchNodeBeginPerfect(CLICK_EVENT_TYPE judgement) {
    judgement_->show(judgement);
    // The timing of play can be checked from outside against the sound that was really heard.
    if (const auto heard = MusicCtrl::getInstance().getCurrentTime()) {
        logDebug("judgement {} with the music at {:.4f} s", static_cast<int>(judgement), *heard);
    }
}

void ShowLayer::onTouchNodeScore(const ShowNode& tile) {
    score_ += tile.getNodeScore();
    if (onScore_) onScore_(score_);
    if (tile.getNodeType() == NODE_TYPE::Transition) gameData().setIsStartSpecModel(specialMode_);
    if (stars_ == 3) return;

    pgBarPercent_ = totalRows_ > 0 ? 100.0f * static_cast<float>(rowsPassed_) / static_cast<float>(totalRows_) : 0;
    if (onProgress_) onProgress_(pgBarPercent_);
    // The third star is for the end of the song.
    if (stars_ < 2 && pgBarPercent_ >= kStarThresholds[stars_]) awardStar();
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
    const float progress = stars_ == 3 ? 100 : pgBarPercent_;
    // A death's time is that of the death, since the clock stands still from then on.
    const double played = state_ == State::SongOver ? rowsRanOutAt_ : clock().now();
    gameData().setDataForSettlement(score_, stars_, coinsCollected_, /*diamonds=*/0, newRecord,
                                    gameData().getIsCanFullAds(), progress, static_cast<int>(played));
    if (song_) {
        MusicDataCtrl::getInstance().saveBestScore(song_->getID(), score_);
        MusicDataCtrl::getInstance().saveBestStarCount(song_->getID(), stars_);
    }
    onGameOver_();
}

} // namespace tunorra
