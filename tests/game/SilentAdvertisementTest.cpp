/*
 * Lets videos and interstitials open without ever reporting an end, and checks that the player can
 * still get home from the result scene and the reward box. The last test follows such a silent
 * video with one that is watched, to see that the two are not confused.
 */
#include "game/WholeGame.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "results/GameOverScene.h"
#include "store/BoxLayers.h"

// The Java side owes an answer to every show. Here it gives none.
namespace tunorra::test {
namespace {

constexpr int kFreeSong = 1120, kLockedSong = 1090;

class SilentAdvertisement : public WholeGame {
protected:
    SilentAdvertisement() {
        ads.nextVideo = ScriptedAds::Video::Unanswered;
        ads.nextInterstitial = ScriptedAds::Interstitial::Unanswered;
        gameData().setHaveGetNewSong(true);
    }

    void loseAGame() {
        player.start(kFreeSong);
        player.die();
        arriveAt<GameOverScene>();
    }
};

TEST_F(SilentAdvertisement, DoesNotTrapThePlayerOnTheResultScene) {
    ads.interstitialLoaded = true;
    loseAGame();
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_TRUE(findWayHome()) << "after an interstitial";

    // With no interstitial at hand, the second result scene leaves the video as the only silent
    // advertisement.
    ads.interstitialLoaded = false;
    loseAGame();
    choose("mNextBtByAd");
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_TRUE(findWayHome()) << "after a video";
}

TEST_F(SilentAdvertisement, DoesNotTrapThePlayerInTheRewardBox) {
    openHome()->addChild(make<BoxLayers>(), 999);
    wait(1);
    choose("adBtn");
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_TRUE(findWayHome());
    // The whole wallet is compared, so a reward paid twice would show as well.
    EXPECT_EQ(wallet(), (Wallet{60, 5}));
}

TEST_F(SilentAdvertisement, DoesNotTakeTheRewardOfALaterOne) {
    openHome();
    tapInRow(kLockedSong, ListMusicSelectItem::kPlayButton);
    choose("mDiamondBg");
    wait(4.6f);
    ads.nextVideo = ScriptedAds::Video::Watched;
    choose("adBtn");
    wait(3);
    // Only the second video was watched: its diamond is due, while the song asked for through the
    // first stays locked.
    EXPECT_EQ(wallet().diamonds, 1);
    EXPECT_TRUE(song(kLockedSong).isLocked());
}

} // namespace
} // namespace tunorra::test
