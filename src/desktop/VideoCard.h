#pragma once

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"

namespace tunorra {

// The plain card that stands in for a rewarded video. It is drawn in place of the game, outside its scene.
class VideoCard : public Layer {
public:
    static constexpr float kSeconds = 2;

    bool init() override;
    void advance(float dt);
    bool isOver() const { return shownFor_ >= kSeconds; }

private:
    ProgressTimer* ring_ = nullptr;
    float shownFor_ = 0;
};

} // namespace tunorra
