#include "app/ui/StarCrownView.h"

#include <algorithm>

#include "app/ui/Factory.h"

namespace tunorra {

StarCrownView::StarCrownView(int count, std::string starPng, std::string starDisablePng, std::string crownPng,
                             std::string crownDisablePng, bool isDisableShow)
    : stars_{std::move(starPng), std::move(starDisablePng)}, crowns_{std::move(crownPng), std::move(crownDisablePng)},
      showsDisabled_(isDisableShow) {
    for (Sprite*& slot : slots_) slot = addChild(CreateSprite(stars_.disabled));
    slotSize_ = {0.8f * slots_.front()->width(), slots_.front()->height()};
    updateView(count);
}

void StarCrownView::updateView(int count) {
    count_ = std::clamp(count, 0, 2 * kSlots);
    const bool crowned = count_ > kSlots;
    const Pictures& pictures = crowned ? crowns_ : stars_;
    const int filled = crowned ? count_ - kSlots : count_;
    const float step = 1.08f * slotSize_.width;

    setContentSize({step * (showsDisabled_ ? kSlots : filled), slotSize_.height});
    for (int i = 0; i < kSlots; ++i) {
        setPicture(slots_[i], i < filled ? pictures.filled : pictures.disabled);
        slots_[i]->setPosition({step / 2 + i * (step + 20), slotSize_.height / 2});
        slots_[i]->setVisible(i < filled || showsDisabled_);
    }
}

void StarCrownView::setStarPos(float distance) {
    slots_.front()->setPositionX(slots_.front()->getPositionX() - distance);
    slots_.back()->setPositionX(slots_.back()->getPositionX() + distance);
}

void StarCrownView::setOpacity(int opacity) {
    for (Sprite* slot : slots_) slot->setOpacity(opacity);
}

} // namespace tunorra
