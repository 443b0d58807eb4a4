#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

namespace tunorra {

// A picture whose middle stretches to fill the content size while its caps keep theirs. The caps shrink
// when there is no room for them.
class Scale9Sprite : public Sprite {
public:
    // `capInsets` is the middle, in points from the picture's top left; by default the middle third.
    explicit Scale9Sprite(FrameHandle frame, std::optional<Rect> capInsets = std::nullopt)
        : Sprite(std::move(frame)), capInsets_(capInsets) {}

    // Fails without a picture.
    bool init() override { return getSpriteFrame() != nullptr; }

protected:
    void draw(DrawList& list, const Affine& toWorld) override;

private:
    std::optional<Rect> capInsets_;
};

} // namespace tunorra
