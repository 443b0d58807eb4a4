#include "play/ShowNode.h"

#include <algorithm>
#include <utility>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "engine/effects/Armature.h"
#include "platform/EquipmentCtrl.h"
#include "play/HoldEffect.h"
#include "play/LongTileLayout.h"

namespace tunorra {
namespace {

constexpr std::string_view kHoldTimer = "hold";
// The crest stands on the bar, so the hold is complete this far below the tile's top.
constexpr float kHoldTopMargin = 220;

Handle<Sprite> createPiece(LongTilePiece::Kind kind, const TileSeries& series) {
    const auto named = [](const std::string& picture, std::string_view name) {
        auto piece = CreateSprite(picture);
        piece->setName(name);
        return piece;
    };
    switch (kind) {
    case LongTilePiece::Kind::Tail: return named(series.body(), "tail");
    case LongTilePiece::Kind::Tip: return named(series.tip(), "tail");
    case LongTilePiece::Kind::Filler: return named(series.filler(), "tailCenter");
    case LongTilePiece::Kind::Cap: return named(series.cap(), "tailL");
    default: return CreateSprite(series.body());
    }
}

} // namespace

void ShowNode::createLongNode() {
    // Measured by a missing picture's single point, the tile would get one sprite for each point of its height.
    const FrameHandle body = findSpriteFrame(series_.body());
    const float bodyHeight = body ? body->size.height : unit_.height;
    normalTileNodeNums_ = noteHeight_ / bodyHeight;
    normalTileNum_ = static_cast<int>(normalTileNodeNums_);
    createFoot();
    createPieces(bodyHeight);

    hold_ = addChild(make<HoldEffect>(series_, getContentSize()), kHeadZ + 1);
    if (EquipmentCtrl::getInstance().getLowMemoryEquipment()) return;
    if (!gameData().getIsStartSpecModel()) {
        hold_->addOrb();
    } else if (nodeType_ != NODE_TYPE::Transition) {
        hold_->addTrail(head_->height() / 2);
    }
}

void ShowNode::createTrantionNode() {
    createLongNode();
    observe(notice::kTransition, [this](const Ref* seconds) { updateTrantionNode(FloatRef::valueOr(seconds, 0.5f)); });
}

// The head is clear, and only carries the picture that shows.
void ShowNode::createFoot() {
    head_ = place(this, CreateSprite(series_.foot()),
                  {.z = kHeadZ, .anchor = anchor::kBottom, .opacity = 0, .tag = kHeadTag});
    head_->setScaleX(unit_.width / head_->width());
    pieces_.push_back(place(head_, CreateSprite(series_.foot()),
                            {.at = within(head_, 0.5f, 0), .z = kHeadZ, .anchor = anchor::kBottom, .name = "file"}));
}

void ShowNode::createPieces(float bodyHeight) {
    for (const LongTilePiece& piece : layOutLongTile(normalTileNodeNums_)) {
        pieces_.push_back(place(this, createPiece(piece.kind, series_),
                                {.at = {0, piece.bottom * bodyHeight},
                                 .z = kHeadZ - piece.level,
                                 .anchor = anchor::kBottom,
                                 .size = {unit_.width, piece.height * bodyHeight},
                                 .tag = kHeadTag + piece.level}));
    }
}

float ShowNode::holdLimit() const { return noteHeight_ - kHoldTopMargin; }

void ShowNode::startHold(float localY) {
    if (normalTileNodeNums_ > 1) hold_->start(std::max(0.0f, std::min(localY, holdLimit())));
    holdUpdatedAt_ = gameData().songClock().now();
    timers().everyFrame(kHoldTimer, [this](float dt) { onTrantionNodeUpdate(dt); });
}

void ShowNode::onTrantionNodeUpdate(float /*dt*/) {
    const double now = gameData().songClock().now();
    const auto songTime = static_cast<float>(now - std::exchange(holdUpdatedAt_, now));
    const float reach = hold_ ? hold_->getReach() : 0;
    if (reach <= holdLimit()) {
        // A long frame must not carry the crest beyond the tile, nor a jump back below it.
        const float climbed = gameData().getNodeMoveSpeed() * addSpeed_ * songTime;
        if (hold_) hold_->setReach(std::clamp(reach + climbed, 0.0f, noteHeight_));
        return;
    }
    if (tapAnimation_) tapAnimation_->setOpacity(50);
    if (endTouch()) updataTrantionNodeTx();
    postNotification(notice::kGameLine, BoolRef(false));
    stopHold();
}

// The look of a hold that has ended.
void ShowNode::updataTrantionNodeTx() {
    if (hold_) hold_->finish();
    setUpdateTrantionNodeOpacity(0);
}

void ShowNode::setUpdateTrantionNodeOpacity(int opacity) {
    for (Node* piece : pieces_) {
        piece->stopAllActions();
        piece->setOpacity(opacity);
    }
}

void ShowNode::stopHold() { timers().cancel(kHoldTimer); }

// A transition tile dissolves while it crosses the line. One further up must stay, or it could not be played.
void ShowNode::updateTrantionNode(float seconds) {
    if (getParent()->getPositionY() > gameData().getStartHeiht() + kTransitionLead) return;
    for (Node* piece : pieces_) piece->run(fadeOut(seconds));
}

} // namespace tunorra
