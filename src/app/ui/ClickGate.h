#pragma once

#include "engine/core/Scheduler.h"

namespace tunorra {

// Keeps a double tap from counting twice: `if (!gate_.pass()) return;`
class ClickGate {
public:
    // True when the gate was open. It then stays shut for a quarter of a second.
    bool pass() {
        if (timers_.isScheduled(kShut)) return false;
        timers_.once(kShut, 0.25f, [] {});
        return true;
    }
    void open() { timers_.cancel(kShut); }

private:
    static constexpr std::string_view kShut = "shut";

    Timers timers_;
};

} // namespace tunorra
