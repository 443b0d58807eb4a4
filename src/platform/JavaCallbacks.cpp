/*
 * Brings each event from the Java side over to the engine's thread. A callback packs its arguments
 * into a task for runOnEngineThread, and the advertisement objects and the game data are touched
 * only inside that task. Events that carry nothing, or just a fixed value, share handOver; the two
 * that carry texts build their own tasks, which end in gameData().
 */
#include "platform/JavaCallbacks.h"

#include "data/GameData.h"
#include "engine/core/EngineThread.h"
#include "platform/AdFullHandler.h"
#include "platform/AdvertisingCtrl.h"

namespace tunorra::fromJava {
namespace {

// The singleton too is reached only on the engine's thread, because its first use builds it.
template <class Receiver, class... Parameters, class... Args>
void handOver(void (Receiver::*method)(Parameters...), Args... args) {
    // The capture by copy keeps the arguments alive until the task runs, after the caller has
    // returned. A literal such as "Not_Load" is held as a pointer, which stays valid for the whole
    // run.
    runOnEngineThread([=] { (Receiver::getInstance().*method)(args...); });
}

} // namespace

void onGetNetCode(std::string netCode) {
    runOnEngineThread([netCode = std::move(netCode)] { gameData().setNetCode(netCode); });
}

void onBannerShow() { handOver(&AdvertisingCtrl::setIsBannerShow, true); }
void onBannerHide() { handOver(&AdvertisingCtrl::setIsBannerShow, false); }

void onInterstitialSuccess() { handOver(&AdFullHandler::onInterstitialSuccess); }
void onInterstitialFild() { handOver(&AdFullHandler::onInterstitialFild, "Not_Load"); }
void onInterstitialShowSuccess() { handOver(&AdFullHandler::onInterstitialShowSuccess); }
void onInterstitialShowFild() { handOver(&AdFullHandler::onInterstitialShowFild, "Not_Show"); }
void onInterstitialClosed() { handOver(&AdvertisingCtrl::onFullAdClosed); }
void onInterstitialClickClosed() { handOver(&AdvertisingCtrl::onFullAdClickClose); }

void onRewardedAdLoadedFinish() { handOver(&AdvertisingCtrl::onRewardedAdLoaded); }
void onRewardedAdViewed() { handOver(&AdvertisingCtrl::onRewardedViewed); }
void onRewardedAdCanceled() { handOver(&AdvertisingCtrl::onRewardedCanceled); }

void onimpressionDataFinish(const std::string& first, const std::string& second, const std::string& third,
                            const std::string& countryCode, double revenue) {
    // The texts come in as references, yet [=] copies the strings themselves, so the task does not
    // lean on the caller's temporaries.
    runOnEngineThread([=] { gameData().updataADLvInfo(first, second, third, countryCode, revenue); });
}

} // namespace tunorra::fromJava
