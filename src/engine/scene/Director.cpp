#include "engine/scene/Director.h"

#include "engine/core/EngineThread.h"
#include "engine/services/Services.h"

namespace tunorra {

Director& director() { return singleton<Director>(); }

bool Director::launch() { return application_ && application_->applicationDidFinishLaunching(); }

void Director::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    input_.cancelAllTouches();
    if (application_) application_->applicationDidEnterBackground();
}

void Director::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) application_->applicationWillEnterForeground();
}

void Director::step(float dt) {
    if (animating_ && nextScene_) switchScene();
    runHandedOverWork();
    if (animating_) scheduler().tick(dt);
    destroyDisposed();
    // Committed once a frame, so that a price and the unlock it paid for are saved together or not at all.
    store().commit();
}

void Director::draw(DrawList& list) {
    if (scene_) scene_->visit(list, {});
}

void Director::shutDown() {
    replaceScene(nullptr);
    switchScene();
    // Nothing runs in this tick any more; it lets go of the ended callbacks and of what they hold.
    scheduler().tick(0);
    destroyDisposed();
    store().flush();
}

void Director::replaceScene(Handle<Scene> scene) {
    if (auto overtaken = std::exchange(nextScene_, std::move(scene))) dispose(std::move(overtaken));
}

void Director::switchScene() {
    Handle<Scene> next = std::move(nextScene_);
    if (scene_) {
        scene_->onExit();
        dispose(std::move(scene_));
        destroyDisposed();
    }
    scene_ = std::move(next);
    if (scene_) scene_->onEnter();
}

void Director::dispose(Handle<Node> node) {
    node->retire();
    disposed_.push_back(std::move(node));
}

void Director::destroyDisposed() {
    // A destructor may remove further nodes.
    while (!disposed_.empty()) std::exchange(disposed_, {});
}

} // namespace tunorra
