#include "play/ShowNode.h"

#include <algorithm>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "engine/effects/Armature.h"
#include "platform/EquipmentCtrl.h"
#include "play/HoldEffect.h"
#include "play/LongTileLayout.h"

namespace tunorra {
namespace {

constexpr std::string_view kHoldTimer = "hold";
constexpr int kFootZ = 100;
// The crest stands on the bar, so the hold is complete this far below the tile's top.
constexpr float kHoldTopMargin = 220;

std::string pictureOf(LongTilePiece::Kind kind, const TileSeries& series) {
    switch (kind) {
    case LongTilePiece::Kind::Filler: return series.filler();
    case LongTilePiece::Kind::Tip: return series.tip();
    case LongTilePiece::Kind::Cap: return series.cap();
    default: return series.body();
    }
}

} // namespace

void ShowNode::createLongNode() {
    // Measured by a missing picture's single point, the tile would get one sprite for each point of its height.
    const FrameHandle body = findSpriteFrame(series_.body());
    const float bodyHeight = body ? body->size.height : unit_.height;
    lengthInBodies_ = noteHeight_ / bodyHeight;
    createPieces(bodyHeight);

    hold_ = addChild(make<HoldEffect>(series_, getContentSize()), kFootZ + 1);
    if (EquipmentCtrl::getInstance().getLowMemoryEquipment()) return;
    if (!gameData().getIsStartSpecModel()) {
        hold_->addOrb();
    } else if (type_ != NODE_TYPE::Transition) {
        hold_->addTrail(head_->height() / 2);
    }
}

void ShowNode::createPieces(float bodyHeight) {
    const auto add = [&](const std::string& picture, float bottom, float height) {
        const int z = kFootZ - static_cast<int>(pieces_.size());
        pieces_.push_back(place(this, CreateSprite(picture),
                                {.at = {0, bottom * bodyHeight},
                                 .z = z,
                                 .anchor = anchor::kBottom,
                                 .size = {unit_.width, height * bodyHeight}}));
    };
    add(series_.foot(), 0, 1);
    head_ = pieces_.front();
    for (const LongTilePiece& piece : layOutLongTile(lengthInBodies_)) {
        add(pictureOf(piece.kind, series_), piece.bottom, piece.height);
    }
}

float ShowNode::holdLimit() const { return noteHeight_ - kHoldTopMargin; }

void ShowNode::startHold(float localY) {
    if (lengthInBodies_ > 1) hold_->start(std::max(0.0f, std::min(localY, holdLimit())));
    timers().everyFrame(kHoldTimer, [this](float dt) { onTrantionNodeUpdate(dt); });
}

void ShowNode::onTrantionNodeUpdate(float dt) {
    const float reach = hold_ ? hold_->getReach() : 0;
    if (reach <= holdLimit()) {
        // A long frame must not carry the crest beyond the tile.
        const float climbed = gameData().getNodeMoveSpeed() * addSpeed_ * dt;
        if (hold_) hold_->setReach(std::min(reach + climbed, noteHeight_));
        return;
    }
    if (tapAnimation_) tapAnimation_->setOpacity(50);
    finishHold();
    postNotification(notice::kGameLine, BoolRef(false));
    stopHold();
}

void ShowNode::finishHold() {
    if (std::exchange(ended_, true) || !hold_) return;
    hold_->finish();
    for (Node* piece : pieces_) {
        piece->stopAllActions();
        piece->setOpacity(0);
    }
}

void ShowNode::stopHold() { timers().cancel(kHoldTimer); }

void ShowNode::fadeAway(float seconds) {
    for (Node* piece : pieces_) piece->run(fadeOut(seconds));
}

} // namespace tunorra
