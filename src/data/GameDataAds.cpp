/*
 * Gates advertisements by VIP state, cooldown and show counts before handing them to the platform
 * handlers. A full-screen request either runs the caller's continuation at once or passes it to
 * AdFullHandler. A rewarded request leaves its outcome in rewordAdsCallBackTag_, while a named
 * mask in the running scene marks it as open.
 */
#include "app/ZOrder.h"
#include "app/ui/Factory.h"
#include "data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "platform/AdFullHandler.h"
#include "platform/AdRewardHandler.h"
#include "platform/AdvertisingCtrl.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

constexpr std::string_view kMaskName = "mAdsMask";
constexpr float kMaskSeconds = 5.1f;

} // namespace

void GameData::showFullAds(std::function<void()> continuation, const std::string& placement, int trackA, int trackB) {
    if (isOpenVip_ || adiCdTime_ > 0 || getAdiShowCount() >= getMaxShowAdiCount()) {
        runCallback(std::move(continuation));
    } else if (AdvertisingCtrl::getInstance().getFullAdsLoaded()) {
        AdFullHandler::getInstance().showFull({placement, trackA, trackB}, std::move(continuation));
        // Counted at the hand-over, not when the advertisement closes; getIsCanFullAds reads this
        // count.
        setFullShowCount(getFullShowCount() + 1);
        trck_event_bool("adi_isready", "value", true);
    } else {
        trck_event_bool("adi_isready", "value", false);
        curIsShowAds_ = false;
        // Asks for an advertisement without the continuation, which runs below without waiting for
        // it.
        AdFullHandler::getInstance().requestFull({placement, trackA, trackB});
        runCallback(std::move(continuation));
    }
}

void GameData::clearFullAdsCallBack() { AdFullHandler::getInstance().cleanFullCallbacks(); }

// Counts 2, 4 and 6 pass, 1 and 3 do not. The lower bound is needed because 0 is even too.
bool GameData::getIsCanFullAds() const { return getFullShowCount() >= 2 && getFullShowCount() % 2 == 0; }

void GameData::setBannerAdsVisible(bool show, SHOW_PAGE_ID) {
    // Shows and hides are counted, so two shows and one hide leave the banner up. A surplus hide
    // stops at 0 and cannot cancel a later show.
    if (!isOpenVip_) bannerVisCount_ = std::max(0, bannerVisCount_ + (show ? 1 : -1));
    AdvertisingCtrl::getInstance().setBannerVisible(!isOpenVip_ && bannerVisCount_ > 0);
}

// A request is open for as long as its mask is in the running scene. With no flag beside the mask, there is
// nothing that a change of scene could leave set, or that an old mask could clear.
bool GameData::createRewordLayer() {
    if (runningScene()->getChildByName(kMaskName)) return false;
    CSprite* mask = runningScene()->addChild(CreateCbSprite(kBlackFill, {}), zorder::kAdsMask);
    mask->setName(kMaskName);
    mask->setContentSize(winSize());
    mask->setPosition(winSize().centre());
    mask->setOpacity(0);
    // The mask removes itself, so a request that gets no answer stops blocking the next one after
    // 5.1 seconds.
    mask->run(sequence(delay(kMaskSeconds), removeSelf()));
    return true;
}

void GameData::showRewordAds(const std::string& placement, RewardKind kind, int trackingNumber,
                             const std::string& showText) {
    if (isOpenVip_) {
        rewordAdsCallBackTag_ = RewardResult::Earned;
        return;
    }
    // Set before the handler is called, so that a result written during the call is not
    // overwritten.
    rewordAdsCallBackTag_ = RewardResult::Pending;
    auto& handler = AdRewardHandler::getInstance();
    if (getAdvShowCount() < getMaxShowAdvCount()) {
        handler.showVideo({placement, static_cast<int>(kind), trackingNumber}, showText);
    } else {
        handler.refuseVideo();
    }
}

void GameData::removeRewordLayer() {
    // This drops an Earned result as well, so read the tag before calling.
    rewordAdsCallBackTag_ = RewardResult::Pending;
    if (Scene* scene = runningScene()) scene->removeChildByName(kMaskName);
}

} // namespace tunorra
