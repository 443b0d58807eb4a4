#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace tunorra {

// A picture, stretched over the content size. Without one it draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(FrameHandle frame = nullptr);

    // Shows the sheet frame or the file of this name. False, and no change, when there is none.
    bool initWithFile(std::string_view name);
    // The content size becomes the frame's, or 0 without one.
    void setSpriteFrame(FrameHandle frame);
    const FrameHandle& getSpriteFrame() const { return frame_; }
    // Empty without a picture.
    std::string getPictureName() const { return frame_ ? frame_->name : ""; }

protected:
    void draw(DrawList& list, const Affine& toWorld) override;

private:
    FrameHandle frame_;
};

} // namespace tunorra
