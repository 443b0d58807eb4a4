#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace tunorra {

// The way out of a show that the Java side never answers. Time alone cannot tell that from a long advertisement,
// but a touch can: it reaches the game only when nothing covers it.
class AdWatchdog {
public:
    // `giveUp` runs at the first touch after a few seconds. The touch goes on to whatever it was meant for.
    void start(std::function<void()> giveUp);
    void stop();

private:
    void listen(const std::function<void()>& giveUp);

    Timers timers_;
    Weak<Node> listener_;
};

} // namespace tunorra
