/*
 * Takes a rewarded video from request to result. If none is loaded, a wait layer opens and a
 * request goes out, and the load callback and the layer's time-out then compete to end that wait.
 * A show ends through the viewed callback, the canceled callback or the watchdog. A time-out and
 * each of these endings leave Earned or Failed in GameData, and an ended show also asks for the
 * next video.
 */
#include "platform/AdRewardHandler.h"

#include "app/MusicCtrl.h"
#include "app/ui/ProgressTouchLayers.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "engine/scene/Director.h"
#include "platform/AdFullHandler.h"
#include "platform/AdvertisingCtrl.h"
#include "platform/EquipmentCtrl.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

constexpr int kWaitSeconds = 5;

// Closing the layer and emptying the load slot belong together: a load callback left behind would
// start a show after its wait was over.
void endWait() {
    ProgressTouchLayers::close();
    AdvertisingCtrl::getInstance().setRewardedAdLoadedCallback({});
}

void beginWait(std::function<void()> afterTimeOut) {
    // An earlier request's time-out must not fail this one.
    endWait();
    // The load slot is emptied on time-out, so a video that loads late is not shown to a player
    // who was already told there is none.
    ProgressTouchLayers::open(kWaitSeconds, [afterTimeOut = std::move(afterTimeOut)] {
        gameData().setRewordAdsCallBackTag(RewardResult::Failed);
        AdvertisingCtrl::getInstance().setRewardedAdLoadedCallback({});
        postMessage(MessageCode::NoVideo);
        runCallback(afterTimeOut);
    });
}

void endShow(RewardResult result) {
    auto& data = gameData();
    data.setRewordAdsCallBackTag(result);
    MusicCtrl::getInstance().setBgMusicVolume(1);
    data.setCurIsShowAds(false);
}

} // namespace

void AdRewardHandler::showVideo(AdPlacement placement, std::string_view showText) {
    placement_ = std::move(placement);
    auto& ads = AdvertisingCtrl::getInstance();
    if (ads.getRewardedAdsLoaded()) {
        endWait();
        showAvailableVideo(showText);
        return;
    }
    // Must come before the load callback is set, because beginWait empties that slot.
    beginWait([this] { placement_.track("ads_request_fail"); });
    ads.setRewardedAdLoadedCallback([this] { onVideoAdsLoaded(); });
    ads.requestRewardedAds();
    placement_.track("ads_request");
}

// Opens the same wait without asking for a video; the load slot stays empty, so this wait runs
// into its time-out unless a newer request replaces it.
void AdRewardHandler::refuseVideo() { beginWait({}); }

void AdRewardHandler::onVideoAdsLoaded() {
    // When the layer has left with its scene, nobody is there to collect the reward.
    if (!runningScene()->getChildByName(ProgressTouchLayers::kName)) return;
    endWait();
    showAvailableVideo("delokbing");
}

void AdRewardHandler::showAvailableVideo(std::string_view showText) {
    auto& ads = AdvertisingCtrl::getInstance();
    auto& data = gameData();
    // The load callback arrives here without having asked whether a video is ready, so it is
    // checked again.
    if (!ads.getRewardedAdsLoaded()) {
        data.setRewordAdsCallBackTag(RewardResult::Failed);
        cleanVideoCallbacks();
        return;
    }
    ads.setRewardedAdViewedCallback([this] { onViewed(); });
    ads.setRewardedAdCanceledCallback([this] { onCanceled(); });
    data.setCurIsShowAds(true);
    MusicCtrl::getInstance().setBgMusicVolume(0);
    MusicCtrl::getInstance().pauseMusicBg();
    placement_.track("ads_show");
    watchdog_.start([this] { onAbandoned(); });
    ads.showRewardedAds(showText);
}

void AdRewardHandler::cleanVideoCallbacks() { AdvertisingCtrl::getInstance().cleanRewardedCallbacks(); }

void AdRewardHandler::onViewed() {
    // Stopped first, so that a later touch cannot turn the earned reward into a failure.
    watchdog_.stop();
    endShow(RewardResult::Earned);
    auto& data = gameData();
    data.setRewordShowCount(data.getRewordShowCount() + 1);
    // An earned reward also holds back interstitials for the cool-down period.
    AdFullHandler::startCoolDown();
    preloadNextVideo();
    data.setAdvShowCount(data.getAdvShowCount() + 1);
    placement_.track("ads_show_success");
}

void AdRewardHandler::onCanceled() {
    watchdog_.stop();
    endShow(RewardResult::Failed);
    preloadNextVideo();
    EquipmentCtrl::getInstance().debugLog(kVideoLogTag, "set callback false");
}

void AdRewardHandler::onAbandoned() {
    // The Java side may still answer this show, and a later request would take its answer for its own.
    auto& ads = AdvertisingCtrl::getInstance();
    ads.setRewardedAdViewedCallback({});
    ads.setRewardedAdCanceledCallback({});
    onCanceled();
}

void AdRewardHandler::preloadNextVideo() {
    placement_.track("ads_request");
    AdvertisingCtrl::getInstance().requestRewardedAds();
}

} // namespace tunorra
