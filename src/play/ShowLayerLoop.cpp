#include "play/ShowLayer.h"

#include "app/NotificationNames.h"
#include "data/GameData.h"
#include "play/JudgementDisplay.h"

namespace tunorra {
namespace {

// Against the judgement line, in points.
constexpr float kAutoPlayDepth = 50;
constexpr float kTransitionLead = 20;
// A row is removed once its top is this many units below the screen. A start row goes a unit sooner.
constexpr float kRemovalDepth = 1.5f;
// A transition this many units long ends the hold itself, once no more rows than this are left.
constexpr float kLongTransition = 3;
constexpr std::size_t kRowsThatEndTheHold = 3;

} // namespace

void ShowLayer::updateMove(float dt) {
    playTime_ += dt;
    scrollRowsTo(scrolled());
    // Whatever holds the refill back, no row may turn up in the middle of the screen.
    buildRowsBelow(height());

    for (ShowRow* row : rows_) {
        if (gameData().getIsSelfPlay() && row->getPositionY() <= lineHeight_ - kAutoPlayDepth) row->autoPlay();
        if (row->getTop() < 0 && !row->getIsPlayed()) miss(*row);
        if (state_ == State::Dead) return;
        if (row->getTitlsType() == NODE_TYPE::Transition) followTransition(*row);
    }
    replaceRowsThatLeft();
    checkSongEnd();
}

void ShowLayer::scrollRowsTo(double distance) {
    for (ShowRow* row : rows_) row->scrollTo(distance);
}

void ShowLayer::miss(ShowRow& row) {
    gameData().setDathCollIndex(static_cast<float>(row.getWaitingTile()->getColIndex()));
    row.markPlayed();
    const bool alive = !loseLife_ || gameData().getIsSelfInvincible() || loseLife_();
    judgement_->show(CLICK_EVENT_TYPE::Miss);
    if (!alive) die(row);
}

void ShowLayer::followTransition(ShowRow& row) {
    if (row.getPositionY() <= lineHeight_ + kTransitionLead) announceTransition(row);
    if (row.getPositionY() + unit_.height <= lineHeight_) gameData().setIsStartSpecModelTx(row.leadsIntoSpecialMode);
    const bool isLong = row.getTiles().front()->getTilesCount() >= kLongTransition;
    if (isLong && rows_.size() <= kRowsThatEndTheHold) transitionHold_ = false;
}

void ShowLayer::announceTransition(ShowRow& row) {
    if (std::exchange(row.announced, true)) return;
    const float seconds = (row.height() + unit_.height) / speed_;
    postNotification(notice::kTransition, FloatRef(seconds));
    row.getTiles().front()->fadeAway(seconds);
}

void ShowLayer::replaceRowsThatLeft() {
    bool anyLeft = false;
    for (std::size_t i = rows_.size(); i-- > 0;) {
        ShowRow* row = rows_[i];
        const float depth = row->getTitlsType() == NODE_TYPE::Start ? kRemovalDepth - 1 : kRemovalDepth;
        if (row->getTop() + depth * unit_.height >= 0) continue;
        removeRow(row);
        anyLeft = true;
    }
    if (!anyLeft) return;
    if (rows_.size() <= 1) transitionHold_ = false;
    if (!transitionHold_) refill();
}

void ShowLayer::checkSongEnd() {
    const bool ranOut = rows_.empty() && !notesLeft_;
    if (stars_ == 2 && (ranOut || rowsPassed_ >= totalRows_)) {
        awardStar();
        setProgress(100);
    }
    if (ranOut) startSpecialModel();
}

} // namespace tunorra
