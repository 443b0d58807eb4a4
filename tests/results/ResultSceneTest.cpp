/*
 * Drives the results screen that follows a game through its star count, coin payment, ads, next
 * song and present. ResultScene::finish launches the game, writes a made-up run into the shared
 * game data and shows GameOverScene; the tests then tap nodes by name, let time pass and read the
 * wallet, the recorded sounds, the scripted ads and the running scene. Ad answers have to be
 * scripted before the finish or tap that uses them, because the scene acts on them at once.
 * ShortCatalogue takes the same path with catalogues of zero to two rows.
 */
#include <fmt/format.h>

#include "app/MusicCtrl.h"
#include "app/ui/CSprite.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ScrollView.h"
#include "home/DownLoadLayers.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "home/RecommendSongLayers.h"
#include "platform/JavaCallbacks.h"
#include "platform/ServerSettings.h"
#include "play/GameScene.h"
#include "results/GameOverScene.h"
#include "support/Game.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

// Of the packaged catalogue: three songs in a row. The last one is locked, and is the present after a game.
constexpr int kFirst = 1112;
constexpr int kSecond = 1120;
constexpr int kPresent = 1090;

// The defaults describe a lost run, so a test names just what differs. The payout checked below is
// the coins plus 20 for each star: 15 coins and 3 stars give 75, 4 coins and 1 star give 24.
struct Settlement {
    int songId = kFirst;
    int stars = 0;
    int coins = 0;
    bool newRecord = false;
    bool presentDue = false;
};

class ResultScene : public Game {
public:
    // The song becomes the current one without its own scene, then the settlement is stored, and
    // last the scene is built that shows both. presentDue is inverted because the stored flag says
    // that the present has already been received. The score is 120 in every run.
    void finish(const Settlement& run) {
        launch();
        showEmptyScene();
        gameData().setHaveGetNewSong(!run.presentDue);
        songs().startGame(run.songId, /*withScene=*/false);
        gameData().setDataForSettlement(120, run.stars, run.coins, 0, run.newRecord, false, 100, 60);
        show(make<GameOverScene>());
        step();
    }
    // After a game that an interstitial follows, which stays up.
    void finishIntoInterstitial() {
        // Both settings must precede finish, since the scene asks for its interstitial while it
        // starts.
        ads.interstitialLoaded = true;
        ads.nextInterstitial = ScriptedAds::Interstitial::Unanswered;
        // One star puts 20 coins at stake, so a test can see whether they were paid.
        finish({.stars = 1});
    }

    // Until the next scene has had the time to come.
    void press(std::string_view button) {
        tap(button);
        wait(0.4f);
    }

    static bool isShowing() { return dynamic_cast<GameOverScene*>(runningScene()); }
    // finish sets the start music too, so its id proves nothing by itself. It counts only while a
    // GameScene is running; otherwise the result is 0.
    static int songInPlay() { return dynamic_cast<GameScene*>(runningScene()) ? songs().getStartMusic()->getID() : 0; }
    // Needs both buttons in the scene, as neither lookup is checked for null. Visibility tells
    // which of the two is on offer.
    bool offersVideo() const { return find("mNextBtByAd")->isVisible() && !find("mNextBtnByFree")->isVisible(); }
};

TEST_F(ResultScene, CountsTheStarsThenPaysAndOnlyThenTakesTouches) {
    finish({.stars = 3, .coins = 15, .newRecord = true});
    EXPECT_EQ(find<BitmapLabel>("mScore_PL")->getString(), "120");
    EXPECT_TRUE(find("mNewJiluBg") && !find("mBestScore"));
    EXPECT_TRUE(ads.bannerVisible);
    // This press comes while the stars are still being counted, so it must neither leave the scene
    // nor pay early.
    press("backBtn");
    EXPECT_TRUE(isShowing());
    EXPECT_EQ(wallet().coins, 0);

    wait(1.5f);
    EXPECT_EQ(wallet().coins, 75);
    EXPECT_THAT(sound.effects, testing::IsSupersetOf({sounds::kResultStars[0], sounds::kResultStars[1],
                                                      sounds::kResultStars[2], sounds::kCelebrate}));
    press("backBtn");
    EXPECT_TRUE(dynamic_cast<HomeScene*>(runningScene()));
    // Leaving after the payment must not pay a second time.
    EXPECT_EQ(wallet().coins, 75);
}

