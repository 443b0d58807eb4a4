#pragma once

#include "desktop/Options.h"

namespace tunorra {

// Plays until the window is closed or the process is asked to end, and leaves everything saved.
// Throws std::runtime_error, with a message for the player, when the game cannot start.
void runGame(const Options& options);

} // namespace tunorra
