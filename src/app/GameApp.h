#pragma once

#include "engine/scene/Application.h"

namespace tunorra {

// Starts the game, and silences it while it is in the background.
class GameApp : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace tunorra
