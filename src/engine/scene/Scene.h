#pragma once

#include "engine/scene/Node.h"

namespace tunorra {

// A window-sized node, placed by its lower-left corner whatever its anchor.
class Layer : public Node {
public:
    Layer();
};

// The root of what is on screen.
class Scene : public Layer {
public:
    virtual void onKeyReleased(Key) {}
};

} // namespace tunorra
