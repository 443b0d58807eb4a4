#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tunorra {

// Thirty frames of 1/60 s must reach half a second in spite of rounding.
inline constexpr double kRoundingSlack = 1e-6;

// Something that advances with the frames: a running action or a timer.
class Task {
public:
    virtual ~Task() = default;
    virtual void tick(float dt) = 0;

    bool ended = false;
    bool paused = false;
    // Started during this frame. The frame's time passed before that, so none of it counts: this is what
    // keeps the tiles level with a song that starts at the same moment.
    bool fresh = true;
};

class Scheduler {
public:
    enum class Phase { Actions, Timers };

    void add(Phase phase, std::shared_ptr<Task> task);
    // Runs the actions, then the timers, each in the order of starting.
    void tick(float dt);

private:
    std::vector<std::shared_ptr<Task>> actions_;
    std::vector<std::shared_ptr<Task>> timers_;
};

Scheduler& scheduler();

// Takes the seconds since the last call, or nothing.
class TimerCallback : public std::function<void(float)> {
public:
    template <class F>
    TimerCallback(F callback) {
        if constexpr (std::is_invocable_v<F, float>) {
            function::operator=(std::move(callback));
        } else {
            function::operator=([callback = std::move(callback)](float) mutable { callback(); });
        }
    }
};

// One owner's timers, which end with it. A timer is known by its key: scheduling a key again leaves one
// timer, which keeps the time it has already counted.
class Timers {
public:
    explicit Timers(bool paused = false) : paused_(paused) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    void everyFrame(std::string_view key, TimerCallback callback) { every(key, 0, std::move(callback)); }
    // At most one call a frame, however long the frame.
    void every(std::string_view key, float interval, TimerCallback callback);
    void once(std::string_view key, float delay, TimerCallback callback);
    void cancel(std::string_view key);
    void cancelAll();
    bool isScheduled(std::string_view key) const { return find(key) != nullptr; }
    void setPaused(bool paused);

private:
    class Timer;

    Timer* find(std::string_view key) const;
    void add(std::string_view key, float interval, bool repeats, TimerCallback callback);

    std::vector<std::shared_ptr<Timer>> timers_;
    bool paused_;
};

} // namespace tunorra
