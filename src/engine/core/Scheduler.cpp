/*
 * Advances running tasks once a frame and gives each owner a set of keyed timers. The owner's
 * Timers and the scheduler both hold a timer, so cancelling merely marks it ended; the scheduler
 * skips it from then on and drops it when the frame closes. A callback may therefore start,
 * replace or cancel timers while the lists are being walked.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"

namespace tunorra {
namespace {

void tickAll(const std::vector<std::shared_ptr<Task>>& tasks, float dt) {
    // By index and up to a fixed end, since a task may start others.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // The reference is to the task, not to its slot, so it stays good when a callback's add()
        // reallocates the list.
        Task& task = *tasks[i];
        if (!task.ended && !task.paused) task.tick(task.fresh ? 0 : dt);
    }
}

void closeFrame(std::vector<std::shared_ptr<Task>>& tasks) {
    // Destroyed only once the list is whole again: a task's callback may hold the last handle of a node.
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : tasks) {
        // A task that is paused now becomes fresh again, so the frame in which it resumes adds no
        // time to it.
        task->fresh = task->paused;
        if (task->ended) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

} // namespace

void Scheduler::add(Phase phase, std::shared_ptr<Task> task) {
    (phase == Phase::Actions ? actions_ : timers_).push_back(std::move(task));
}

void Scheduler::tick(float dt) {
    tickAll(actions_, dt);
    tickAll(timers_, dt);
    closeFrame(actions_);
    closeFrame(timers_);
}

Scheduler& scheduler() { return singleton<Scheduler>(); }

class Timers::Timer : public Task {
public:
    Timer(std::string_view key, float interval, bool repeats, TimerCallback callback)
        : key(key), interval_(interval), repeats_(repeats), callback_(std::move(callback)) {}

    // Taking over `fresh` as well lets a replacement made before this frame's timers run still
    // count the frame.
    void takeOverFrom(Timer& earlier) {
        earlier.ended = true;
        fresh = earlier.fresh;
        phase_ = earlier.phase_;
        sinceCall_ = earlier.sinceCall_;
    }

    void tick(float dt) override {
        if (fresh) return;
        phase_ += dt;
        sinceCall_ += dt;
        if (phase_ + kRoundingSlack < interval_) return;
        // Time beyond the interval is kept, but whole missed intervals are dropped: with an
        // interval of 0.5 and a phase of 1.2, one call is made and 0.2 remains. The bound of 0 is
        // for a phase that got here by the slack.
        phase_ = interval_ > 0 ? std::fmod(std::max(0.0, phase_ - interval_), interval_) : 0;
        // Set before the call, so that the callback of a one-shot timer can schedule its own key
        // afresh.
        ended = !repeats_;
        callback_(std::exchange(sinceCall_, 0.0f));
    }

    const std::string key;

private:
    double interval_;
    bool repeats_;
    TimerCallback callback_;
    double phase_ = 0;
    float sinceCall_ = 0;
};

void Timers::every(std::string_view key, float interval, TimerCallback callback) {
    add(key, interval, true, std::move(callback));
}

void Timers::once(std::string_view key, float delay, TimerCallback callback) {
    add(key, delay, false, std::move(callback));
}

void Timers::cancel(std::string_view key) {
    if (Timer* timer = find(key)) timer->ended = true;
}

void Timers::cancelAll() {
    for (const auto& timer : std::exchange(timers_, {})) timer->ended = true;
}

void Timers::setPaused(bool paused) {
    paused_ = paused;
    for (const auto& timer : timers_) timer->paused = paused;
}

Timers::Timer* Timers::find(std::string_view key) const {
    const auto found = std::ranges::find_if(timers_, [key](const auto& t) { return !t->ended && t->key == key; });
    return found != timers_.end() ? found->get() : nullptr;
}

void Timers::add(std::string_view key, float interval, bool repeats, TimerCallback callback) {
    auto timer = std::make_shared<Timer>(key, interval, repeats, std::move(callback));
    timer->paused = paused_;
    if (Timer* earlier = find(key)) timer->takeOverFrom(*earlier);
    std::erase_if(timers_, [](const auto& t) { return t->ended; });
    timers_.push_back(timer);
    scheduler().add(Scheduler::Phase::Timers, std::move(timer));
}

} // namespace tunorra
