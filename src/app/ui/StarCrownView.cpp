/*
 * Draws a rating with three sprites that are created once and then only change picture, place and
 * visibility. The constructor measures a slot and hands over to updateView, which works out
 * everything else from the count and can be called again at any time.
 */
#include "app/ui/StarCrownView.h"

#include <algorithm>

#include "app/ui/Factory.h"

namespace tunorra {

StarCrownView::StarCrownView(int count, std::string starPng, std::string starDisablePng, std::string crownPng,
                             std::string crownDisablePng, bool isDisableShow)
    : stars_{std::move(starPng), std::move(starDisablePng)}, crowns_{std::move(crownPng), std::move(crownDisablePng)},
      isDisableShow_(isDisableShow) {
    for (Sprite*& slot : slots_) slot = addChild(CreateSprite(stars_.disabled));
    // Measured once, from the disabled star, so crowns stand at the same places as stars.
    slotWidth_ = 0.8f * slots_.front()->width();
    slotHeight_ = slots_.front()->height();
    updateView(count);
}

void StarCrownView::updateView(int count) {
    starCount_ = std::clamp(count, 0, 2 * kSlots);
    const bool crowned = starCount_ > kSlots;
    const Pictures& pictures = crowned ? crowns_ : stars_;
    // A count of 5 gives 5 - 3 = 2 filled crowns, and the third slot is the disabled one.
    const int filled = crowned ? starCount_ - kSlots : starCount_;
    const float slotGap = 0.08f * slotWidth_;
    const float step = slotWidth_ + slotGap;

    setContentSize({step * (isDisableShow_ ? kSlots : filled), slotHeight_});
    for (int i = 0; i < kSlots; ++i) {
        setPicture(slots_[i], i < filled ? pictures.filled : pictures.disabled);
        // A picture 100 wide gives a slot width of 80 and a step of 86.4, so the centres are at
        // 43.2, 149.6 and 256.
        slots_[i]->setPosition({step / 2 + i * (step + 20), slotHeight_ / 2});
        slots_[i]->setVisible(i < filled || isDisableShow_);
    }
}

void StarCrownView::setStarPos(float distance) {
    // The shift starts from the present position, so repeated calls add up.
    slots_.front()->setPositionX(slots_.front()->getPositionX() - distance);
    slots_.back()->setPositionX(slots_.back()->getPositionX() + distance);
}

void StarCrownView::setOpacity(int opacity) {
    for (Sprite* slot : slots_) slot->setOpacity(opacity);
}

} // namespace tunorra
