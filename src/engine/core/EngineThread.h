#pragma once

#include <functional>

namespace tunorra {

// Hands work from any thread to the engine's. It runs in order at the start of the next frame, also
// while the game is in the background.
void runOnEngineThread(std::function<void()> work);

// The director's side: runs what has been handed over so far.
void runHandedOverWork();

} // namespace tunorra
