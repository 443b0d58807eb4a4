#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace tunorra {

// The base of the game's scenes. The back and menu keys do nothing unless a scene overrides their hooks.
class CSceneEx : public Scene {
public:
    void onKeyReleased(Key key) override {
        if (key == Key::Menu) onKeyMenu();
        if (key == Key::Back) onkeyBack();
    }

protected:
    virtual void onkeyBack() {}
    virtual void onKeyMenu() {}
};

// An empty scene that a callback fills while the scene is being made, before it is shown.
class TransitionLoadScene : public CSceneEx {
public:
    using LoadCallback = std::function<void(TransitionLoadScene&)>;

    explicit TransitionLoadScene(LoadCallback load) : load_(std::move(load)) {}

    bool init() override {
        if (load_) load_(*this);
        return true;
    }

private:
    LoadCallback load_;
};

} // namespace tunorra
