/*
 * Forwards advertisement calls by method name to one Java class and turns its answers into
 * callbacks. An answer empties its slot before running what was in it, so a callback runs at most
 * once for each time it is set, and a repeated answer finds nothing.
 */
#include "platform/AdvertisingCtrl.h"

#include "engine/services/Java.h"
#include "platform/AdFullHandler.h"
#include "platform/EquipmentCtrl.h"
#include "platform/JavaClasses.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

using javaClass::kEquipment;

// The slot is emptied first, so that the callback may ask for the next advertisement.
void fire(AdvertisingCtrl::Callback& slot) { runCallback(std::exchange(slot, {})); }

} // namespace

void AdvertisingCtrl::initAdvertising(bool testMode) { callJava(kEquipment, "initAdvertising", testMode); }
void AdvertisingCtrl::openAdDebug() { callJava(kEquipment, "openAdDebug"); }

void AdvertisingCtrl::requestRewardedAds() { callJava(kEquipment, "requestRewardedAds"); }
bool AdvertisingCtrl::getRewardedAdsLoaded() const { return callJava<bool>(kEquipment, "getRewardedAdsLoaded"); }
void AdvertisingCtrl::showRewardedAds(std::string_view showText) { callJava(kEquipment, "showRewardedAds", showText); }

void AdvertisingCtrl::requestFullAds() { callJava(kEquipment, "requestFullAds"); }
bool AdvertisingCtrl::getFullAdsLoaded() const { return callJava<bool>(kEquipment, "getFullAdsLoaded"); }
void AdvertisingCtrl::showFullAds() { callJava(kEquipment, "showFullAds"); }

void AdvertisingCtrl::setBannerVisible(bool visible) {
    // Records what was asked for, not what the Java side managed to show; setIsBannerShow changes
    // the flag without a call to Java.
    bannerShown_ = visible;
    callJava(kEquipment, "setBannerVisible", visible);
}

void AdvertisingCtrl::cleanRewardedCallbacks() {
    // An answer that arrives after this finds an empty slot.
    fullAdClosed_ = rewardedLoaded_ = rewardedViewed_ = rewardedCanceled_ = nullptr;
}

void AdvertisingCtrl::onFullAdClosed() { fire(fullAdClosed_); }

// Unlike onFullAdClosed, this starts the cool-down itself, and does so before the callback lets
// the game go on.
void AdvertisingCtrl::onFullAdClickClose() {
    AdFullHandler::startCoolDown();
    EquipmentCtrl::getInstance().debugLog(kInterstitialLogTag, "-----setAdiCdTime");
    fire(fullAdClosed_);
}

void AdvertisingCtrl::onRewardedAdLoaded() { fire(rewardedLoaded_); }

void AdvertisingCtrl::onRewardedViewed() {
    auto& device = EquipmentCtrl::getInstance();
    device.debugLog(kVideoLogTag, "play callback start");
    // Has to be tested before fire, which empties the slot.
    if (rewardedViewed_) device.debugLog(kVideoLogTag, "paly  callback ok");
    fire(rewardedViewed_);
}

void AdvertisingCtrl::onRewardedCanceled() { fire(rewardedCanceled_); }

} // namespace tunorra
