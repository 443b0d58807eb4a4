#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace tunorra {

enum EClickEffect { ClickEffectNone, ClickEffectGray, ClickEffectScaleSlight, ClickEffectScale };

using ClickCallback = std::function<void()>;

// A sprite that answers a tap: every button of the game. Without a callback it takes no touch.
class CSprite : public Sprite {
public:
    // It has no picture yet, and so no touch area. CreateCbSprite makes one with both.
    explicit CSprite(ClickCallback callback = {}, EClickEffect effect = ClickEffectNone);

    void onEnter() override;
    void onExit() override;
    // Showing enables the button and hiding disables it.
    void setVisible(bool visible) override;

    // Takes the picture, and its size as the touch area. False, and no change, when there is no such picture.
    bool initWithFile(std::string_view picture);
    // For a subclass that has loaded its picture.
    void initWithCallback(ClickCallback callback);
    void setCallback(ClickCallback callback) { callback_ = std::move(callback); }
    void setClickEffect(EClickEffect effect) { clickEffect_ = effect; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setIsOnlyOnceClick(bool once) { isOnlyOnceClick_ = once; }

    // The area is centred on the content box, and does not follow a later change of the content size.
    Size getTouchAreaSize() const { return touchAreaSize_; }
    void setTouchAreaSize(Size size) { touchAreaSize_ = size; }
    void setTouchAreaSizeScale(float factor) { touchAreaSize_ = getContentSize() * factor; }

    // A button in a list passes false: the list then hears the touch too, and a drag cancels the click.
    void setIsSwallowTouch(bool swallows);
    // Whether that drag is measured vertically or horizontally.
    void setIsSwallowVertical(bool vertical) { isSwallowVertical_ = vertical; }

private:
    void initListener();
    bool press(const Touch& touch);
    void move(const Touch& touch);
    void release(const Touch& touch);
    void abandonPress();
    void restoreOrigin();
    void activate();
    bool isInTouchArea(Vec2 world) const;
    bool scalesWhenPressed() const {
        return clickEffect_ == ClickEffectScale || clickEffect_ == ClickEffectScaleSlight;
    }

    ClickCallback callback_;
    EClickEffect clickEffect_;
    Size touchAreaSize_;
    bool enabled_ = true;
    bool isSwallowTouch_ = true;
    bool isSwallowVertical_ = true;
    bool isOnlyOnceClick_ = false;
    int callbackActiveTimes_ = 0;

    bool pressBusy_ = false;
    bool touchCancelled_ = false;
    int finger_ = 0;
    float originScaleX_ = 1;
    float originScaleY_ = 1;
    // In world coordinates: in its own, a button that scrolls along with the finger would see no drag.
    Vec2 beginPoint_;
};

} // namespace tunorra