TEST_F(ResultScene, ADeviceLowOnMemoryGetsTheStarsWithoutTheCelebration) {
    // Has to be answered before finish, which builds the scene that decides on the celebration.
    javaSide.answer("getTotalMemory", std::int64_t{1024});
    finish({.stars = 3});
    wait(1.7f);
    EXPECT_THAT(sound.effects, testing::Contains(sounds::kResultStars[2]));
    EXPECT_THAT(sound.effects, testing::Not(testing::Contains(sounds::kCelebrate)));
    EXPECT_FALSE(find("BgP0") || find("caiDai") || find("lihua"));
}

TEST_F(ResultScene, ALostRunShowsTheBestScoreAndReplaysAtOnce) {
    // 200 beats the 120 that finish stores, so the run is no record and the old best is shown.
    songs().saveBestScore(kFirst, 200);
    finish({});
    EXPECT_EQ(find<BitmapLabel>("bastScore")->getString(), "200");
    EXPECT_THAT(sound.effects, testing::IsEmpty());
    // No wait is needed first: without stars there is no count that holds back the touches.
    press("reliveBtn");
    EXPECT_EQ(songInPlay(), kFirst);
    EXPECT_FALSE(ads.bannerVisible);
}

TEST_F(ResultScene, AnUnlockedNextSongStartsWithoutAVideo) {
    finish({});
    press("mNextBtnByFree");
    EXPECT_EQ(songInPlay(), kSecond);
    EXPECT_EQ(gameData().getIsStartIndex(), song(kSecond).getIndex());
    EXPECT_EQ(ads.videosShown, 0);
}

TEST_F(ResultScene, ALockedNextSongTakesAVideoWatchedToItsEnd) {
    finish({.songId = kSecond});
    ASSERT_TRUE(offersVideo());
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    // The second tap lands while the first request is under way and must not start another video,
    // hence the count of 1.
    tap("mNextBtByAd");
    tap("mNextBtByAd");
    wait(1);
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_TRUE(song(kPresent).isLocked());

    ads.nextVideo = ScriptedAds::Video::Watched;
    // With the day's count at its maximum the tap shows no video, even after 6 seconds. Setting
    // the count back to 0 below makes the same button work again.
    gameData().setAdvShowCount(gameData().getMaxShowAdvCount());
    tap("mNextBtByAd");
    wait(6);
    EXPECT_EQ(ads.videosShown, 1) << "past the day's cap";

    gameData().setAdvShowCount(0);
    tap("mNextBtByAd");
    wait(1);
    EXPECT_EQ(songInPlay(), kPresent);
    EXPECT_FALSE(song(kPresent).isLocked());
}

TEST_F(ResultScene, ASongWonByVideoOutlastsItsFailedDownload) {
    constexpr int kLockedDownload = 7;
    serverSettings().SongDownloadBaseUrl = "https://songs.example/";
    auto rows = plainCatalogue(1);
    // This row comes right after the song just played, which makes it the next song. Its md5 is
    // far shorter than a real digest, so the body delivered below cannot match it.
    rows.push_back({.id = kLockedDownload, .unlock = UnLockType::Coins, .audio = LoadType::Downloaded, .md5 = "0f"});
    installCatalogue(*this, rows);
    finish({.songId = kFirstSongId});
    tap("mNextBtByAd");
    wait(1);
    net.finishDownload("not the song");
    tap("btn/backBtn3.png");
    EXPECT_FALSE(song(kLockedDownload).isLocked());
    // The unlock survives the failed download, so the free button has replaced the video button.
    // It leads back to the download, and the video count stays at 1.
    press("mNextBtnByFree");
    EXPECT_TRUE(find(DownLoadLayers::kName));
    EXPECT_EQ(ads.videosShown, 1);
}

