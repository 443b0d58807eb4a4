/*
 * Tests the offer to revive after a lost game: its countdown, its video, its interstitial and the
 * place of its button. ReviveOffer::offer puts a NewReliveLayer on an empty scene and counts its
 * two outcomes in revived and dismissed. These counters add up over several offers in one test.
 * The last test reaches the offer through a played game instead, to check what carries over to the
 * results.
 */
#include "app/ui/Advertisements.h"
#include "app/ui/Layout.h"
#include "engine/scene/ProgressTimer.h"
#include "platform/JavaCallbacks.h"
#include "results/GameOverScene.h"
#include "results/NewReliveLayer.h"
#include "support/ScriptedPlayer.h"

namespace tunorra::test {
namespace {

constexpr auto kButton = "btn/newreliveBtn.png";

class ReviveOffer : public Game {
public:
    // The tile's place is stored before the layer is built, because the layer puts its button
    // there. Each call shows a new scene, which replaces the offer before it.
    void offer(float column = 2, float rowY = 400) {
        launch();
        gameData().setDathCollIndex(column);
        gameData().setLastCollPosY(rowY);
        auto* layer = showEmptyScene()->addChild(make<NewReliveLayer>(40));
        layer->setConfirmCallback([this] { ++revived; });
        layer->setDismissCallback([this] { ++dismissed; });
        step();
    }
    // A full ring of 100 percent stands for 5 seconds, so 60 percent reads as 3.
    float secondsLeft() const { return find<ProgressTimer>("ring")->getPercentage() / 20; }
    bool isOpen() const { return findFirst<NewReliveLayer>(); }

    int revived = 0;
    int dismissed = 0;
};

TEST_F(ReviveOffer, RunsOutInFiveSecondsLessOneForEachTapBesideIt) {
    offer();
    EXPECT_TRUE(ads.bannerVisible);
    // About 1.7 seconds are left, and the tap beside the button takes one more. The next tap finds
    // less than a second and changes nothing; if it counted, the offer would have ended before the
    // check on dismissed.
    wait(3.3f);
    tap({50, 1200});
    EXPECT_NEAR(secondsLeft(), 0.63f, 0.05f);
    tap({50, 1200});
    wait(0.45f);
    EXPECT_EQ(dismissed, 0) << "the last second cannot be tapped away";
    wait(5);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(isOpen() || ads.bannerVisible);
}

TEST_F(ReviveOffer, StandsStillDuringAVideoAndRevivesOnlyAfterAWholeOne) {
    offer();
    wait(2);
    ads.nextVideo = ScriptedAds::Video::Unanswered;
    tap(kButton);
    tap(kButton);
    // The ring stands still for these 20 seconds. With 2 seconds used before the video and 0.2
    // after it, about 2.8 remain.
    wait(20);
    fromJava::onRewardedAdCanceled();
    wait(0.2f);
    EXPECT_NEAR(secondsLeft(), 2.85f, 0.1f);
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_EQ(revived, 0);

    ads.nextVideo = ScriptedAds::Video::Watched;
    tap(kButton);
    // Longer than the whole countdown, so a timer still running after the revive would show up in
    // dismissed.
    wait(10);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(dismissed, 0);
    EXPECT_FALSE(isOpen());
}

TEST_F(ReviveOffer, EndsAfterAllWhenNoVideoComes) {
    // First no video is loaded, then one is loaded but the day's cap is reached. Either way the
    // tap must not leave the offer open for good.
    for (const bool capped : {false, true}) {
        ads.videoLoaded = capped;
        gameData().setAdvShowCount(capped ? gameData().getMaxShowAdvCount() : 0);
        offer();
        tap(kButton);
        EXPECT_TRUE(waitUntil([&] { return !isOpen(); }, 11));
    }
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(ads.videosShown, 0);
}

TEST_F(ReviveOffer, EverySecondOneWaitsForAnInterstitialOnceAGame) {
    ads.interstitialLoaded = true;
    ads.nextInterstitial = ScriptedAds::Interstitial::Unanswered;
    offer();
    EXPECT_EQ(ads.interstitialsShown, 0);
    offer();
    wait(10);
    EXPECT_EQ(secondsLeft(), 5);
    // The return from the background is enough to start the countdown, as the close has not been
    // reported yet.
    spendInBackground(3);
    wait(1);
    EXPECT_NEAR(secondsLeft(), 4, 0.05f);

    offer();
    // The close of the interstitial is reported when its offer has long gone.
    fromJava::onInterstitialClosed();
    // The fourth offer would be due for an interstitial again, but the game has had its one.
    offer();
    EXPECT_EQ(ads.interstitialsShown, 1);
}

TEST_F(ReviveOffer, TheButtonLiesOnTheFailedTileButNeverOutOfSight) {
    const struct {
        float column;
        float rowY;
        Vec2 centre;
    } cases[] = {
        {2, 400, {450, 580}}, {0, -320, {90, kBannerHeight + 180}}, {3, 1250, {630, 1100}}, {-1, 400, {90, 580}}};
    for (const auto& [column, rowY, centre] : cases) {
        offer(column, rowY);
        EXPECT_EQ(centreOf(find(kButton)), centre) << column;
    }
}

TEST_F(ReviveOffer, ARecordSetBeforeAReviveIsStillNewAtTheEnd) {
    ScriptedPlayer player{*this};
    const auto loseAndWaitForOffer = [&] {
        player.die();
        return waitUntil([&] { return isOpen(); });
    };
    player.start(1112);
    player.playFor(4);
    ASSERT_TRUE(loseAndWaitForOffer());
    tap(kButton);
    ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
    player.begin();
    // Dies again right after the revive, and this offer is left to run out, which leads to the
    // results.
    ASSERT_TRUE(loseAndWaitForOffer());
    ASSERT_TRUE(waitUntil([] { return dynamic_cast<GameOverScene*>(runningScene()); }));
    EXPECT_TRUE(find("mNewJiluBg"));
}

} // namespace
} // namespace tunorra::test
