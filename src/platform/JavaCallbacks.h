#pragma once

#include <string>

// What the Java side tells the game, named as its native methods. Any thread may call these: the work is
// done on the engine's thread at the start of the next frame, also while the game is in the background.
namespace tunorra::fromJava {

void onGetNetCode(std::string netCode);

void onBannerShow();
void onBannerHide();

// An interstitial has loaded, or has failed to.
void onInterstitialSuccess();
void onInterstitialFild();
// It has appeared, or has failed to.
void onInterstitialShowSuccess();
void onInterstitialShowFild();
// One of these two ends every show, also a failed one. The second is the close button.
void onInterstitialClosed();
void onInterstitialClickClosed();

void onRewardedAdLoadedFinish();
// Exactly one of these two ends every video.
void onRewardedAdViewed();
void onRewardedAdCanceled();

// The first three texts describe the advertisement that earned the revenue.
void onimpressionDataFinish(const std::string& first, const std::string& second, const std::string& third,
                            const std::string& countryCode, double revenue);

} // namespace tunorra::fromJava
