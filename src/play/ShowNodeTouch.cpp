/*
 * Follows a touch on a tile from finger down to finger up: it tests the touch, judges it, plays
 * the tile and ends the hold. TouchBegin filters real touches and hands over to TouchBeginImp,
 * which ShowRow::autoPlay calls directly, so the once-only guard and the scoring sit there.
 * Judging must come before the onScored_ callback, because getNodeScore reads clickType_. Moving
 * off, lifting and cancelling all finish in letGo, which stops the hold timer and drops the
 * listener.
 */
#include "play/ShowNode.h"

#include <fmt/format.h>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicRecordTemplate.h"
#include "engine/effects/Armature.h"
#include "platform/EquipmentCtrl.h"
#include "platform/FireBaseCtrl.h"
#include "play/HoldEffect.h"

namespace tunorra {
namespace {

void lightLine(bool lit) { postNotification(notice::kGameLine, BoolRef(lit)); }

void trackStartTap() {
    FireBaseCtrl& analytics = FireBaseCtrl::getInstance();
    if (gameData().getIsNewGrideGame()) {
        analytics.listernEnvent("FIRST", "Play", "game_startBtn");
        analytics.listernEnvent("First_Click_StartBtn");
    } else if (const MusicRecordTemplate* song = gameData().getCurMuicRecord()) {
        analytics.listernEnvent("SONGITEM", "StartGame", std::to_string(song->getID()));
        analytics.listernEnvent(fmt::format("SongItem_Click_StartBtn_{}", song->getID()));
    }
}

} // namespace

void ShowNode::addListener() {
    // A row may ask again while a tile is already listening, and the listener in place is then
    // kept.
    if (getTouchListener()) return;
    setTouchListener({
        .swallows = true,
        .began = [this](const Touch& touch) { return TouchBegin(touch); },
        .moved = [this](const Touch& touch) { TouchMoved(touch); },
        .ended = [this](const Touch&) { TouchEnded(); },
        .cancelled = [this](const Touch&) { TouchCancelled(); },
    });
}

bool ShowNode::isInTouchArea(Vec2 world) const {
    if (getIsStartNode()) return covers(world);
    // The margin goes on both sides. With a unit 200 wide, a tile of that width takes touches over
    // 200 + 2 * 70 = 340 points, and 100 points above and below it.
    const Vec2 margin{0.35f * unit_.width, 0.5f * unit_.width};
    const Rect area{getBody().origin - margin, {width() + 2 * margin.x, height() + 2 * margin.y}};
    return area.contains(convertToNodeSpace(world));
}

bool ShowNode::TouchBegin(const Touch& touch) {
    if (!getIsStartNode() && !gameData().getIsStartGame()) return false;
    if (!isInTouchArea(touch.location) || (yields_ && yields_(*this, touch.location))) return false;
    TouchBeginImp(convertToNodeSpace(touch.location).y, touch.location.y);
    return true;
}

void ShowNode::TouchBeginImp(float localY, float worldY) {
    if (std::exchange(touched_, true)) return;
    setIsPlayed(true);
    // World height less local height is the tile's bottom edge: a touch at 700 that is 150 up the
    // tile gives 550.
    if (!getIsStartNode()) judge(worldY - localY);
    gameData().playShake(nodeModel_ == NODE_MODEL::Special ? 20 : 10);
    if (getIsStartNode()) {
        playStart();
    } else {
        playNote(localY);
    }
    if (onScored_) onScored_(*this);
    if (onTouched_) onTouched_(*this);
}

// The tile's place counts, not the finger's. With the line at 400 and a tile 300 high, a bottom
// from 100 to 400 is Perfect, and 401 is Great.
void ShowNode::judge(float bottom) {
    const float line = gameData().getStartHeiht();
    const bool onTheLine = bottom <= line && line <= bottom + noteHeight_;
    clickType_ = onTheLine ? CLICK_EVENT_TYPE::Perfect : CLICK_EVENT_TYPE::Great;
    if (onJudged_) onJudged_(clickType_);
    if (!EquipmentCtrl::getInstance().getLowMemoryEquipment()) clickEventTx();
    if (gameData().getIsStartSpecModel()) postNotification(notice::kBackgroundPulse);
    lightLine(true);
}

int ShowNode::getNodeScore() const {
    if (clickType_ == CLICK_EVENT_TYPE::NotJudged) return 0;
    // A tile of any height but one unit scores 1 here, however well it was hit.
    if (height() != unit_.height) return 1;
    return clickType_ == CLICK_EVENT_TYPE::Perfect ? 3 : 2;
}

void ShowNode::announceSpecialMode() {
    if (std::exchange(firstDyNode_, FirstTile::None) == FirstTile::Special)
        postNotification(notice::kTopBurst, BoolRef(true));
}

void ShowNode::playNote(float localY) {
    announceSpecialMode();
    // A short tile puts out the line that judge has just lit. A longer one leaves it lit until the
    // hold completes or the finger lifts.
    if (normalTileNodeNums_ <= 1) {
        lightLine(false);
        dim();
    }
    startHold(localY);
}

void ShowNode::playStart() {
    gameData().setIsResetMusic(true);
    dim();
    playClick();
    trackStartTap();
    if (hand_) std::exchange(hand_, nullptr)->removeFromParent();
}

void ShowNode::dim() {
    const float seconds = bpmChange_ * 0.2f;
    if (nodeModel_ == NODE_MODEL::Calm) {
        head_->setOpacity(kPlayedOpacity);
    } else {
        head_->run(fadeTo(seconds, kPlayedOpacity));
    }
    if (!highlight_) return;
    highlight_->setOpacity(kOpaque);
    highlight_->run(fadeTo(seconds, 25));
}

void ShowNode::clickEventTx() {
    const bool special = gameData().getIsStartSpecModelTx();
    if (special && tilesCount_ <= 1) {
        // The guide hand comes back for another in every round.
        if (!tapAnimation_) {
            tapAnimation_ = place(this, make<Armature>(effects::kTap), {.at = {0, unit_.height / 2}, .z = 999});
        }
        if (tapAnimation_) tapAnimation_->play(effects::kMovement);
    }
    if (hold_ && normalTileNum_ >= 2) {
        // Sets are counted from one, so set 1 takes the first entry.
        hold_->addSparks(special ? effects::kSpecialSparks[series_.set() - 1] : effects::kCalmSparks);
    }
}

void ShowNode::TouchMoved(const Touch& touch) {
    if (isInTouchArea(touch.location)) return;
    // Sliding off takes only the trail away. The pieces keep their look, whereas lifting the
    // finger clears them through updataTrantionNodeTx.
    if (endTouch() && hold_) hold_->removeTrail();
    letGo();
}

void ShowNode::TouchEnded() {
    if (endTouch()) updataTrantionNodeTx();
    lightLine(false);
    letGo();
}

void ShowNode::TouchCancelled() {
    lightLine(false);
    letGo();
}

// False when it had ended before.
bool ShowNode::endTouch() {
    // A completed hold gets here before the finger lifts, so the later call returns false and
    // onEnded_ is not run again.
    if (std::exchange(ended_, true)) return false;
    if (onEnded_) onEnded_();
    return true;
}

void ShowNode::letGo() {
    stopHold();
    removeListener();
}

} // namespace tunorra
