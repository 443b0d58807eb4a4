#pragma once

#include "support/Fakes.h"

namespace tunorra::test {

// The advertisement network: `ScriptedAds ads{javaSide};`. Its answers arrive with the next frame. To end a
// show by hand, leave it unanswered and call the functions of platform/JavaCallbacks.h.
class ScriptedAds {
public:
    enum class Video { Watched, Cancelled, Unanswered };
    enum class Interstitial { ClosedByButton, ClosedOtherwise, Unanswered };

    explicit ScriptedAds(ScriptedJava& java);
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;
    ~ScriptedAds();

    // A video becomes ready, and the game is told so.
    void loadVideo();

    // A show does not use up what is loaded.
    bool videoLoaded = true;
    bool interstitialLoaded = false;
    Video nextVideo = Video::Watched;
    Interstitial nextInterstitial = Interstitial::ClosedByButton;

    int videosShown = 0;
    int interstitialsShown = 0;
    bool bannerVisible = false;

private:
    void script(const std::string& method, ScriptedJava::Script answer);
    JavaValue showVideo();
    JavaValue showInterstitial();

    ScriptedJava& java_;
    std::vector<std::string> scripted_;
};

} // namespace tunorra::test
