/*
 * Wraps each action in a task that the scheduler ticks, while the node's list shares the same task
 * so that it can pause or end it.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

namespace tunorra {
namespace {

class ActionTask : public Task {
public:
    ActionTask(Node& node, Action action) : node_(node), action_(std::move(action)) {}

    void tick(float dt) override {
        // Started on the first tick and not in add(), so the action reads the node as it is then.
        if (!std::exchange(started_, true)) action_->start(node_);
        // `ended` goes in by reference, so a stopAll() from inside a callback shows at once as
        // `stopped`.
        if (action_->advance({node_, ended}, dt)) ended = true;
    }

private:
    Node& node_;
    Action action_;
    bool started_ = false;
};

} // namespace

void RunningActions::add(Node& node, Action action) {
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    const auto& task = tasks_.emplace_back(std::make_shared<ActionTask>(node, std::move(action)));
    task->paused = paused_;
    scheduler().add(Scheduler::Phase::Actions, task);
}

void RunningActions::stopAll() {
    for (const auto& task : std::exchange(tasks_, {})) task->ended = true;
}

void RunningActions::setPaused(bool paused) {
    paused_ = paused;
    for (const auto& task : tasks_) task->paused = paused;
}

} // namespace tunorra
