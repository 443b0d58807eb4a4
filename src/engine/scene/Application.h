#pragma once

namespace tunorra {

// What the engine tells the game about the life of the process.
class Application {
public:
    virtual ~Application() = default;
    // The drawing surface exists. False ends the process.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

// Defined by the game, and called once by whoever loads the library. It gives the director its Application.
void initializeLibrary();

} // namespace tunorra
