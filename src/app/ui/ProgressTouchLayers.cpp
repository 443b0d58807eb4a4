/*
 * Shows a touch-blocking layer with a turning spinner until close() removes it or its time runs
 * out. open() sets the timeout before placing the layer, because onEnter() copies it and starts
 * the tick.
 */
#include "app/ui/ProgressTouchLayers.h"

#include "app/ZOrder.h"
#include "app/ui/Factory.h"
#include "app/ui/Layout.h"

namespace tunorra {
namespace {

constexpr std::string_view kTick = "tick";
constexpr float kDegreesPerTick = 20;

} // namespace

void ProgressTouchLayers::open(int timeoutSeconds, std::function<void()> onTimeout) {
    // Without a scene nothing is shown, and `onTimeout` is not called.
    if (!runningScene()) return;
    const auto layer = make<ProgressTouchLayers>();
    layer->setTimeoutSeconds(timeoutSeconds);
    layer->setTimeoutCallback(std::move(onTimeout));
    place(runningScene(), layer, {.z = zorder::kWaitingLayer, .name = kName});
}

void ProgressTouchLayers::close() {
    if (runningScene()) runningScene()->removeChildByName(kName);
}

bool ProgressTouchLayers::init() {
    addBlockingMask(this, 135);
    spinner_ = place(this, CreateSprite("cdAtc.png"), {.at = windowCentre()});
    return true;
}

void ProgressTouchLayers::onEnter() {
    Layer::onEnter();
    remaining_ = static_cast<float>(timeoutSeconds_);
    timers().every(kTick, 0.1f, [this](float dt) { onProgressLoadingAni(dt); });
}

void ProgressTouchLayers::onProgressLoadingAni(float dt) {
    spinner_->setRotation(spinner_->getRotation() + kDegreesPerTick);
    // The tick that uses up the time still returns, so the timeout follows one tick later. With 0
    // seconds it comes on the first tick.
    if (remaining_ > 0) {
        remaining_ -= dt;
        return;
    }
    timers().cancel(kTick);
    if (timeoutCallback_) timeoutCallback_();
    removeFromParent();
}

} // namespace tunorra
