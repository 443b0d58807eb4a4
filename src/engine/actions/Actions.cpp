/*
 * Builds animations from steps that hand time along: advance() gives nothing while a step runs and
 * the unused rest of the frame once it ends, so that a sequence loses no time between its steps.
 * The timed functions wrap a lambda in a Tween; it reads the node when the step starts and returns
 * a setter for a share of the way. start() must come before advance() and resets the step, which
 * lets a repeat run the same objects again.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace tunorra {
namespace {

// `Begin` looks at the node and gives the function that sets it to a share of the way.
template <class Begin>
class Tween : public ActionStep {
public:
    // A negative duration counts as 0, and such a tween ends on its first advance().
    Tween(float duration, Easing easing, Begin begin)
        : duration_(std::max(0.0f, duration)), easing_(easing), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        apply_.emplace(begin_(node));
    }

    std::optional<float> advance(const Run&, float dt) override {
        elapsed_ += dt;
        // The slack ends a step whose summed frames fall a rounding error short, and the final
        // share is exactly 1 whatever the easing gives. A zero duration finishes here too, before
        // it could be divided by. With a duration of 0.5 and 0.6 elapsed, the node is set to its
        // end state and 0.1 is left over.
        const bool finished = elapsed_ + kRoundingSlack >= duration_;
        (*apply_)(finished ? 1 : easing_(static_cast<float>(elapsed_ / duration_)));
        if (!finished) return std::nullopt;
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }

private:
    double duration_;
    Easing easing_;
    Begin begin_;
    // Empty until the first start(), and refilled with emplace() because a lambda with captures
    // cannot be assigned.
    std::optional<std::invoke_result_t<Begin, Node&>> apply_;
    double elapsed_ = 0;
};

template <class Begin>
Action tween(float duration, Begin begin, Easing easing = ease::linear) {
    return std::make_unique<Tween<Begin>>(duration, easing, std::move(begin));
}

class Instant : public ActionStep {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node&) override {}
    std::optional<float> advance(const Run& run, float dt) override {
        // Takes no time, so the whole of `dt` passes on to the next step.
        effect_(run.node);
        return dt;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence : public ActionStep {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override { startStep(node, 0); }

    std::optional<float> advance(const Run& run, float dt) override {
        while (current_ < steps_.size()) {
            const auto left = steps_[current_]->advance(run, dt);
            // `stopped` is checked before anything else happens, since the step may have removed
            // the node that the next one would start on.
            if (!left || run.stopped) return std::nullopt;
            dt = *left;
            // The next step starts within the same frame, from the state that this one left. With
            // steps of 0.1 and 0.2 seconds and a `dt` of 0.15, the second starts now and advances
            // by 0.05.
            startStep(run.node, current_ + 1);
        }
        return dt;
    }

private:
    void startStep(Node& node, std::size_t index) {
        current_ = index;
        if (index < steps_.size()) steps_[index]->start(node);
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Together : public ActionStep {
public:
    explicit Together(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override {
        // A repeat may start the group again, so the list is rebuilt from every step.
        unfinished_.clear();
        for (const auto& step : steps_) {
            step->start(node);
            unfinished_.push_back(step.get());
        }
    }

    std::optional<float> advance(const Run& run, float dt) override {
        float leastLeft = dt;
        for (auto& step : unfinished_) {
            const auto left = step->advance(run, dt);
            if (run.stopped) return std::nullopt;
            if (!left) continue;
            // The step that ends last has the least time left. Steps of 0.2 and 0.5 seconds under
            // a `dt` of 0.6 leave 0.4 and 0.1, and the group passes on 0.1.
            leastLeft = std::min(leastLeft, *left);
            // Only marked here, because erasing would upset the loop; the marked ones go after it.
            step = nullptr;
        }
        std::erase(unfinished_, nullptr);
        return unfinished_.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<Action> steps_;
    std::vector<ActionStep*> unfinished_;
};

class Forever : public ActionStep {
public:
    explicit Forever(Action step) : step_(std::move(step)) {}

    void start(Node& node) override { step_->start(node); }

    // A frame longer than a whole round drops the rest of its time instead of replaying every round.
    std::optional<float> advance(const Run& run, float dt) override {
        // Two rounds are enough to end the current one and carry its rest into the next: a 1
        // second step at 0.9 with a `dt` of 0.3 passes 0.2 on. The limit also keeps a step that
        // takes no time from looping endlessly.
        for (int round = 0; round < 2; ++round) {
            const auto left = step_->advance(run, dt);
            if (!left || run.stopped) break;
            dt = *left;
            step_->start(run.node);
        }
        return std::nullopt;
    }

private:
    Action step_;
};

} // namespace

float ease::linear(float t) { return t; }
float ease::sineInOut(float t) { return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2; }

Action moveTo(float duration, Vec2 target) {
    return tween(duration, [=](Node& node) {
        return [&node, from = node.getPosition(), target](float t) {
            node.setPosition({std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)});
        };
    });
}

Action moveBy(float duration, Vec2 offset, Easing easing) {
    const auto begin = [=](Node& node) {
        return [&node, offset, origin = node.getPosition(), last = node.getPosition()](float t) mutable {
            // Whatever moved the node since the last call shifts the origin too. With an offset of
            // 100 and t = 0.5 the node is set to 50; if something else pushes it to 60, the origin
            // becomes 10 and the move ends at 110.
            origin += node.getPosition() - last;
            last = origin + offset * t;
            node.setPosition(last);
        };
    };
    return tween(duration, begin, easing);
}

Action scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

Action scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) {
        return [=, &node, fromX = node.getScaleX(), fromY = node.getScaleY()](float t) {
            node.setScale(std::lerp(fromX, scaleX, t), std::lerp(fromY, scaleY, t));
        };
    });
}

Action rotateTo(float duration, float degrees) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.getRotation()](float t) { node.setRotation(std::lerp(from, degrees, t)); };
    });
}

Action rotateBy(float duration, float degrees) {
    return tween(duration, [=](Node& node) {
        // Whole turns are dropped, so that an endless spin keeps its precision.
        const float from = std::fmod(node.getRotation(), 360.0f);
        return [=, &node](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float duration, int opacity) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float t) {
            // The difference is rounded, not the sum: from 255 to 0 at t = 0.5 it is -127.5, which
            // rounds away from zero to -128 and gives 127.
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * t)));
        };
    });
}

Action fadeIn(float duration) { return fadeTo(duration, kOpaque); }
Action fadeOut(float duration) { return fadeTo(duration, 0); }

Action delay(float duration) {
    // A tween whose setter does nothing, so waiting shares the timing and the leftover of the
    // other steps.
    return tween(duration, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Action hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

// Steps that follow it in a sequence do not run, since removing the node stops the action.
Action removeSelf() { return std::make_unique<Instant>(&Node::removeFromParent); }

Action sequence(std::vector<Action> steps) { return std::make_unique<Sequence>(std::move(steps)); }
Action together(std::vector<Action> steps) { return std::make_unique<Together>(std::move(steps)); }
Action repeatForever(Action step) { return std::make_unique<Forever>(std::move(step)); }

} // namespace tunorra
