#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace tunorra {

enum class COLLECT_REWARD_TYPE { Coins = 1, Diamonds = 2 };

// A handful of icons that burst out of a point and fly into the top bar, while no touch gets through.
// The reward is credited when the last one arrives, or when the fly-in leaves the scene before that.
class CollectRewordLayers : public Layer {
public:
    // Flies a reward over the running scene. When that is just leaving, the reward is credited at once.
    static void launch(COLLECT_REWARD_TYPE kind, int amount, Vec2 start, std::function<void()> onFinished = {});

    // The start point is in the window's coordinates.
    CollectRewordLayers(COLLECT_REWARD_TYPE kind, int amount, Vec2 start)
        : kind_(kind), amount_(amount), start_(start) {}

    void onEnter() override;
    void onExit() override;

    // Runs on arrival only, after the credit.
    void setFinshCallBack(std::function<void()> callback) { onFinished_ = std::move(callback); }
    // False for a reward that the caller has credited itself. Set it before adding the fly-in.
    void setShowResult(bool credits) { showResult_ = credits; }

private:
    Vec2 target() const;
    void startCollectAtc();
    void flyIcon(Vec2 offset, float wait, bool isLast);
    void onCollectFinshCallBack();
    void promise(int amount);
    void settle();

    COLLECT_REWARD_TYPE kind_;
    int amount_;
    Vec2 start_;
    bool showResult_ = true;
    int promised_ = 0;
    bool settled_ = false;
    std::function<void()> onFinished_;
};

} // namespace tunorra