TEST_F(ResultScene, AVideoThatEndsAsTheSceneIsLeftUnlocksWithoutStarting) {
    finish({.songId = kSecond});
    tap("mNextBtByAd");
    // Replaces the results before the video's reward arrives. The song must still be unlocked, but
    // neither the scene nor the start music may change.
    const Scene* next = showEmptyScene();
    wait(1);
    EXPECT_FALSE(song(kPresent).isLocked());
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(songs().getStartMusic()->getID(), kSecond);
}

TEST_F(ResultScene, ReportsTheRunAndEachButtonWithTheSongItConcerns) {
    // Replay and back report the song just played, while the two next buttons report the song they
    // lead to: after 1112 that is 1120, after 1120 it is 1090.
    const struct {
        int songId;
        const char* button;
        const char* event;
    } cases[] = {{kFirst, "backBtn", "button_click|Ode to Joy|result|1112|101"},
                 {kFirst, "reliveBtn", "button_click|Ode to Joy|result|1112|102"},
                 {kFirst, "mNextBtnByFree", "button_click|Minuet in G|result|1120|103"},
                 {kSecond, "mNextBtByAd", "button_click|Canon in D|result|1090|104"}};
    for (const auto& [songId, button, event] : cases) {
        finish({.songId = songId, .stars = 2});
        const auto subject = fmt::format("{}|result|{}", song(songId).getSongName(), songId);
        EXPECT_THAT(takeScreenEvents(),
                    testing::IsSupersetOf({"page_show|" + subject + "|0", "game_finish|" + subject + "|2"}));
        // Lets the count of the two stars finish, as the buttons do not react before that.
        wait(2);
        tap(button);
        EXPECT_THAT(takeScreenEvents(), testing::Contains(event));
    }
}

TEST_F(ResultScene, RowsTakeTouchesOnlyInsideTheListsWindow) {
    finish({});
    auto* list = findFirst<ScrollView>();
    const auto rows = findAll<ListMusicSelectItem>();
    ASSERT_EQ(rows.size(), 10);
    // The fifth row starts below the visible part of the list. It exists as a node, so a tap at
    // its centre hits the right spot and must still be ignored until the drag has brought the row
    // into the window.
    const Node* hidden = find(ListMusicSelectItem::kPreviewButton, rows[4]);
    tap(hidden);
    EXPECT_EQ(gameData().getCurIsPlayRecord(), nullptr);

    drag(centreOf(list), centreOf(list) + Vec2{0, 400}, 3);
    wait(1);
    tap(hidden);
    EXPECT_EQ(gameData().getCurIsPlayRecord(), rows[4]->getRecord());
}

TEST_F(ResultScene, ThePresentFollowsEveryOtherSongUntilItIsClosed) {
    // The song just played is the present itself, so there is nothing to give.
    finish({.songId = kPresent, .presentDue = true});
    EXPECT_FALSE(findFirst<RecommendSongLayers>());

    finish({.songId = kSecond, .presentDue = true});
    // The present is unlocked as soon as it is shown, but the flag that it was received is set
    // only on closing.
    EXPECT_FALSE(song(kPresent).isLocked());
    EXPECT_FALSE(offersVideo()) << "the present is also the next song";
    EXPECT_FALSE(gameData().getHaveGetNewSong());
    wait(0.3f);
    tap("btn/X3.png");
    EXPECT_FALSE(findFirst<RecommendSongLayers>());
    EXPECT_TRUE(gameData().getHaveGetNewSong());
}

