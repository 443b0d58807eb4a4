#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace tunorra {

// Owns the running scene and gives each frame its order. A host launches it, and then for every frame
// hands over the input and calls step() and draw().
class Director {
public:
    // For the host.
    void setApplication(std::unique_ptr<Application> application) { application_ = std::move(application); }
    bool launch();
    void enterBackground();
    void enterForeground();
    void step(float dt);
    void draw(DrawList& list);
    // Takes the scene down, so that it can settle what it owes, and waits until everything is saved.
    void shutDown();
    Input& input() { return input_; }

    // In pixels: the screen at launch, and later the part of the window that shows the game.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    // In points: what scenes are laid out in.
    Size getWinSize() const { return designSize_; }
    void setDesignResolutionSize(Size points) { designSize_ = points; }
    float getPixelsPerPoint() const { return frameSize_.width / designSize_.width; }
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

    // While stopped, no action or timer runs and no input arrives.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    bool takesInput() const { return animating_ && scene_; }

    // Takes effect at the next step: the old scene exits, then the new one enters.
    void replaceScene(Handle<Scene> scene);
    Scene* getRunningScene() const { return scene_.get(); }
    // From a call of replaceScene, or from the shut-down, until the running scene has gone.
    bool isLeavingScene() const { return nextScene_ || (scene_ && !scene_->isRunning()); }

    // Ends a removed node's activity now, and destroys it once no callback is running.
    void dispose(Handle<Node> node);

private:
    void switchScene();
    void destroyDisposed();

    std::unique_ptr<Application> application_;
    Handle<Scene> scene_;
    Handle<Scene> nextScene_;
    std::vector<Handle<Node>> disposed_;
    Input input_;
    Size frameSize_{720, 1280};
    Size designSize_{720, 1280};
    float animationInterval_ = 1.0f / 60;
    bool animating_ = true;
    bool inBackground_ = false;
};

Director& director();
inline Size winSize() { return director().getWinSize(); }
inline Scene* runningScene() { return director().getRunningScene(); }

} // namespace tunorra
