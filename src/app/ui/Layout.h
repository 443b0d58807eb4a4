#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/Director.h"

namespace tunorra {

// What is not named stays as the node has it, except the position and the z-order.
struct Placement {
    Vec2 at = {};
    int z = 0;
    std::optional<Vec2> anchor = {};
    std::optional<float> scale = {};
    Size size = {};
    std::optional<int> opacity = {};
    std::string_view name = {};
    std::optional<int> tag = {};
    std::optional<Color> color = {};
    std::optional<float> rotation = {};
    std::optional<bool> visible = {};

    void applyTo(Node& node) const;
};

// Sets the child up and then adds it. A null child, such as an effect that is left out, gives null.
template <class T>
T* place(Node* parent, const Handle<T>& child, const Placement& placement = {}) {
    if (!child) return nullptr;
    placement.applyTo(*child);
    return parent->addChild(child, placement.z);
}

// Points of a node's content box, in the coordinates that its children use.
inline Vec2 within(const Node* node, float x, float y) { return node->getContentSize().at(x, y); }
inline Vec2 centre(const Node* node) { return node->getContentSize().centre(); }
// The same points in the window's coordinates.
inline Vec2 worldPoint(const Node* node, float x, float y) { return node->convertToWorldSpace(within(node, x, y)); }
inline Vec2 worldCentre(const Node* node) { return node->convertToWorldSpace(centre(node)); }

inline Vec2 inWindow(float x, float y) { return winSize().at(x, y); }
inline Vec2 windowCentre() { return winSize().centre(); }
// How far the top of a screen is lowered to clear a notch.
float topInset();
// Scales the node so that it is as large as the window plus `spare` points.
void stretchOverWindow(Node* node, float spare = 0);

// Centres two children of `parent` side by side. The right one shrinks when the pair is too wide.
void alignCenterPosX(Node* parent, Node* left, Node* right, float gap);
// The same for a language label on the right, now and after each change of language.
void keepCentredPair(Node* parent, Node* left, Node* label, float gap);
// Runs `layOut` now and after each change of language. The labels that it measures must exist by now, so
// that they hear of the change first.
void layOutInEveryLanguage(Node* owner, const std::function<void()>& layOut);

// These reach every descendant and leave the node itself alone.
void setChildrenOpacity(Node* node, int opacity);
void setChildrenStopActions(Node* node);
// Stops their actions first.
void setChildrenOpacityAtc(Node* node, int opacity, float seconds);

} // namespace tunorra
