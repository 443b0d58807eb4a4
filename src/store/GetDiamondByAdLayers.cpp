/*
 * Trades a rewarded video for diamonds, as long as the daily count allows. A tap checks the count
 * and requests the video; a watched one launches the fly-in, lowers the count and posts a
 * notification. The dialog observes that same notification to refresh its badge. clickable_ stays
 * false from the request until the diamonds have landed or the request has failed.
 */
#include "store/GetDiamondByAdLayers.h"

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "store/CollectRewordLayers.h"
#include "store/Offers.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr auto kPage = "adddiamond";

} // namespace

void GetDiamondByAdLayers::open() {
    place(runningScene(), make<GetDiamondByAdLayers>(), {.z = zorder::kDialog, .name = "mGetDiamondByAdLayers"});
}

GetDiamondByAdLayers::GetDiamondByAdLayers() : ModalDialog(SHOW_PAGE_ID::DiamondDialog) { trackPageShow(kPage); }

void GetDiamondByAdLayers::initView() {
    panel_ = addPanel(kDialogSize);
    popIn(panel_);
    addDismissingCross(this, panel_);
    addDialogTitle(panel_, "Get_Diamond_Key");
    addDiamondPrize(panel_, centre(panel_) - Vec2{0, 5}, 1.25f);
    place(panel_, boldPlainLabel("+" + std::to_string(kDiamondsPerVideo), 48),
          {.at = within(panel_, 0.5f, 0.15f) + Vec2{0, 10}});
    addVideoButton();
}

void GetDiamondByAdLayers::addVideoButton() {
    const VideoButtonLook look{.textKey = "coin_free_Key", .fontSize = 58, .effect = ClickEffectScaleSlight};
    Node* button =
        place(panel_, videoButton(look, [this] { onClickAdBtn(); }), {.at = underPanel(panel_), .name = "adBtn"});
    Node* badge = place(button, CreateSprite("btnIcon/countBadge.png"), {.at = within(button, 1, 1) - Vec2{20, 14}});
    // Created empty and filled by the update below. It has to exist before the observer is
    // registered, because the handler writes to it.
    videosLeft_ = place(button, boldPlainLabel("", 34), {.at = badge->getPosition(), .name = "playAdNumberTxt"});
    updatePlayAdGetDiamontCount();
    observe(notice::kDiamondVideosLeft, [this](const Ref*) { updatePlayAdGetDiamontCount(); });
}

void GetDiamondByAdLayers::onClickAdBtn() {
    if (!clickable_) return;
    playClick();
    // Refused before a video is requested. clickable_ stays true, so a later tap shows the message
    // again.
    if (gameData().getDiamondByADCount() <= 0) {
        showMessagePanel(MessageCode::NoDiamondVideosLeft);
        return;
    }
    // If the request is turned down at once, the result is false and the button stays usable.
    clickable_ = !requestRewardedVideo(
        this, {.placement = kPage, .kind = RewardKind::Diamonds, .collectsOnLeaving = true},
        [this] { onVideoWatched(); }, [this] { clickable_ = true; });
}

void GetDiamondByAdLayers::onVideoWatched() {
    // The fly-in belongs to the scene and may outlast this dialog, hence the weak handle.
    // Unlocking on arrival keeps a second video from starting during the flight.
    CollectRewordLayers::launch(COLLECT_REWARD_TYPE::Diamonds, kDiamondsPerVideo, worldCentre(panel_),
                                [dialog = Weak(this)] {
                                    if (dialog) dialog->clickable_ = true;
                                });
    // Lowered only after a watched video, so a failed one costs nothing: 3 left becomes 2, and the
    // notification brings the badge into line.
    gameData().setDiamondByADCount(gameData().getDiamondByADCount() - 1);
    postNotification(notice::kDiamondVideosLeft);
}

void GetDiamondByAdLayers::updatePlayAdGetDiamontCount() {
    videosLeft_->setString(std::to_string(gameData().getDiamondByADCount()));
}

} // namespace tunorra
