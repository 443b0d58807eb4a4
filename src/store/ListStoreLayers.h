#pragma once

#include "engine/scene/Scene.h"

namespace tunorra {

// The store page: a scrolling list of free coins, diamonds for videos and coins for diamonds.
class ListStoreLayers : public Layer {
public:
    ListStoreLayers();

    bool init() override;
};

} // namespace tunorra
