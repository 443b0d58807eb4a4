/*
 * Plays the Java side of the advertisements by registering scripts for the calls the game makes.
 * Each script reads the public fields when it is called, so a test can change the outcome between
 * shows. A show is counted first, then answered through the same callbacks that Java would use.
 */
#include "support/ScriptedAds.h"

#include "platform/JavaCallbacks.h"

namespace tunorra::test {

ScriptedAds::ScriptedAds(ScriptedJava& java) : java_(java) {
    script("getRewardedAdsLoaded", [this](const JavaCall&) { return videoLoaded; });
    script("getFullAdsLoaded", [this](const JavaCall&) { return interstitialLoaded; });
    script("showRewardedAds", [this](const JavaCall&) { return showVideo(); });
    script("showFullAds", [this](const JavaCall&) { return showInterstitial(); });
    script("setBannerVisible", [this](const JavaCall& call) {
        bannerVisible = std::get<bool>(call.arguments.at(0));
        return JavaValue();
    });
}

// The scene outlives this object, and gives up its banner as it goes.
ScriptedAds::~ScriptedAds() {
    // The scripts capture this object, so none may stay behind once it is gone.
    for (const auto& method : scripted_) java_.scripts.erase(method);
}

void ScriptedAds::script(const std::string& method, ScriptedJava::Script answer) {
    java_.scripts[method] = std::move(answer);
    scripted_.push_back(method);
}

void ScriptedAds::loadVideo() {
    // Set before the callback, so a game that asks in response is told yes.
    videoLoaded = true;
    fromJava::onRewardedAdLoadedFinish();
}

JavaValue ScriptedAds::showVideo() {
    ++videosShown;
    if (nextVideo == Video::Watched) fromJava::onRewardedAdViewed();
    if (nextVideo == Video::Cancelled) fromJava::onRewardedAdCanceled();
    return {};
}

JavaValue ScriptedAds::showInterstitial() {
    ++interstitialsShown;
    // Success is reported even for an unanswered show; only the closing is then left out.
    fromJava::onInterstitialShowSuccess();
    if (nextInterstitial == Interstitial::ClosedByButton) fromJava::onInterstitialClickClosed();
    if (nextInterstitial == Interstitial::ClosedOtherwise) fromJava::onInterstitialClosed();
    return {};
}

} // namespace tunorra::test
