#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Scheduler.h"

namespace tunorra {

class Node;

// One part of a timeline. Actions.h has the functions that make them.
class ActionStep {
public:
    struct Run {
        Node& node;
        // Set as soon as a callback stops the action or removes the node; nothing more may then happen.
        const bool& stopped;
    };

    virtual ~ActionStep() = default;
    // Called before each run, at the moment the step's turn comes.
    virtual void start(Node& node) = 0;
    // Gives the part of `dt` that is left over once the step has finished, and nothing until then.
    virtual std::optional<float> advance(const Run& run, float dt) = 0;
};

using Action = std::unique_ptr<ActionStep>;

// The actions that run on one node.
class RunningActions {
public:
    RunningActions() = default;
    RunningActions(const RunningActions&) = delete;
    RunningActions& operator=(const RunningActions&) = delete;
    ~RunningActions() { stopAll(); }

    void add(Node& node, Action action);
    void stopAll();
    void setPaused(bool paused);

private:
    std::vector<std::shared_ptr<Task>> tasks_;
    bool paused_ = true;
};

} // namespace tunorra
