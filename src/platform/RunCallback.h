#pragma once

#include <functional>

namespace tunorra {

// Takes a copy, so that the callback may replace or empty the slot that it came from. An empty one is skipped.
template <class Signature, class... Args>
void runCallback(std::function<Signature> callback, Args... args) {
    if (callback) callback(args...);
}

} // namespace tunorra
