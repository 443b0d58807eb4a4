/*
 * Checks the dialog that fetches a song before it can be played: its progress, its way back, its
 * layout and its outcome. Tests on the plain fixture answer the download by hand through net,
 * feeding in byte counts and then the file, and count the two callbacks. The layout tests repeat
 * this in two window sizes. The last group swaps in a curl network and a local HTTPS server, so it
 * waits in real time where an answer has to travel, and in game time elsewhere.
 */
#include "app/CStrConfig.h"
#include "app/GameApp.h"
#include "app/ui/CLabelTTF.h"
#include "app/ui/GuiProgressBar.h"
#include "app/ui/Layout.h"
#include "data/FileDigest.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "home/DownLoadLayers.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "platform/ServerSettings.h"
#include "support/HttpsServer.h"
#include "support/ScriptedPlayer.h"

namespace tunorra::test {
namespace {

using State = RecordingAudio::State;

// The server's catalogue marks the second one as a download.
constexpr int kPackaged = 1112;
constexpr int kDownload = 1601;
constexpr auto kServerFolder = TUNORRA_BUILD_DIR "/server";
constexpr auto kServedSong = "Music/1601.mp3";
constexpr auto kBackButton = "btn/backBtn3.png";

class DownloadDialog : public Game {
public:
    // Set in the constructor, so the address is in place before a test body opens the dialog.
    DownloadDialog() { serverSettings().SongDownloadBaseUrl = "https://songs.example/"; }

    void open() {
        // Both outcomes are only counted, so a test can also notice a callback that runs twice.
        DownLoadLayers::open(
            kDownload, [this] { ++finished; }, [this] { ++failed; });
    }
    Node* dialog() const { return find(DownLoadLayers::kName); }
    // The key goes through getLocalString, so the check follows the current language. A text such
    // as "Loading...99%" is passed the same way and has to come back unchanged to match.
    bool shows(std::string_view key) const {
        return std::ranges::any_of(findAll<CLabelTTF>(dialog()), [&](const CLabelTTF* label) {
            return label->isShown() && label->getString() == getLocalString(key);
        });
    }
    // value() throws when the file can't be read, so a missing server folder fails the test
    // instead of handing over an empty song.
    static std::string audioFile() { return files::read(fmt::format("{}/{}", kServerFolder, kServedSong)).value(); }

