/*
 * Turns the touches of one finger into a click. press() notes the finger, the place and the scale,
 * and sets pressBusy_, which keeps further presses out. move() gives the press up when the finger
 * drags too far or leaves the area, and release() inside the area leads to activate(). Both
 * restore the look first, and for a scaling button pressBusy_ is cleared only when that action
 * ends. The listener is set in onEnter() and removed in onExit().
 */
#include "app/ui/CSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"

namespace tunorra {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kRestoreSeconds = 0.01f;
constexpr float kLongestClickDrag = 10;

} // namespace

CSprite::CSprite(ClickCallback callback, EClickEffect effect) : callback_(std::move(callback)), clickEffect_(effect) {}

bool CSprite::initWithFile(std::string_view picture) {
    if (!Sprite::initWithFile(picture)) return false;
    touchAreaSize_ = getContentSize();
    setIsSwallowTouch(true);
    return true;
}

void CSprite::initWithCallback(ClickCallback callback) {
    setAnchorPoint(anchor::kCentre);
    setCallback(std::move(callback));
    setEnabled(true);
}

void CSprite::onEnter() {
    Sprite::onEnter();
    initListener();
}

void CSprite::onExit() {
    // A list may take a row away under the finger, and show it again later.
    if (pressBusy_) abandonPress();
    stopAllActions();
    // This also drops a click that release() has scheduled but that has not run yet.
    timers().cancelAll();
    removeTouchListener();
    Sprite::onExit();
}

// Showing the button overrides an earlier setEnabled(false), so disable it after showing it.
void CSprite::setVisible(bool visible) {
    Sprite::setVisible(visible);
    enabled_ = visible;
}

// The field keeps the choice while there is no listener, before onEnter() or after onExit().
void CSprite::setIsSwallowTouch(bool swallows) {
    isSwallowTouch_ = swallows;
    if (const auto& listener = getTouchListener()) listener->swallows = swallows;
}

void CSprite::initListener() {
    if (getTouchListener()) return;
    // A finger whose press was given up may still be down when another one presses.
    const auto ofPress = [this](auto handler) {
        return [this, handler](const Touch& touch) {
            if (touch.id == finger_ && !touchCancelled_) handler(touch);
        };
    };
    setTouchListener({.swallows = isSwallowTouch_,
                      .began = [this](const Touch& touch) { return press(touch); },
                      .moved = ofPress([this](const Touch& touch) { move(touch); }),
                      .ended = ofPress([this](const Touch& touch) { release(touch); }),
                      .cancelled = ofPress([this](const Touch&) { abandonPress(); })});
}

// The area shares its centre with the content box: 200 × 80 around a 100 × 40 picture starts at
// (-50, -20).
bool CSprite::isInTouchArea(Vec2 world) const {
    return Rect{getContentSize().centre() - touchAreaSize_.centre(), touchAreaSize_}.contains(
        convertToNodeSpace(world));
}

bool CSprite::press(const Touch& touch) {
    const bool hiddenFromAbove = getParent() && !getParent()->isShown();
    // release() does the counting, so a press that was given up does not use up the one click.
    const bool usedUp = isOnlyOnceClick_ && callbackActiveTimes_ > 0;
    if (hiddenFromAbove || !enabled_ || !callback_ || usedUp || pressBusy_ || !isInTouchArea(touch.location)) {
        return false;
    }
    finger_ = touch.id;
    beginPoint_ = touch.location;
    touchCancelled_ = false;
    pressBusy_ = true;
    if (clickEffect_ == ClickEffectGray) setColor(kGray);
    if (scalesWhenPressed()) {
        // A scaling button is busy until it is restored, so this does not read a size halfway back
        // from the last press.
        originScaleX_ = getScaleX();
        originScaleY_ = getScaleY();
        const float share = clickEffect_ == ClickEffectScale ? 0.95f : 0.97f;
        stopAllActions();
        setScale(1);
        // The share applies to the button's own scale: with ClickEffectScale, 0.8 goes to 0.76.
        run(scaleTo(kPressSeconds, share * originScaleX_, share * originScaleY_));
    }
    return true;
}

void CSprite::move(const Touch& touch) {
    const Vec2 drag = touch.location - beginPoint_;
    const bool scrolls = !isSwallowTouch_ && std::abs(isSwallowVertical_ ? drag.y : drag.x) > kLongestClickDrag;
    if (!scrolls && isInTouchArea(touch.location)) return;
    // From here on ofPress drops the rest of this touch, so sliding back onto the button does not
    // click.
    touchCancelled_ = true;
    restoreOrigin();
}

void CSprite::release(const Touch& touch) {
    restoreOrigin();
    if (!isInTouchArea(touch.location)) return;
    ++callbackActiveTimes_;
    if (clickEffect_ == ClickEffectGray) {
        activate();
    } else {
        // The wait is as long as the restoring action.
        timers().once("activate", kRestoreSeconds, [this] { activate(); });
    }
}

// Asks enabled_ again, since the button may have been disabled or hidden during the wait.
void CSprite::activate() {
    // A copy, since the callback may give the button another.
    if (const ClickCallback callback = callback_; enabled_ && callback) callback();
}

void CSprite::restoreOrigin() {
    if (scalesWhenPressed()) {
        stopAllActions();
        run(sequence(scaleTo(kRestoreSeconds, originScaleX_, originScaleY_), call([this] { pressBusy_ = false; })));
        return;
    }
    if (clickEffect_ == ClickEffectGray) setColor(kWhite);
    pressBusy_ = false;
}

// Sets the scale directly, unlike restoreOrigin(), because onExit() stops the actions.
void CSprite::abandonPress() {
    stopAllActions();
    if (scalesWhenPressed()) setScale(originScaleX_, originScaleY_);
    if (clickEffect_ == ClickEffectGray) setColor(kWhite);
    touchCancelled_ = true;
    pressBusy_ = false;
}

} // namespace tunorra
