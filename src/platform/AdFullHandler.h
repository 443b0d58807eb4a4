#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "platform/AdPlacement.h"
#include "platform/AdWatchdog.h"

namespace tunorra {

// Shows the interstitials that GameData has let through, and sees to it that the game goes on afterwards.
class AdFullHandler {
public:
    static AdFullHandler& getInstance() { return singleton<AdFullHandler>(); }
    // No interstitial is shown for a while.
    static void startCoolDown();

    // The continuation runs once: when the interstitial has closed, or shortly when there is none to show.
    // It replaces that of a show which is still pending.
    void showFull(AdPlacement placement, std::function<void()> continuation);
    void requestFull(AdPlacement placement);
    // Drops the pending continuation without running it.
    void cleanFullCallbacks();

    void onInterstitialSuccess();
    void onInterstitialFild(const char* reason);
    void onInterstitialShowSuccess();
    void onInterstitialShowFild(const char* reason);

private:
    void showAvailableFull();
    void onCallAdsCanceld();
    void afterCallAdsCanceld();

    AdPlacement placement_;
    AdWatchdog watchdog_;
    std::function<void()> continuation_;
    Timers timers_;
};

} // namespace tunorra
