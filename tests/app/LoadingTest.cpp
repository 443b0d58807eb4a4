/*
 * Follows the app from its launch through the loading screen to the scene after it, with the
 * network, the Java side and the downloads scripted. The tests read the progress from the labels
 * on the screen and the outcome from the running scene and the events sent to Java. Offline the
 * ring starts to fill at once; online it first waits for the catalogues or for a time limit.
 */
#include "app/Loading.h"

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "home/DownLoadLayers.h"
#include "home/HomeScene.h"
#include "platform/JavaCallbacks.h"
#include "platform/ServerSettings.h"
#include "play/GameScene.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class LoadingScreen : public Harness {
protected:
    // Server settings, the network answer and the library have to be ready before the director
    // launches, because the loading screen starts working from there.
    void launch(bool online) {
        serverSettings().ConfigDownloadBaseUrl = "https://config.test/";
        serverSettings().SongDownloadBaseUrl = "https://songs.test/";
        javaSide.answer("getNetWorkIdel", online);
        initializeLibrary();
        ASSERT_TRUE(director().launch());
        step();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const Label* label : findAll<Label>()) shown.push_back(label->getString());
        return shown;
    }
    template <class T>
    bool reaches() {
        return waitUntil([] { return dynamic_cast<T*>(runningScene()) != nullptr; });
    }
    std::vector<std::string> events() const { return javaSide.textsSentTo("listernEnvent"); }
};

TEST_F(LoadingScreen, FirstStartOfflineFillsInTwoHundredFramesWithoutAnAdvertisement) {
    director().setFrameSize({1080, 2340});
    launch(/*online=*/false);
    // The width is fixed at 720, a factor of 1.5, so the height becomes 2340 / 1.5 = 1560.
    EXPECT_EQ(winSize(), (Size{720, 1560}));
    wait(199 * kFrame);
    // 199 of 200 frames make 99.5 percent, which is cut to 99.
    EXPECT_THAT(texts(), Contains("99%"));
    step();
    EXPECT_THAT(texts(), Contains("100%"));

    EXPECT_EQ(javaSide.callsTo("initAdvertising").size(), 1u);
    EXPECT_TRUE(javaSide.callsTo("showAppAd").empty());
    EXPECT_THAT(events(), IsSupersetOf({"device_active_null_null", "game_start_is_firststart_1", "First_Open"}));
    EXPECT_EQ(gameData().getLocalChannelName(), "defaultnew");
    EXPECT_TRUE(net.downloads.empty());
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

TEST_F(LoadingScreen, LaterStartShowsTheLaunchAdvertisement) {
    // The earlier run leaves its stored data behind, which makes the launch below a later start.
    inEarlierRun([&] {
        launch(/*online=*/false);
        wait(1);
    });
    launch(/*online=*/false);
    wait(1);
    EXPECT_EQ(javaSide.callsTo("showAppAd").size(), 1u);
    EXPECT_THAT(events(), testing::Not(Contains("First_Open")));
    EXPECT_EQ(gameData().getLocalChannelName(), "default");
}

TEST_F(LoadingScreen, AChannelShareBeyondAnIntIsLoggedAsTheLargest) {
    // The two shares add up to 1, so as a percentage of that sum the first would be 214748364700,
    // far beyond an int.
    replaceAsset("excleFile/channellist.csv", "header\n0,0,,heavy,2147483647\n1,1,,negative,-2147483646\n");
    launch(/*online=*/false);
    std::vector<JavaValue> lines;
    for (const JavaCall& call : javaSide.callsTo("debugLog")) lines.push_back(call.arguments.back());
    EXPECT_THAT(lines, Contains(testing::VariantWith<std::string>(testing::EndsWith(" -- 2147483647%"))));
}

TEST_F(LoadingScreen, SilentServerCostsFiveSeconds) {
    launch(/*online=*/true);
    for (const auto* text : {"loading.", "loading..", "loading"}) {
        wait(0.5f);
        EXPECT_THAT(texts(), Contains(text));
    }
    // Three waits of half a second and this one make the five seconds. The ring then needs two
    // frames for its first percent, at 200 frames for the whole.
    wait(3.5f);
    EXPECT_THAT(texts(), Contains("0%"));
    wait(2 * kFrame);
    EXPECT_THAT(texts(), Contains("1%"));
}

TEST_F(LoadingScreen, EachCatalogueAdvancesTheRingAndTheLastEndsTheWait) {
    launch(/*online=*/true);
    wait(0.6f);
    net.finishDownload(R"(<string><item key="version" value="9"/></string>)");
    while (!net.downloads.empty()) net.finishDownload(std::nullopt);
    // No frame passes between the last answer and this check, so the 2% is there before the ring
    // moves on.
    EXPECT_THAT(texts(), IsSupersetOf({"loading", "2%"}));
    step();
    EXPECT_THAT(texts(), Contains("3%"));
}

TEST_F(LoadingScreen, NewPlayerGoesStraightToTheFirstSong) {
    launch(/*online=*/false);
    EXPECT_TRUE(reaches<GameScene>());
    EXPECT_THAT(events(), testing::Not(Contains("enter_game_success_page_main")));
}

TEST_F(LoadingScreen, ReturningPlayerGoesHomeWithTheCatalogueOfTheLateNetworkAnswer) {
    gameData().setIsFirstGame(false);
    launch(/*online=*/false);
    // The answer comes after the launch but before the screen is left, and still decides the
    // catalogue.
    fromJava::onGetNetCode(R"({"country": "BR"})");
    EXPECT_TRUE(reaches<HomeScene>());
    EXPECT_EQ(gameData().getCurSongListName(), "musiclist_pt");
    EXPECT_THAT(events(), Contains("enter_game_success_page_main"));
}

TEST_F(LoadingScreen, DevelopersCatalogueWinsAndWithoutSongsEvenANewPlayerGoesHome) {
    // The player is still new here; it is the catalogue without songs that leads home.
    gameData().setRecordIpListIndex(5);
    launch(/*online=*/false);
    EXPECT_TRUE(reaches<HomeScene>());
    EXPECT_EQ(gameData().getCurSongListName(), "no start");
}

class FirstSongDownload : public LoadingScreen {
protected:
    // All songs need a download, and only the second row gets a beatmap. Both tests begin while a
    // download is pending and decide how it ends.
    void SetUp() override {
        auto rows = plainCatalogue(3);
        for (SongRow& row : rows) row.audio = LoadType::Downloaded;
        installCatalogue(*this, rows);
        installBeatmap(*this, rows[1].id, repeated("c[L],", 20));
        launch(/*online=*/false);
        ASSERT_TRUE(waitUntil([&] { return !net.downloads.empty(); }));
    }
};

TEST_F(FirstSongDownload, StartsTheSongWhenItArrives) {
    net.finishDownload("audio");
    EXPECT_TRUE(reaches<GameScene>());
}

TEST_F(FirstSongDownload, FailureIsShownUntilThePlayerLeavesForHome) {
    // A failure may lead to another request, so each one is refused, with a second in between for
    // the next to appear, until none is left.
    while (!net.downloads.empty()) {
        net.finishDownload(std::nullopt);
        wait(1);
    }
    ASSERT_TRUE(findFirst<DownLoadLayers>());
    tap(findFirst<CSprite>());
    EXPECT_TRUE(reaches<HomeScene>());
}

} // namespace
} // namespace tunorra::test
