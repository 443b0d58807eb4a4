#include "play/ShowLayer.h"

#include "app/MusicCtrl.h"
#include "app/NotificationNames.h"
#include "data/GameData.h"

namespace tunorra {
namespace {

// Heights against the judgement line, in points.
struct Window {
    float bottom;
    float top;
};
constexpr Window kClickable{-300, 150};
constexpr Window kAutoPlay{-150, -50};

// A transition row of this count ends the hold itself, once no more rows than this are left.
constexpr float kLongTransition = 4;
constexpr std::size_t kRowsThatEndTheHold = 3;

} // namespace

void ShowLayer::tickClock(float dt) { clock().advance(dt, MusicCtrl::getInstance().getCurrentTime()); }

void ShowLayer::updateMove(float dt) {
    const double before = scrolled();
    tickClock(dt);
    scrollRowsTo(scrolled());
    // Whatever holds the refill back, no row may turn up in the middle of the screen.
    buildRowsBelow(height());

    for (ShowRow* row : rows_) {
        passLine(*row, row->heightAt(before));
        if (reachOf(*row) < unit_.height && !row->getIsPlayed()) miss(*row);
        if (state_ == State::Dead) return;
        if (row->getTitlsType() == NODE_TYPE::Transition) followTransition(*row);
    }
    replaceRowsThatLeft();
    checkSongEnd();
}

void ShowLayer::scrollRowsTo(double distance) {
    for (ShowRow* row : rows_) row->scrollTo(distance);
}

// The row has come down from the height `from` in this frame.
void ShowLayer::passLine(ShowRow& row, float from) {
    const float was = from - lineHeight_;
    const bool clickable = was >= kClickable.bottom;
    if (was <= kClickable.top && row.getIsCanClick() != clickable) row.setIsCanClick(clickable);

    // A long frame may carry it right across the window.
    const bool inAutoPlay = was >= kAutoPlay.bottom && row.getPositionY() - lineHeight_ <= kAutoPlay.top;
    if (inAutoPlay && gameData().getIsSelfPlay()) row.autoPlay();
}

// The height that a row's count reaches to: for a note, one unit above its tiles.
float ShowLayer::reachOf(const ShowRow& row) const { return row.getPositionY() + row.getTitlsCount() * unit_.height; }

void ShowLayer::miss(ShowRow& row) {
    row.removeListeners();
    gameData().setDathCollIndex(static_cast<float>(row.getIsNoPlayCollIndex()));
    const bool alive = !loseLife_ || gameData().getIsSelfInvincible() || loseLife_(1);
    onTouchNodeBeginPerfect(CLICK_EVENT_TYPE::Miss);
    row.setIsPlayed(true);
    if (!alive) die(row);
}

void ShowLayer::followTransition(ShowRow& row) {
    if (row.getPositionY() <= lineHeight_ + kTransitionLead) announceTransition(row);
    if (row.getPositionY() + unit_.height <= lineHeight_) gameData().setIsStartSpecModelTx(row.leadsIntoSpecialMode);
    if (row.getTitlsCount() >= kLongTransition && rows_.size() <= kRowsThatEndTheHold) transitionHold_ = false;
}

void ShowLayer::announceTransition(ShowRow& row) {
    if (std::exchange(row.announced, true)) return;
    postNotification(notice::kTransition, FloatRef(row.getTitlsCount() * unit_.height / speed_));
}

void ShowLayer::replaceRowsThatLeft() {
    bool anyLeft = false;
    for (std::size_t i = rows_.size(); i-- > 0;) {
        if (reachOf(*rows_[i]) + unit_.height / 2 >= 0) continue;
        removeRow(rows_[i]);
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
        rowsPassed_ = totalRows_;
        if (onProgress_) onProgress_(100);
    }
    if (ranOut) startSpecialModel();
}

} // namespace tunorra
