#pragma once

#include <functional>
#include <string>

#include "data/AdTypes.h"
#include "engine/scene/Node.h"

// A screen's side of the three kinds of advertisement.
namespace tunorra {

inline constexpr float kBannerHeight = 150;

// The page wants the banner whenever it is in the scene.
void requestBanner(Node* page, SHOW_PAGE_ID id);
// The strip that the banner lies on, over the page's children so far. There is none in VIP mode.
void createBannerBg(Node* page);

// The wait between interstitials runs down while this scene is shown.
void runInterstitialCoolDown(Node* scene);

struct VideoRequest {
    std::string placement;
    RewardKind kind;
    std::string showText = {};
    float pollInterval = 0.5f;
    // Runs just before the video is asked for, unless the request is refused.
    std::function<void()> onAccepted = {};
    // Polls once more as the owner leaves the scene, so that a video that has just ended is not lost. The
    // callbacks must then cope with a scene that is going away.
    bool collectsOnLeaving = false;
};

// False, and nothing happens, while an earlier request is open. Otherwise one of the two callbacks runs
// later, from a timer of the owner, when the request has been closed.
bool requestRewardedVideo(Node* owner, const VideoRequest& request, std::function<void()> onRewarded,
                          std::function<void()> onFailed = {});

} // namespace tunorra
