#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

namespace tunorra {

Sprite::Sprite(FrameHandle frame) {
    setAnchorPoint(anchor::kCentre);
    setSpriteFrame(std::move(frame));
}

bool Sprite::initWithFile(std::string_view name) {
    FrameHandle frame = findSpriteFrame(name);
    if (!frame) return false;
    setSpriteFrame(std::move(frame));
    return true;
}

void Sprite::setSpriteFrame(FrameHandle frame) {
    frame_ = std::move(frame);
    setContentSize(frame_ ? frame_->size : Size{});
}

void Sprite::draw(DrawList& list, const Affine& toWorld) {
    if (frame_) list.addPart(*frame_, {{}, frame_->size}, {{}, getContentSize()}, toWorld, {getColor(), getAlpha()});
}

} // namespace tunorra
