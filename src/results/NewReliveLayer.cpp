/*
 * Runs a short-lived revive offer that ends by itself unless the player watches a video. The
 * constructor counts the offer, initView may put an interstitial in front of it, and a per-frame
 * timer then drains leftTime_ and the ring. That timer stands still while ready_ is false and is
 * cancelled once a video is accepted. Running out leads to the dismiss callback, a watched video
 * to revive and the confirm callback.
 */
#include "results/NewReliveLayer.h"

#include <algorithm>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/scene/ProgressTimer.h"
#include "platform/AdvertisingCtrl.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

constexpr auto kPage = "revive";
constexpr int kButtonId = 500;
constexpr int kColumns = 4;
constexpr std::string_view kCountdown = "countdown";

// Over the failed tile, or as near to it as the button can be seen whole: a missed tile has left the window.
Vec2 buttonPosition(float pictureHeight, float shownHeight) {
    // Each column is a quarter of the window: column 1 of a 720 wide window is centred at 1.5 *
    // 720 / 4 = 270. Unless getIsOpenVip() is set, the lower limit rises by the banner's height.
    // std::clamp needs lowest not to exceed highest, so the button must fit between the two.
    const GameData& data = gameData();
    const int column = std::clamp(static_cast<int>(data.getDathCollIndex()), 0, kColumns - 1);
    const float lowest = (data.getIsOpenVip() ? 0 : kBannerHeight) + shownHeight / 2;
    const float highest = winSize().height - topInset() - shownHeight / 2;
    return {(static_cast<float>(column) + 0.5f) * winSize().width / kColumns,
            std::clamp(data.getLastCollPosY() + pictureHeight / 2, lowest, highest)};
}

void trackClick(std::string_view label, std::string_view newPlayerEvent, std::string_view oldPlayerEvent) {
    const bool isNew = gameData().getIsNewGrideGame();
    if (isNew) sendEvent("FIRST", "Relive", label);
    sendEvent(isNew ? newPlayerEvent : oldPlayerEvent);
}

} // namespace

NewReliveLayer::NewReliveLayer(float percent)
    : ModalDialog(SHOW_PAGE_ID::Revive, kMaskOpacity), percentBar_(percent),
      startRecord_(MusicDataCtrl::getInstance().getStartMusic()) {
    if (startRecord_) trackPageShow(kPage, *startRecord_);
    // Counted before initView runs, because tryInterstitial goes by whether this count is even.
    gameData().setCurGameReliveCount(gameData().getCurGameReliveCount() + 1);
    observe(notice::kGameToContinue, [this](const Ref*) { callFullAdsCallBack(); });
}

void NewReliveLayer::initView() {
    // A player who does not want the offer can tap it away.
    TouchListener hurry = TouchListener::blockingEverything();
    // A tap turns 5 seconds into 4, but with less than 1 left it changes nothing. Ending the offer
    // stays with updateProgress.
    hurry.ended = [this](const Touch&) {
        if (leftTime_ >= 1) leftTime_ -= 1;
    };
    mask()->setTouchListener(std::move(hurry));
    tryInterstitial();
    addButton();
    startCountdown();
}

void NewReliveLayer::tryInterstitial() {
    GameData& data = gameData();
    if (data.getCurGameReliveCount() % 2 != 0 || data.getCruGameIsHaveRelive() != 0) return;
    // Cleared before the ad is requested, so that a callback that comes at once is not
    // overwritten, which would leave the countdown standing.
    ready_ = false;
    if (AdvertisingCtrl::getInstance().getFullAdsLoaded() || data.getAdiShowCount() > data.getMaxShowAdiCount()) {
        data.setCruGameIsHaveRelive(1);
    }
    // The handle is weak because the ad may close after the offer has gone; the event is sent
    // either way.
    const auto onClosed = [offer = Weak<NewReliveLayer>(this)] {
        if (offer) offer->ready_ = true;
        sendEvent("NewReliveLayer_FullAds_Cb");
    };
    data.showFullAds(onClosed, kPage, 9, 1);
}

void NewReliveLayer::addButton() {
    CSprite* button = addChild(CreateCbSprite("btn/newreliveBtn.png", [this] { onClickBtn(); }));
    // On a 720 by 1280 layer this gives 190 by 360. Width and height are scaled separately to
    // reach it.
    const Size shown{(width() + 40) / kColumns, (height() + 160) / 4};
    button->setScale(shown.width / button->width(), shown.height / button->height());
    button->setPosition(buttonPosition(button->height(), shown.height));

    // The button is stretched like a tile; what is on it keeps its shape.
    Node* face = place(button, make<Node>(), {.at = centre(button)});
    // Undoes the button's scale, so that distances on the face are in shown units: at a shown
    // height of 360, the icon and the text sit 108 from the centre.
    face->setScale(1 / button->getScaleX(), 1 / button->getScaleY());
    place(face, CreateSprite("layers/frame_baixian.png"));
    const Vec2 toEnd{0, 0.3f * shown.height};
    progressRing_ =
        place(face, make<ProgressTimer>(findSpriteFrame("layers/relivePres.png"), ProgressTimer::Type::RadialReversed),
              {.name = "ring"});
    progressRing_->setPercentage(100);
    place(face, CreateSprite("btnIcon/AdRelive.png"), {.at = toEnd, .scale = 1.2f});
    place(face, languageLabel("relive_key", 60), {.at = -toEnd})->shrinkToWidth(0.9f * shown.width);
}

void NewReliveLayer::startCountdown() {
    // Also called after a video that did not work out. leftTime_ is not reset, so the ring goes on
    // from where it stopped.
    timers().everyFrame(kCountdown, [this](float dt) { updateProgress(dt); });
}

void NewReliveLayer::updateProgress(float dt) {
    if (!ready_) return;
    leftTime_ -= dt;
    progressRing_->setPercentage(leftTime_ * 100 / kTotalTime);
    if (leftTime_ > 0) return;
    // Cancelled first, so that no later frame runs the dismiss callback again. closed_ then turns
    // taps away until the removal action has run.
    timers().cancel(kCountdown);
    playSound(sounds::kCountdownEnd);
    closed_ = true;
    runCallback(dismissCallback_);
    run(removeSelf());
}

void NewReliveLayer::onClickBtn() {
    if (closed_ || !clickable_.pass()) return;
    if (startRecord_) {
        gameData().trck_event_Shushu("click_revive", startRecord_->getID(), startRecord_->getSongName(), kPage, -1, 0,
                                     percentBar_);
        trackButtonClick(kPage, kButtonId, *startRecord_);
    }
    trackClick("relive_AdBtn", "First_Click_AdBtn", "OldPlayer_Click_AdBtn");
    // Without the cancel, the offer could run out behind the video and dismiss a run that is about
    // to be revived.
    const auto onAccepted = [this] {
        trackClick("relive_AdBtn_ShowOk", "First_Click_AdBtn_Ok", "OldPlayer_Click_AdBtn_Ok");
        timers().cancel(kCountdown);
    };
    requestRewardedVideo(
        this, {.placement = kPage, .kind = RewardKind::Revive, .pollInterval = 0.1f, .onAccepted = onAccepted},
        [this] { revive(); }, [this] { startCountdown(); });
}

void NewReliveLayer::revive() {
    runCallback(confirmCallback_);
    gameData().setCurIsShowAds(false);
    gameData().setRewordShowCount(gameData().getRewordShowCount() + 1);
    if (startRecord_) trackSongEvent("click_revive_success", *startRecord_, kPage);
    // Comes last, because leaving the parent may destroy this object.
    removeFromParent();
}

} // namespace tunorra
