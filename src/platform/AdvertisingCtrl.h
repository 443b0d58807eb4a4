#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace tunorra {

inline constexpr std::string_view kInterstitialLogTag = "HelloAL";
inline constexpr std::string_view kVideoLogTag = "HelloAL_Reword";

// Passes advertisement requests to the Java side, and holds the one-shot callbacks that its answers fire.
// Screens ask GameData for an advertisement, which applies the game's rules first.
class AdvertisingCtrl {
public:
    using Callback = std::function<void()>;

    static AdvertisingCtrl& getInstance() { return singleton<AdvertisingCtrl>(); }

    void initAdvertising(bool testMode);
    void openAdDebug();

    void requestRewardedAds();
    bool getRewardedAdsLoaded() const;
    void showRewardedAds(std::string_view showText);

    void requestFullAds();
    bool getFullAdsLoaded() const;
    void showFullAds();

    void setBannerVisible(bool visible);
    bool getIsBannerShowIdel() const { return bannerShown_; }
    void setIsBannerShow(bool shown) { bannerShown_ = shown; }

    void setFullAdClosedCallback(Callback callback) { fullAdClosed_ = std::move(callback); }
    void setRewardedAdLoadedCallback(Callback callback) { rewardedLoaded_ = std::move(callback); }
    void setRewardedAdViewedCallback(Callback callback) { rewardedViewed_ = std::move(callback); }
    void setRewardedAdCanceledCallback(Callback callback) { rewardedCanceled_ = std::move(callback); }
    // Empties all four slots, the interstitial's too.
    void cleanRewardedCallbacks();

    // The Java side's answers, on the engine's thread.
    void onFullAdClosed();
    void onFullAdClickClose();
    void onRewardedAdLoaded();
    void onRewardedViewed();
    void onRewardedCanceled();

private:
    Callback fullAdClosed_;
    Callback rewardedLoaded_;
    Callback rewardedViewed_;
    Callback rewardedCanceled_;
    bool bannerShown_ = false;
};

} // namespace tunorra
