#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Scene.h"

namespace tunorra {

// A dim mask with a spinner. It takes every touch until it is removed or its time runs out.
class ProgressTouchLayers : public Layer {
public:
    static constexpr std::string_view kName = "ProgressLayers";

    // Puts one over the running scene, under the name kName.
    static void open(int timeoutSeconds, std::function<void()> onTimeout);
    // Takes it off the running scene; its callback then never runs.
    static void close();

    bool init() override;
    void onEnter() override;

    // Read when the layer enters the scene.
    void setTimeoutSeconds(int seconds) { timeoutSeconds_ = seconds; }
    void setTimeoutCallback(std::function<void()> callback) { timeoutCallback_ = std::move(callback); }

private:
    void onProgressLoadingAni(float dt);

    int timeoutSeconds_ = 11;
    float remaining_ = 0;
    Node* spinner_ = nullptr;
    std::function<void()> timeoutCallback_;
};

} // namespace tunorra
