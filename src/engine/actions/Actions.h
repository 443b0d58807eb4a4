#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

// Animations, written like their timelines. Durations are in seconds, and each step starts from the
// state that the node has when the step's turn comes.
namespace tunorra {

// Maps the share of the time that has passed to the share of the way.
using Easing = float (*)(float);

namespace ease {
float linear(float t);
float sineInOut(float t);
} // namespace ease

Action moveTo(float duration, Vec2 target);
// Adds to whatever else moves the node.
Action moveBy(float duration, Vec2 offset, Easing easing = ease::linear);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action delay(float duration);

Action call(std::function<void()> callback);
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> steps);
Action repeatForever(Action step);

template <std::same_as<Action>... Steps>
std::vector<Action> listOfSteps(Steps... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <std::same_as<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(listOfSteps(std::move(steps)...));
}

// Lasts as long as its longest step.
template <std::same_as<Action>... Steps>
Action together(Steps... steps) {
    return together(listOfSteps(std::move(steps)...));
}

} // namespace tunorra
