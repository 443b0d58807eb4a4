#include "platform/AdFullHandler.h"

#include "data/GameData.h"
#include "platform/AdvertisingCtrl.h"
#include "platform/EquipmentCtrl.h"

namespace tunorra {
namespace {

constexpr float kCoolDownSeconds = 15;
constexpr float kGiveUpSeconds = 0.1f;

} // namespace

void AdFullHandler::startCoolDown() { gameData().setAdiCdTime(kCoolDownSeconds); }

void AdFullHandler::showFull(AdPlacement placement, std::function<void()> continuation) {
    continuation_ = std::move(continuation);
    placement_ = std::move(placement);
    if (AdvertisingCtrl::getInstance().getFullAdsLoaded()) {
        showAvailableFull();
    } else {
        timers_.once("giveUp", kGiveUpSeconds, [this] { onCallAdsCanceld(); });
    }
}

void AdFullHandler::showAvailableFull() {
    // An earlier show's give-up would let the game go on under this interstitial.
    timers_.cancelAll();
    auto& ads = AdvertisingCtrl::getInstance();
    ads.setFullAdClosedCallback([this] { afterCallAdsCanceld(); });
    watchdog_.start([this] { onCallAdsCanceld(); });
    ads.showFullAds();
}

void AdFullHandler::onCallAdsCanceld() {
    startCoolDown();
    afterCallAdsCanceld();
}

void AdFullHandler::afterCallAdsCanceld() {
    const auto continuation = continuation_;
    if (!continuation) return;
    // Cleaned first: the continuation may open a screen that shows an interstitial of its own.
    cleanFullCallbacks();
    continuation();
}

void AdFullHandler::cleanFullCallbacks() {
    EquipmentCtrl::getInstance().debugLog(kInterstitialLogTag, "-----cleanFullCallbacks");
    continuation_ = nullptr;
    watchdog_.stop();
    timers_.cancelAll();
    AdvertisingCtrl::getInstance().setFullAdClosedCallback({});
}

void AdFullHandler::requestFull(AdPlacement placement) {
    placement_ = std::move(placement);
    placement_.track("ads_request");
    AdvertisingCtrl::getInstance().requestFullAds();
}

void AdFullHandler::onInterstitialSuccess() { placement_.track("ads_request_success"); }

void AdFullHandler::onInterstitialFild(const char* reason) { placement_.track("ads_request_fail", reason); }

void AdFullHandler::onInterstitialShowSuccess() {
    placement_.track("ads_show_success");
    auto& data = gameData();
    data.setAdiShowCount(data.getAdiShowCount() + 1);
}

void AdFullHandler::onInterstitialShowFild(const char* reason) {
    EquipmentCtrl::getInstance().debugLog(kInterstitialLogTag, "-----onInterstitialShowFild");
    // The reports tell a failed show from a good one by its value, not by its name.
    placement_.track("ads_show_success", reason);
}

} // namespace tunorra
