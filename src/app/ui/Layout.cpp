/*
 * Applies placements, centres pairs of nodes and changes whole subtrees. A pair with a language
 * label goes through keepCentredPair(), which hands its layout to layOutInEveryLanguage(), and
 * that runs it at once and again on each notice of a new language.
 */
#include "app/ui/Layout.h"

#include <algorithm>

#include "app/NotificationNames.h"
#include "engine/actions/Actions.h"
#include "platform/EquipmentCtrl.h"

namespace tunorra {
namespace {

float shownWidth(const Node* node) { return node->width() * node->getScaleX(); }

void forEachDescendant(const Node* node, const std::function<void(Node&)>& visit) {
    if (!node) return;
    for (const auto& child : node->getChildren()) {
        visit(*child);
        forEachDescendant(child.get(), visit);
    }
}

} // namespace

void Placement::applyTo(Node& node) const {
    node.setPosition(at);
    if (anchor) node.setAnchorPoint(*anchor);
    if (scale) node.setScale(*scale);
    // A size of 0 × 0 counts as not given.
    if (size != Size{}) node.setContentSize(size);
    if (opacity) node.setOpacity(*opacity);
    if (!name.empty()) node.setName(name);
    if (tag) node.setTag(*tag);
    if (color) node.setColor(*color);
    if (rotation) node.setRotation(*rotation);
    // On a CSprite this also enables or disables the button.
    if (visible) node.setVisible(*visible);
}

float topInset() { return EquipmentCtrl::getInstance().getEquipmentIPhoneX() ? 60 : 0; }

// Replaces the node's scale, and needs a width and height above 0.
void stretchOverWindow(Node* node, float spare) {
    node->setScale((winSize().width + spare) / node->width(), (winSize().height + spare) / node->height());
}

void alignCenterPosX(Node* parent, Node* left, Node* right, float gap) {
    if (!parent || !left || !right) return;
    // All in the parent's own coordinates, where its scale plays no part.
    const float room = parent->width() - shownWidth(left) - gap;
    const bool tooWide = shownWidth(left) + gap + shownWidth(right) > 0.9f * parent->width();
    // In a parent 200 wide, with a left node of 40 and a gap of 10, room is 150. A right node of
    // 200 is then scaled by 0.5625 to 112.5. The limit of 1 keeps it from growing.
    if (tooWide && room > 0) right->setScale(right->getScaleX() * std::min(1.0f, 0.75f * room / shownWidth(right)));

    // The point between the two moves towards the narrower one: with widths of 40 and 100 it lies
    // 30 left of the centre, and the pair as a whole is centred.
    const Vec2 middle = centre(parent) + Vec2{(shownWidth(left) - shownWidth(right)) / 2, 0};
    left->setAnchorPoint(anchor::kRight);
    left->setPosition(middle - Vec2{gap / 2, 0});
    right->setAnchorPoint(anchor::kLeft);
    right->setPosition(middle + Vec2{gap / 2, 0});
}

void keepCentredPair(Node* parent, Node* left, Node* label, float gap) {
    layOutInEveryLanguage(label, [=] {
        // Undoes the shrinking for the last language, since alignCenterPosX() does not enlarge.
        label->setScale(1);
        alignCenterPosX(parent, left, label, gap);
    });
}

void layOutInEveryLanguage(Node* owner, const std::function<void()>& layOut) {
    layOut();
    // The observer keeps its own copy of `layOut`, which may be a temporary.
    owner->observe(notice::kChangeLanguage, [layOut](const Ref*) { layOut(); });
}

void setChildrenOpacity(Node* node, int opacity) {
    forEachDescendant(node, [opacity](Node& child) { child.setOpacity(opacity); });
}

void setChildrenStopActions(Node* node) { forEachDescendant(node, &Node::stopAllActions); }

void setChildrenOpacityAtc(Node* node, int opacity, float seconds) {
    setChildrenStopActions(node);
    forEachDescendant(node, [=](Node& child) { child.run(fadeTo(seconds, opacity)); });
}

} // namespace tunorra