TEST_F(ResultScene, PlayingThePresentAtOnceKeepsTheCoinsAndEndsItsPreview) {
    finish({.stars = 1, .coins = 4, .presentDue = true});
    EXPECT_THAT(sound.music, testing::EndsWith("1090_s.mp3"));
    wait(0.5f);
    // The stars' coins are still unpaid when the present is played. Leaving must not lose them: 4
    // coins plus 20 for the star make the 24 below.
    ASSERT_EQ(wallet().coins, 0);
    tap(find("mPlayBtnTxt", findFirst<RecommendSongLayers>()));
    wait(0.4f);
    // A trip to the background and back must not bring the preview music to life again.
    spendInBackground(1);
    EXPECT_EQ(songInPlay(), kPresent);
    EXPECT_EQ(wallet().coins, 24);
    EXPECT_EQ(sound.state, RecordingAudio::State::Stopped);
}

TEST_F(ResultScene, ResultsWaitForTheInterstitialAndStartOnce) {
    // The close callback and the return from the background can come in either order. Whichever is
    // first, the star is paid once, so each round adds exactly 20.
    for (const bool closeComesFirst : {true, false}) {
        const int coins = wallet().coins;
        finishIntoInterstitial();
        wait(3);
        press("backBtn");
        EXPECT_TRUE(isShowing());
        EXPECT_EQ(wallet().coins, coins);

        if (closeComesFirst) fromJava::onInterstitialClosed();
        spendInBackground(5);
        wait(0.5f);
        if (!closeComesFirst) fromJava::onInterstitialClosed();
        wait(3);
        EXPECT_EQ(wallet().coins, coins + 20);
    }
}

TEST_F(ResultScene, InterstitialsKeepToTheCoolDownAndTheDailyCap) {
    ads.interstitialLoaded = true;
    // Leaves room for two more. The first finish uses one, the second falls into the cool-down,
    // the third comes after 15.1 seconds and uses the last, and the fourth is stopped by the cap
    // although the cool-down is over.
    gameData().setAdiShowCount(gameData().getMaxShowAdiCount() - 2);
    finish({});
    finish({});
    EXPECT_EQ(ads.interstitialsShown, 1);
    wait(15.1f);
    finish({});
    EXPECT_EQ(ads.interstitialsShown, 2);
    wait(15.1f);
    finish({});
    EXPECT_EQ(ads.interstitialsShown, 2);
}

TEST_F(ResultScene, ClosingTheGameOnTheInterstitialKeepsTheCoins) {
    // The run ends with the interstitial unanswered, so the 20 coins must have been saved without
    // waiting for its close.
    inEarlierRun([&] { finishIntoInterstitial(); });
    EXPECT_EQ(wallet().coins, 20);
}

TEST_F(ResultScene, AnInterstitialMayOutliveTheScene) {
    finishIntoInterstitial();
    showEmptyScene();
    // The callback arrives when its scene has been replaced; the event is then not logged.
    fromJava::onInterstitialClosed();
    wait(1);
    EXPECT_THAT(events(), testing::Not(testing::Contains("GameOverScene_FullAds_Cb")));
}

class ShortCatalogue : public ResultScene, public testing::WithParamInterface<int> {};

TEST_P(ShortCatalogue, LeavesOutWhatHasNoSong) {
    std::vector<SongRow> rows{{.id = kHeaderId, .item = ItemType::SectionHeader}, {.id = kFirstSongId}};
    // Cuts the list to the parameter: 0 leaves nothing, 1 just the header, 2 the header and one
    // song. Replay exists only in the last case, and even there no other song is left to be next
    // or a present.
    rows.resize(GetParam());
    installCatalogue(*this, rows);
    finish({.songId = kFirstSongId, .presentDue = true});
    EXPECT_FALSE(find("mNextBtnByFree") || find("mNextBtByAd") || findFirst<RecommendSongLayers>());
    EXPECT_EQ(find("reliveBtn") != nullptr, rows.size() == 2);
    press("backBtn");
    EXPECT_TRUE(dynamic_cast<HomeScene*>(runningScene()));
}

INSTANTIATE_TEST_SUITE_P(Rows, ShortCatalogue, testing::Values(0, 1, 2));

} // namespace
} // namespace tunorra::test
