/*
 * Ties advertisements to the life of scene nodes, while the state itself sits in gameData. A
 * banner is wanted for as long as a child node is in the scene, and the interstitial wait is
 * reduced by a frame timer. A rewarded video is followed by a named timer on its owner, which
 * polls one shared result until it is settled and then cancels itself.
 */
#include "app/ui/Advertisements.h"

#include "app/ui/Factory.h"
#include "app/ui/Layout.h"
#include "data/GameData.h"

namespace tunorra {
namespace {

constexpr int kVideoTrackingNumber = 2;
constexpr std::string_view kVideoPoll = "rewarded video";

// Enters and leaves the scene with its page, so that the gateway's count always balances.
class BannerRequest : public Node {
public:
    explicit BannerRequest(SHOW_PAGE_ID page) : page_(page) {}

    void onEnter() override {
        Node::onEnter();
        gameData().setBannerAdsVisible(true, page_);
    }
    void onExit() override {
        gameData().setBannerAdsVisible(false, page_);
        Node::onExit();
    }

private:
    SHOW_PAGE_ID page_;
};

struct LastPoll : Node {
    void onExit() override {
        poll();
        Node::onExit();
    }

    std::function<void()> poll;
};

void pollOnLeaving(Node* owner, const std::function<void()>& poll) {
    auto* last = owner->getChildByName<LastPoll>(kVideoPoll);
    // The node is found again by name, so a later request replaces the poll instead of adding a
    // second one.
    if (!last) last = place(owner, make<LastPoll>(), {.name = kVideoPoll});
    last->poll = [owner, poll] {
        // The timer is cancelled once a request is settled. Without this check, leaving the scene
        // would run the outcome a second time.
        if (owner->timers().isScheduled(kVideoPoll)) poll();
    };
}

} // namespace

void requestBanner(Node* page, SHOW_PAGE_ID id) { page->addChild(make<BannerRequest>(id)); }

void createBannerBg(Node* page) {
    if (gameData().getIsOpenVip()) return;
    place(page, filledRectangle(kNightFill, {winSize().width, kBannerHeight}),
          {.at = inWindow(0.5f, 0), .anchor = anchor::kBottom, .name = "bannerBg"});
}

void runInterstitialCoolDown(Node* scene) {
    scene->timers().everyFrame("interstitial cool-down", [](float dt) {
        // The last step may go just below zero, for example 0.010 - 0.016 = -0.006, after which
        // the value is left alone.
        if (const float left = gameData().getAdiCdTime(); left > 0) gameData().setAdiCdTime(left - dt);
    });
}

bool requestRewardedVideo(Node* owner, const VideoRequest& request, std::function<void()> onRewarded,
                          std::function<void()> onFailed) {
    if (!gameData().createRewordLayer()) return false;
    if (request.onAccepted) request.onAccepted();
    static int latestRequest = 0;
    const auto updataRewardAdsCallBack = [owner, thisRequest = ++latestRequest, onRewarded = std::move(onRewarded),
                                          onFailed = std::move(onFailed)] {
        // There is one result for all, so a request that was never answered must not take a later one's reward.
        const bool isLatest = thisRequest == latestRequest;
        // Suppose request 3 is still polling when request 4 is made: it reads Failed, leaves the
        // layer to request 4 and ends through its own onFailed.
        const RewardResult result = isLatest ? gameData().getRewordAdsCallBackTag() : RewardResult::Failed;
        if (result == RewardResult::Pending) return;
        if (isLatest) gameData().removeRewordLayer();
        // Layer and timer are both cleared before the outcome runs, so the outcome can make a new
        // request without having its timer cancelled here.
        owner->timers().cancel(kVideoPoll);
        if (const auto& outcome = result == RewardResult::Earned ? onRewarded : onFailed) outcome();
    };
    owner->timers().every(kVideoPoll, request.pollInterval, updataRewardAdsCallBack);
    if (request.collectsOnLeaving) pollOnLeaving(owner, updataRewardAdsCallBack);
    gameData().showRewordAds(request.placement, request.kind, kVideoTrackingNumber, request.showText);
    return true;
}

} // namespace tunorra
