/*
 * Checks what lies above a scene: toasts and message panels, the waiting layer, dialogs with their
 * banner, rewarded videos and the cool-down between advertisements. A button in the scene counts
 * the taps that an overlay lets through. The video callbacks add words to one string, so a single
 * comparison covers both the number and the order of the outcomes.
 */
#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "app/ui/ModalDialog.h"
#include "app/ui/ProgressTouchLayers.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "support/Harness.h"
#include "support/ScriptedAds.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;

class SampleDialog : public ModalDialog {
public:
    SampleDialog() : ModalDialog(SHOW_PAGE_ID::CoinDialog) {}

private:
    void initView() override {
        Node* panel = addPanel({624, 464});
        place(panel, closeButton("btn/X4.png", [this] { removeFromParent(); }), {.name = "close"});
        popIn(panel);
    }
};

class Overlays : public Harness {
protected:
    Overlays() {
        place(scene, CreateCbSprite("btn/startBtn2.png", [this] { ++clicksBehind; }), {.at = kBehind});
    }

    bool askForVideo() {
        return requestRewardedVideo(
            scene, {.placement = "shop", .kind = RewardKind::Coins, .onAccepted = [this] { events += "asked "; }},
            [this] { events += "rewarded "; }, [this] { events += "failed "; });
    }

    static constexpr Vec2 kBehind{100, 1200};
    ScriptedAds ads{javaSide};
    Scene* scene = showEmptyScene();
    int clicksBehind = 0;
    std::string events;
};

TEST_F(Overlays, ToastStaysForJustOverASecond) {
    showToast("");
    // An empty text is replaced by this default key.
    EXPECT_EQ(find<CLabelTTF>("infoTxt")->getLocalStringKey(), "Not_unlock_Key");
    wait(1.05f);
    EXPECT_TRUE(find(kPromptName));
    wait(0.1f);
    EXPECT_FALSE(find(kPromptName));
}

TEST_F(Overlays, PostedCodeChoosesThePanelAndAnUnknownOneShowsNothing) {
    showPostedMessages(*scene);
    // A notice without a code and one with the unknown code 6 are both ignored.
    postNotification(notice::kShowMessage);
    postNotification(notice::kShowMessage, IntRef(6));
    step();
    EXPECT_FALSE(find(kPromptName));

    postMessage(MessageCode::NoVideo);
    std::vector<std::string> keys;
    for (const CLabelTTF* text : findAll<CLabelTTF>()) keys.push_back(text->getLocalStringKey());
    EXPECT_THAT(keys, ElementsAre("ads_notloaded_Key", "ads2_notloaded_Key"));
}

TEST_F(Overlays, LongTextsStayApartOnThePanel) {
    scene->addChild(make<PromptNode>("A first text that is too long for one line of the panel", PROMPT_TYPE::Panel,
                                     MessageCode::NoNetwork));
    const auto texts = findAll<CLabelTTF>();
    // Two boxes touch when their middles are half the sum of their heights apart: 60 and 40 touch
    // at 50. The check allows 10 points less.
    const float touching = (texts[0]->getTextSize().height + texts[1]->getTextSize().height) / 2;
    // A line's box is taller than its letters.
    EXPECT_GT(texts[0]->getPositionY() - texts[1]->getPositionY(), touching - 10);
}

TEST_F(Overlays, WaitingLayerBlocksUntilItTimesOutOrIsClosed) {
    int timeouts = 0;
    ProgressTouchLayers::open(5, [&] { ++timeouts; });
    wait(4.9f);
    tap(kBehind);
    // The sum is 0 only if no tap came through and no timeout was reported.
    EXPECT_EQ(clicksBehind + timeouts, 0);
    wait(0.3f);
    EXPECT_EQ(timeouts, 1);

    ProgressTouchLayers::open(5, [&] { ++timeouts; });
    // Closing cancels the timeout, so the count stays at 1 even after six seconds.
    ProgressTouchLayers::close();
    wait(6);
    tap(kBehind);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(Overlays, DialogsBlockTheSceneAndHoldTheBannerUntilTheLastOneLeaves) {
    scene->addChild(make<SampleDialog>(), zorder::kDialog);
    scene->addChild(make<SampleDialog>(), zorder::kDialog);
    // Lets the panels finish popping in before the tap.
    wait(0.3f);
    tap("close");
    tap(kBehind);
    EXPECT_EQ(findAll<SampleDialog>().size(), 1u);
    EXPECT_EQ(clicksBehind, 0);
    EXPECT_TRUE(ads.bannerVisible);
    EXPECT_TRUE(find("bannerBg"));

    // Replacing the scene takes the second dialog away with it, and only then does the banner go.
    showEmptyScene();
    EXPECT_FALSE(ads.bannerVisible);
    gameData().setIsOpenVip(true);
    runningScene()->addChild(make<SampleDialog>());
    // For a VIP the dialog appears without a banner.
    EXPECT_FALSE(find("bannerBg"));
}

TEST_F(Overlays, EachVideoRequestHasExactlyOneOutcome) {
    EXPECT_TRUE(askForVideo());
    // Refused while the first video is pending. Such a request adds no word to the events.
    EXPECT_FALSE(askForVideo());
    wait(2);
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    EXPECT_TRUE(askForVideo());
    wait(2);
    EXPECT_EQ(events, "asked rewarded asked failed ");
}

TEST_F(Overlays, CoolDownRunsOutAndStops) {
    gameData().setAdiCdTime(1);
    runInterstitialCoolDown(scene);
    wait(0.5f);
    EXPECT_NEAR(gameData().getAdiCdTime(), 0.5f, 2 * kFrame);
    wait(5);
    // The time runs at most about a frame below zero and stops there. Without the stop it would
    // have reached about -4.5 by now.
    EXPECT_NEAR(gameData().getAdiCdTime(), -kFrame / 2, kFrame);
}

} // namespace
} // namespace tunorra::test
