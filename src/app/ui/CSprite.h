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
    void setCallback(ClickCallback callback) { callback_ = std::move(callback); }
    void setClickEffect(EClickEffect effect) { effect_ = effect; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setIsOnlyOnceClick(bool once) { onlyOnce_ = once; }
    int getCallbackActiveTimes() const { return acceptedReleases_; }

    // The area is centred on the content box, and does not follow a later change of the content size.
    Size getTouchAreaSize() const { return touchArea_; }
    void setTouchAreaSize(Size size) { touchArea_ = size; }
    void setTouchAreaSizeScale(float factor) { touchArea_ = getContentSize() * factor; }

    // A button in a list passes false: the list then hears the touch too, and a drag cancels the click.
    void setIsSwallowTouch(bool swallows);
    // Whether that drag is measured vertically or horizontally.
    void setIsSwallowVertical(bool vertical) { watchesVerticalDrag_ = vertical; }

private:
    void initListener();
    bool press(const Touch& touch);
    void move(const Touch& touch);
    void release(const Touch& touch);
    void abandonPress();
    void restoreOrigin();
    void activate();
    bool isInTouchArea(Vec2 world) const;
    bool scalesWhenPressed() const { return effect_ == ClickEffectScale || effect_ == ClickEffectScaleSlight; }

    ClickCallback callback_;
    EClickEffect effect_;
    Size touchArea_;
    bool enabled_ = true;
    bool swallows_ = true;
    bool watchesVerticalDrag_ = true;
    bool onlyOnce_ = false;
    int acceptedReleases_ = 0;

    bool pressBusy_ = false;
    bool touchCancelled_ = false;
    int finger_ = 0;
    Vec2 originScale_{1, 1};
    // In world coordinates: in its own, a button that scrolls along with the finger would see no drag.
    Vec2 beginPoint_;
};

} // namespace tunorra
