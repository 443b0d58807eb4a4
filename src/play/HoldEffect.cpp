/*
 * Draws the feedback on a held long tile, mostly from pieces that the constructor makes hidden.
 * start() shows those that belong to the touch, setReach() stretches and moves them as the hold
 * goes on, and finish() turns the whole into a dim outline, while close() only hides the parts
 * that should not stay. The orb and the sparks are children of the crest, so addOrb() and
 * addSparks() have to come before finish(), which removes it.
 */
#include "play/HoldEffect.h"

#include "app/ui/Kit.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ParticleSystem.h"

namespace tunorra {
namespace {

using enum TileSeries::Hold;

constexpr int kTrailZ = 110, kBarZ = 111, kCrestZ = 112;

void setHeight(Node* node, float height) { node->setContentSize({node->width(), height}); }

void setAllVisible(const std::vector<Node*>& nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

} // namespace

HoldEffect::HoldEffect(const TileSeries& series, Size tileSize)
    : tileSize_(tileSize),
      bar_(place(this, CreateSprite(series.hold(Bar)),
                 {.z = kBarZ, .anchor = anchor::kBottom, .size = tileSize, .name = "pBar", .visible = false})) {
    // In the calm series the four frame lists stay empty, so the later loops over them do nothing.
    if (!series.isCalm()) addFrame(series);
    addCrest(series);
}

void HoldEffect::addFrame(const TileSeries& series) {
    const auto add = [&](TileSeries::Hold piece, Vec2 anchor, Vec2 at, std::string_view name = {}) -> Node* {
        return place(this, CreateSprite(series.hold(piece)),
                     {.at = at, .z = kBarZ, .anchor = anchor, .name = name, .visible = false});
    };
    constexpr float kGap = 6;
    // For a tile 100 wide and 200 high, the sides stand 51 from the middle, the corners 56, and
    // the top edge starts at 206.
    const float side = tileSize_.width / 2 + 1;
    const float corner = tileSize_.width / 2 + kGap;
    const float top = tileSize_.height + kGap;

    Node* topEdge = add(TopEdge, anchor::kBottom, {0, top});
    Node* bottomEdge = add(BottomEdge, anchor::kTop, {0, -kGap});
    for (Node* edge : {topEdge, bottomEdge}) edge->setScaleX(tileSize_.width / topEdge->width());
    growingSides_ = {add(GrowingLeft, anchor::kBottomRight, {-side, 0}),
                     add(GrowingRight, anchor::kBottomLeft, {side, 0})};
    frameRest_ = {add(FullLeft, anchor::kBottomRight, {-side, 0}), add(FullRight, anchor::kBottomLeft, {side, 0})};
    for (Node* fullSide : frameRest_) setHeight(fullSide, tileSize_.height);
    frameRest_.push_back(topEdge);
    topCorners_ = {add(TopLeft, anchor::kBottomRight, {-corner, top}, "cornerTL"),
                   add(TopRight, anchor::kBottomLeft, {corner, top}, "cornerTR")};
    frameBottom_ = {bottomEdge, add(BottomLeft, anchor::kTopRight, {-corner, -kGap}, "cornerBL"),
                    add(BottomRight, anchor::kTopLeft, {corner, -kGap}, "cornerBR")};
}

void HoldEffect::addCrest(const TileSeries& series) {
    crest_ = place(this, CreateSprite(series.hold(Crest)),
                   {.z = kCrestZ, .anchor = anchor::kBottom, .name = "pBarTop", .visible = false});
    // Only the middle three quarters of the picture cover the tile.
    crest_->setScale((tileSize_.width + 1) / (crest_->width() * 0.75f));
    if (series.isCalm()) return;
    // Nothing raises this opacity again, so here the crest's own picture stays unseen and the node
    // serves to carry the glow, the orb and the sparks.
    crest_->setOpacity(0);
    place(crest_, CreateSprite(series.hold(Glow)), {.at = within(crest_, 0.5f, 0), .z = -1, .anchor = anchor::kBottom});
}

void HoldEffect::addTrail(float y) {
    trail_ = place(this, particleEffect(effects::kHoldTrail), {.at = {0, y}, .z = kTrailZ, .name = "pBarTx"});
}

void HoldEffect::removeTrail() {
    if (trail_) std::exchange(trail_, nullptr)->removeFromParent();
}

void HoldEffect::addOrb() { orb_ = place(crest_, make<Armature>(effects::kHoldOrb), {.at = within(crest_, 0.5f, 1)}); }

void HoldEffect::addSparks(std::string_view file) {
    sparks_ =
        place(crest_, particleEffect(file), {.at = within(crest_, 0.5f, 0.88f) - Vec2{0, 20}, .z = 1, .scale = 1.8f});
}

void HoldEffect::start(float y) {
    setAllVisible({bar_, crest_}, true);
    setAllVisible(growingSides_, true);
    setAllVisible(frameBottom_, true);
    if (orb_) orb_->play(effects::kMovement);
    setReach(y);
}

void HoldEffect::setReach(float y) {
    reach_ = y;
    // The bar and the sides have their anchor at the bottom, so a new height makes them grow
    // upwards only.
    setHeight(bar_, y);
    for (Node* side : growingSides_) setHeight(side, y);
    for (Node* rider : {crest_, trail_}) {
        if (rider) rider->setPositionY(y);
    }
}

// Runs once at most, since it takes the crest for granted and leaves it null.
void HoldEffect::finish() {
    removeTrail();
    std::exchange(crest_, nullptr)->removeFromParent();
    // Both were children of the crest and went with it, so the pointers must not outlive it.
    sparks_ = orb_ = nullptr;
    // The full height is set whatever the last reach was; getReach() still gives that reach.
    setHeight(bar_, tileSize_.height);
    bar_->setOpacity(50);
    setAllVisible(growingSides_, false);
    setAllVisible(frameRest_, true);
    setAllVisible(topCorners_, true);
    for (const auto* pieces : {&frameBottom_, &frameRest_, &topCorners_}) {
        for (Node* piece : *pieces) piece->run(fadeTo(0.4f, 51));
    }
}

void HoldEffect::close() {
    // After finish() all three are null, so closing a completed hold skips them.
    for (Node* effect : std::initializer_list<Node*>{trail_, sparks_, orb_}) {
        if (effect) effect->setVisible(false);
    }
    // The full sides and the top edge stay: they outline a hold that was completed.
    setAllVisible(growingSides_, false);
    setAllVisible(frameBottom_, false);
    setAllVisible(topCorners_, false);
}

} // namespace tunorra
