#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "platform/AdPlacement.h"
#include "platform/AdWatchdog.h"

namespace tunorra {

// Carries out one rewarded-video request. The outcome reaches the screen as GameData's rewarded-video result.
class AdRewardHandler {
public:
    static AdRewardHandler& getInstance() { return singleton<AdRewardHandler>(); }

    // Shows a loaded video at once, or waits a few seconds for one. The placement's first number is the
    // kind of the reward.
    void showVideo(AdPlacement placement, std::string_view showText);
    // To the player this is a video that never loads.
    void refuseVideo();

private:
    void onVideoAdsLoaded();
    void showAvailableVideo(std::string_view showText);
    static void cleanVideoCallbacks();
    void onViewed();
    void onCanceled();
    // The watchdog's way out of a show that was never answered.
    void onAbandoned();
    void preloadNextVideo();

    AdPlacement placement_;
    AdWatchdog watchdog_;
};

} // namespace tunorra
