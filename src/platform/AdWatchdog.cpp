/*
 * Waits five seconds, then adds a node to the running scene whose first touch ends the watch and
 * gives up on the show. Starting again drops the earlier watch, so timer and listener belong to
 * the latest one.
 */
#include "platform/AdWatchdog.h"

#include "app/ZOrder.h"
#include "engine/scene/Director.h"

namespace tunorra {
namespace {

// For the advertisement to appear, and for its answer to follow it.
constexpr float kGraceSeconds = 5;

} // namespace

void AdWatchdog::start(std::function<void()> giveUp) {
    stop();
    timers_.once("grace", kGraceSeconds, [this, giveUp = std::move(giveUp)] { listen(giveUp); });
}

void AdWatchdog::stop() {
    timers_.cancelAll();
    if (listener_) std::exchange(listener_, {})->removeFromParent();
}

void AdWatchdog::listen(const std::function<void()>& giveUp) {
    // Without a scene there is nothing to touch, so this watch lapses.
    if (!runningScene()) return;
    listener_ = runningScene()->addChild(make<Node>(), zorder::kTouchBlock);
    listener_->setTouchListener({.began = [this, giveUp](const Touch&) {
        stop();
        giveUp();
        return false;
    }});
}

} // namespace tunorra