    int finished = 0;
    int failed = 0;
};

TEST_F(DownloadDialog, ProgressNeverGoesBack) {
    openHome();
    open();
    // Of 1000 bytes, 999 are 99.9%, shown as 99% and not rounded up to 100%. The later report of
    // 500 would be 50% and must not pull the display back.
    for (const int bytes : {300, 999, 500}) net.downloads.front().onProgress(bytes, 1000);
    EXPECT_TRUE(shows("Loading...99%"));
    net.finishDownload(audioFile());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(dialog() || ads.bannerVisible);
}

// The back button does nothing at 11.5 seconds, and the message about a slow network is up about
// 0.6 seconds later. From then on the same button closes the dialog.
TEST_F(DownloadDialog, ASlowOneCanBeLeftForThePreviewThatItPaused) {
    openHome();
    tapInRow(kPackaged, ListMusicSelectItem::kPreviewButton);
    ASSERT_EQ(sound.state, State::Playing);
    open();
    wait(11.5f);
    tap(kBackButton);
    spendInBackground(1);
    ASSERT_TRUE(dialog());
    // Coming back from the background must not resume the preview while the dialog still holds it
    // paused.
    EXPECT_EQ(sound.state, State::Paused);
    wait(0.6f);
    EXPECT_TRUE(shows("network_slow_Key"));

    tap(kBackButton);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(sound.state, State::Playing);
    EXPECT_TRUE(song(kPackaged).getCurIsPlaying());
    net.finishDownload(audioFile());
    // The file arrives after the player has left. It must not count as a success any more, and the
    // abandoned download is reported as one failure in all.
    EXPECT_EQ(std::pair(finished, failed), std::pair(0, 1));
}

TEST_F(DownloadDialog, AStoredFileSucceedsOnTheNextFrame) {
    writeFile(storedSongPath(songFileName(kDownload)), audioFile());
    openHome();
    open();
    // Success isn't reported from within open(), even though the file is already there, so a
    // caller can finish its own work before the callback runs.
    EXPECT_EQ(finished, 0);
    wait(2 * kFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(net.downloads.empty() && !dialog());
}

class DownloadOnScreen : public DownloadDialog, public testing::WithParamInterface<Size> {
protected:
    // Null once the dialog has closed, so it may be used only while one is open.
    const GuiProgressBar* progress() const { return findFirst<GuiProgressBar>(dialog()); }

    // Whole in the window and within the bar's ends, with the end of the fill under it.
    void expectIconOnTheFill() const {
        const Node* bar = progress()->getProgressBg();
        const Node* icon = find("gameScene/wf1_pic_7_2.png", dialog());
        const Vec2 left = worldPoint(bar, 0, 0.5f), right = worldPoint(bar, 1, 0.5f);
        const Vec2 low = worldPoint(icon, 0, 0), high = worldPoint(icon, 1, 1);
        // The end of the fill in window coordinates. For a bar from x 160 to 560 at 50% it is 160
        // + 400 * 50 / 100 = 360.
        const float front = left.x + (right.x - left.x) * progress()->getPercentage() / 100;
        SCOPED_TRACE(fmt::format("at {}% the icon spans {}..{}, the fill ends at {}", progress()->getPercentage(),
                                 low.x, high.x, front));
        const Rect window{{}, winSize()};
        EXPECT_TRUE(window.contains(low) && window.contains(high));
        // Holds at 0% and 100% too, so at the ends the icon can't be centred on the fill but has
        // to stay inside the bar.
        EXPECT_TRUE(left.x <= low.x && high.x <= right.x);
        EXPECT_TRUE(low.x <= front && front <= high.x);
        EXPECT_FLOAT_EQ(worldCentre(icon).y, left.y);
    }
};

TEST_P(DownloadOnScreen, TheBarKeepsItsWidthInTheMiddleAndTheIconRidesOnItWhole) {
    setScreen(GetParam());
    openHome();
    // A full bar is seen only by the one that is handed the song.
    DownLoadLayers::open(kDownload, [this] {
        // The callback runs while the dialog still stands with a full bar; progress() would have
        // nothing to find if it were closed first.
        EXPECT_FLOAT_EQ(progress()->getPercentage(), 100);
        expectIconOnTheFill();
        ++finished;
    });
    const Node* bar = progress()->getProgressBg();
    const Vec2 left = worldPoint(bar, 0, 0.5f), right = worldPoint(bar, 1, 0.5f);
    EXPECT_FLOAT_EQ(right.x - left.x, findSpriteFrame("proDi.png")->size.width);
    // The two ends add up to the window's width only when the bar is centred: in a window 720
    // wide, 160 + 560 = 720.
    EXPECT_FLOAT_EQ(left.x + right.x, winSize().width);
    // For 0 nothing is reported, which checks the bar as it looks on opening.
    for (const int bytes : {0, 500, 999}) {
        if (bytes > 0) net.downloads.front().onProgress(bytes, 1000);
        expectIconOnTheFill();
    }
    net.finishDownload(audioFile());
    // Also proves that the callback ran, without which the checks inside it would have been
    // skipped unnoticed.
    EXPECT_EQ(finished, 1);
}

INSTANTIATE_TEST_SUITE_P(NineBySixteenAndThreeByFour, DownloadOnScreen,
                         testing::Values(Size{720, 1280}, Size{960, 1280}));

class DownloadFromServer : public DownloadDialog {
public:
    void SetUp() override {
        // Has to come before the launch, because the loading scene already fetches from the
        // server. The settings below replace the whole structure, including the address given by
        // the base class.
        services().network = openCurlNetwork(server.clientOptions());
        serverSettings() = {server.url("Music/"), server.url("Public/config"), ""};
        server.serveFolder(kServerFolder);
        setOnline(true);
        gameData().setIsFirstGame(false);
        gameData().setIsOverOpenSongLayer(true);
        // The loading scene fetches the server's catalogue.
        initializeLibrary();
        ASSERT_TRUE(director().launch());
        ASSERT_TRUE(waitInRealTime([] { return dynamic_cast<HomeScene*>(runningScene()); }));
        // A song that was already stored would open without asking the server, and the tests would
        // prove nothing.
        ASSERT_FALSE(gameData().getSongLoadType(kDownload, /*preview=*/false));
    }

    // Built after the Game base, whose scratch folder it needs.
    HttpsServer server{scratch / "server"};
};

TEST_F(DownloadFromServer, ASongIsFetchedFromItsRowAndThenHeard) {
    // The tab lies further along the strip, so the strip is dragged 350 to the left before the
    // tap.
    const Vec2 tabs = centreOf(find("mBtnScrollViewList"));
    drag(tabs, tabs - Vec2{350, 0});
    wait(1);
    tap("mRecentTab");
    wait(1);
    tapInRow(kDownload, ListMusicSelectItem::kPlayButton);
    ASSERT_TRUE(waitInRealTime([] { return ScriptedPlayer::field(); }));

    ScriptedPlayer player{*this};
    player.begin();
    player.playFor(3);
    EXPECT_EQ(sound.state, State::Playing);
    EXPECT_EQ(sound.music, storedSongPath("1601.mp3"));
    // The digest from the catalogue shows that the stored file is the whole song and not just a
    // file of the right name.
    EXPECT_EQ(FileDigest(sound.music), song(kDownload).getMd5Str());
}

TEST_F(DownloadFromServer, EveryFailureIsShownOnceAndLeavesAWayBack) {
    using enum HttpsServer::Fault;
    for (const auto fault : {NotFound, Cut, Stall, WrongBytes}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.setFault(kServedSong, fault);
        failed = 0;
        open();
        ASSERT_TRUE(waitInRealTime([&] { return failed > 0; }));
        // Longer than the roughly 12 seconds after which a slow download is announced, so that
        // message would have shown itself if it could still replace the error.
        wait(13);
        EXPECT_TRUE(shows("code1_Key") && !shows("network_slow_Key"));
        tap(kBackButton);
        // The song must still count as not stored, or the next round's open() would succeed
        // without meeting its fault.
        EXPECT_FALSE(dialog() || gameData().getSongLoadType(kDownload, /*preview=*/false));
        EXPECT_EQ(std::pair(finished, failed), std::pair(0, 1));
    }
}

} // namespace
} // namespace tunorra::test
