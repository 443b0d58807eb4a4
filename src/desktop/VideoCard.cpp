/*
 * Builds a dark card with a progress ring, an icon and two labels, then fills the ring as time is
 * passed in. init() has to run before advance(), since ring_ is null until then.
 */
#include "desktop/VideoCard.h"

#include "app/ui/Kit.h"

namespace tunorra {

bool VideoCard::init() {
    const Vec2 middle = within(this, 0.5f, 0.55f);
    place(this, filledRectangle(kNightFill, getContentSize()), {.at = centre(this)});
    place(this, CreateSprite("layers/progressBar_2.png"), {.at = middle});
    ring_ =
        place(this, make<ProgressTimer>(CreateSprite("layers/progressBar_1.png")->getSpriteFrame()), {.at = middle});
    place(this, CreateSprite("btnIcon/homeAdIcon.png"), {.at = middle, .scale = 2.5f});
    place(this, make<Label>("Your reward is on its way", 40.0f), {.at = middle - Vec2{0, 230}});
    place(this, make<Label>("Esc cancels", 28.0f), {.at = middle - Vec2{0, 290}, .opacity = 140});
    return true;
}

void VideoCard::advance(float dt) {
    shownFor_ += dt;
    // Half a second into the two gives 100 * 0.5 / 2 = 25 percent.
    ring_->setPercentage(100 * shownFor_ / kSeconds);
}

} // namespace tunorra
