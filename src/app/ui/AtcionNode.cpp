/*
 * Draws a row of bars and keeps each moving through a chain of actions: bounce scales a bar to a
 * random height and then calls itself. stopPlay breaks the chains, and startPlay calls it first so
 * that no bar ever runs two.
 */
#include "app/ui/AtcionNode.h"

#include "app/ui/Factory.h"
#include "app/ui/Layout.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

namespace tunorra {

AtcionNode::AtcionNode(Size size, int barCount, float heightFactor) : heightFactor_(heightFactor) {
    setContentSize(size);
    background_ = place(this, CreateSprite("homeScene/sy_pic_5.png"), {.z = 1, .size = size, .name = "bg"});
    for (int i = 0; i < barCount; ++i) {
        // With a width of 180 and 9 bars, the feet stand at 10, 30 and so on up to 170.
        const Vec2 foot{i * size.width / barCount + 10, size.height / 2 - 30};
        bars_.push_back(place(background_, CreateSprite("homeScene/shuxian.png"),
                              {.at = foot, .z = 5, .anchor = anchor::kBottom, .name = "line", .tag = i}));
    }
    stopPlay();
}

void AtcionNode::startPlay() {
    stopPlay();
    for (Node* bar : bars_) bounce(bar);
}

void AtcionNode::stopPlay() {
    for (Node* bar : bars_) {
        bar->stopAllActions();
        bar->setScaleY(0);
    }
}

void AtcionNode::bounce(Node* bar) {
    constexpr float kLowest = 0.2f;
    const float seconds = 0.2f + 0.3f * randomFloat();
    const float height = kLowest + (heightFactor_ - kLowest) * randomFloat();
    bar->run(sequence(scaleTo(seconds, 1, height), call([this, bar] { bounce(bar); })));
}

} // namespace tunorra
