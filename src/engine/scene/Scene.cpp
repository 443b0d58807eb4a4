/*
 * Gives a layer the window's size and a pivot at its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace tunorra {

Layer::Layer() {
    placeByCorner();
    Node::setAnchorPoint(anchor::kCentre);
    Node::setContentSize(winSize());
}

} // namespace tunorra
