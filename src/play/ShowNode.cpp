/*
 * Builds a tile's pictures and runs the start tile's looping animation. The constructor fixes the
 * unit size and the picture series, and init then picks a builder by the tile's type. The head
 * goes in first, since the highlight and the guide hand are its children. Listening for touches
 * begins when the tile enters the scene.
 */
#include "play/ShowNode.h"

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "play/HoldEffect.h"

namespace tunorra {
namespace {

constexpr float kLabelScale = 1.1f;

TileSeries chooseSeries(NODE_TYPE type) {
    if (type == NODE_TYPE::Transition) return TileSeries::transition();
    // Notes are built ahead of time, but a start tile is seen at once and goes by the mode that shows.
    if (type == NODE_TYPE::Start) {
        // This flag follows the transition row past the judgement line, while the one below
        // changes as soon as that row is built, still far above.
        return gameData().getIsStartSpecModelTx() ? TileSeries::special(1) : TileSeries::calm();
    }
    if (!gameData().getIsStartSpecModel()) return TileSeries::calm();
    return TileSeries::special(randomInt(1, TileSeries::kSpecialSets));
}

} // namespace

// noteHeight_ is worked out from unit_, so unit_ has to stay declared before it.
ShowNode::ShowNode(NODE_TYPE type, float tilesCount)
    : nodeType_(type), tilesCount_(tilesCount), unit_{gameData().getNodeUnitWidth(), gameData().getNodeUnitHeight()},
      noteHeight_(tilesCount * unit_.height), series_(chooseSeries(type)) {}

ShowNode::~ShowNode() { announceSpecialMode(); }

bool ShowNode::init() {
    setAnchorPoint(anchor::kBottom);
    setContentSize({unit_.width, noteHeight_});
    switch (nodeType_) {
    case NODE_TYPE::Start: createStartNode(); break;
    case NODE_TYPE::Transition: createTrantionNode(); break;
    default: createNormalNode();
    }
    return true;
}

void ShowNode::onEnter() {
    Sprite::onEnter();
    addListener();
}

void ShowNode::closeNodeTx() {
    stopHold();
    if (hold_) hold_->close();
    if (highlight_) highlight_->setVisible(false);
}

void ShowNode::createHead(const std::string& picture, std::string_view name) {
    head_ = place(this, CreateSprite(picture), {.z = kHeadZ, .anchor = anchor::kBottom, .name = name, .tag = kHeadTag});
    // Each axis is scaled by itself to fill one unit: a 200 by 100 picture in a unit of 100 by 80
    // gets 0.5 and 0.8.
    head_->setScale(unit_.width / head_->width(), unit_.height / head_->height());
}

void ShowNode::createHighlight(std::string_view name) {
    highlight_ = place(head_, CreateSprite(series_.highlight()),
                       {.at = centre(head_), .z = 99, .opacity = 0, .name = name, .tag = kHeadTag});
}

void ShowNode::createNormalNode() {
    if (tilesCount_ > 1) return createLongNode();
    createHead(tilesCount_ <= 0.5f ? series_.shortFace() : series_.face(), "pt");
    if (!series_.isCalm()) createHighlight("ptbg");
}

void ShowNode::createStartNode() {
    createHead(series_.face(), "startNode");
    createHighlight("mNormalTileBg");
    label_ = place(this, languageLabel("Star_game_Key", 48),
                   {.at = {0, unit_.height / 2 + 5}, .z = 101, .scale = kLabelScale, .color = Color{133, 233, 255}});
    if (gameData().getIsFirstGame() || gameData().getIsFirstGuideAtcCount() >= 1) createGuideHand();
    reNewStartNodeAtc();
    observe(notice::kGuideClosed, [this](const Ref*) { reNewStartNodeAtc(); });
}

void ShowNode::createGuideHand() {
    // Each showing uses up one: a count of 1 drops to 0, and outside the first game the next start
    // tile has no hand.
    gameData().setIsFirstGuideAtcCount(gameData().getIsFirstGuideAtcCount() - 1);
    hand_ = place(head_, CreateSprite("gameScene/newStart.png"),
                  {.z = 2, .anchor = anchor::kBottomRight, .scale = 1.2f, .opacity = 100, .rotation = 30});
    // Placed in a second step, because the offset needs the hand's own size.
    hand_->setPosition(centre(head_) + Vec2{hand_->width(), -hand_->height()});
}

// The tile keeps still under the first-game guide, and so this runs to its end only once.
void ShowNode::reNewStartNodeAtc() {
    if (gameData().getIsOpenFirstLayer()) return;
    label_->run(repeatForever(sequence(scaleTo(0.5f, 0.9f), delay(1), scaleTo(0.3f, kLabelScale))));
    if (!hand_) return;
    // The tap effect fires when the hand is at its smallest. A round takes 0.55 + 1.05 + 0.3 = 1.9
    // seconds against the label's 1.8, so the two slowly drift apart.
    hand_->run(repeatForever(sequence(together(scaleTo(0.55f, 1.01f), rotateTo(0.55f, 0), fadeTo(0.5f, 245)),
                                      call([this] { clickEventTx(); }), delay(1.05f),
                                      together(scaleTo(0.3f, 1.21f), rotateTo(0.3f, 31), fadeTo(0.3f, 111)))));
}

} // namespace tunorra
