#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"

namespace tunorra {

// A song's rating in three slots: a count of 1 to 3 shows stars, and 4 to 6 shows one to three crowns.
class StarCrownView : public Node {
public:
    // `isDisableShow`: whether the slots above the count show their disabled picture or nothing.
    StarCrownView(int count, std::string starPng, std::string starDisablePng, std::string crownPng,
                  std::string crownDisablePng, bool isDisableShow);

    // Fades the slots, and no other child.
    void setOpacity(int opacity) override;

    int getStarCount() const { return starCount_; }
    // A count outside 0 to 6 is taken as the nearer end.
    void updateView(int count);
    // Moves the outer slots away from the middle one, until the next updateView.
    void setStarPos(float distance);

private:
    struct Pictures {
        std::string filled;
        std::string disabled;
    };
    static constexpr int kSlots = 3;

    int starCount_ = 0;
    Pictures stars_;
    Pictures crowns_;
    bool isDisableShow_;
    float slotWidth_ = 0;
    float slotHeight_ = 0;
    std::array<Sprite*, kSlots> slots_{};
};

} // namespace tunorra
