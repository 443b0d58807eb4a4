/*
 * Checks the two offers of locked songs on the home scene: a gift of one song, or of three for a
 * video, and a recommendation that a video unlocks and starts. A fixture installs one free song
 * and up to three locked ones, and the tests then tap discs, buttons and the cross. Both offers
 * borrow the preview player, so most tests also check whose preview sounds and that the free song
 * gets it back. The result of a video is noticed by a poll, which leaves a gap in which the offer
 * can be closed.
 */
#include "app/ui/CLabelTTF.h"
#include "home/HomeScene.h"
#include "home/RecommendSongLayers.h"
#include "home/SongDisc.h"
#include "home/ThreeSongLayers.h"
#include "platform/ServerSettings.h"
#include "play/GameScene.h"
#include "support/Game.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using State = RecordingAudio::State;

// The free song's audio and beatmap are packaged, and so are those of the three locked ones.
constexpr int kFree = 1112;
// The order is that of the recommendation's turns and not of the IDs: 1104 has turn 1, 1105 turn 2
// and 1090 turn 3.
constexpr int kLockedSongs[] = {1104, 1105, 1090};
constexpr auto kCloseButton = "btn/X3.png";

class SongOffers : public Game {
public:
    // Takes the first songs from the list above, so locked may be 3 at most.
    void installSongs(int locked, LoadType preview = LoadType::Packaged) {
        std::vector<SongRow> rows{{.id = kHeaderId, .item = ItemType::SectionHeader}, {.id = kFree}};
        for (int i = 0; i < locked; ++i) {
            rows.push_back({.id = kLockedSongs[i],
                            .unlock = UnLockType::Coins,
                            .price = 100,
                            .preview = preview,
                            .recommendTurn = i + 1});
        }
        installCatalogue(*this, rows);
    }
    void openRecommendation() {
        // With one song already played that day, home brings the recommendation and not the gift.
        gameData().setCurDayPlaySongCount(1);
        openHome(Offers::Shown);
    }
    void tapDisc(int index) { tap(findAll<SongDisc>().at(index)); }

    static int previewed() { return gameData().getCurIsPlayRecord()->getID(); }
    // The songs no longer locked, in the order of kLockedSongs, so a test can compare the whole
    // array directly.
    static std::vector<int> given() {
        std::vector<int> ids;
        std::ranges::copy_if(kLockedSongs, std::back_inserter(ids), [](int id) { return !song(id).isLocked(); });
        return ids;
    }
    // Compares only the end of the path, because a packaged preview and a fetched one lie in
    // different folders.
    void expectPreviewOf(int id) const {
        EXPECT_EQ(sound.state, State::Playing);
        EXPECT_THAT(sound.music, EndsWith(fmt::format("{}_s.mp3", id)));
    }
};

class DailyGift : public SongOffers {};
class Recommendation : public SongOffers {};

TEST_F(DailyGift, GivesTheSelectedSongOnceAndHandsThePreviewBack) {
    installSongs(3);
    openHome(Offers::Shown);
    const int middle = previewed();
    tapDisc(0);
    const int chosen = previewed();
    EXPECT_NE(chosen, middle);
    // This tap follows the first without a wait and is ignored; the preview and the title stay
    // with the song chosen before.
    tapDisc(2);
    expectPreviewOf(chosen);
    EXPECT_EQ(find<CLabelTTF>("offeredSong")->getString(), song(chosen).getSongName());

    // Noted while the dialog is still whole, so that the second tap lands where the video button
    // was. It must neither show a video nor give more songs.
    const Vec2 videoButton = centreOf(find("videoTxt"));
    tap("getOneTxt");
    tap(videoButton);
    wait(1);
    EXPECT_THAT(given(), ElementsAre(chosen));
    EXPECT_EQ(ads.videosShown, 0);
    EXPECT_FALSE(findFirst<ThreeSongLayers>() || ads.bannerVisible);
    expectPreviewOf(kFree);
}

TEST_F(DailyGift, GivesAllThreeForAWholeVideo) {
    installSongs(3);
    openHome(Offers::Shown);
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    tap("videoTxt");
    wait(1);
    EXPECT_EQ(ads.videosShown, 1);
    // A video broken off gives nothing, and the offer stays open for the second attempt.
    EXPECT_THAT(given(), testing::IsEmpty());

    ads.nextVideo = ScriptedAds::Video::Watched;
    tap("videoTxt");
    // Before the poll has heard of the video.
    tap(kCloseButton);
    wait(2);
    EXPECT_THAT(given(), testing::ElementsAreArray(kLockedSongs));
    EXPECT_FALSE(findFirst<ThreeSongLayers>());
}

TEST_F(DailyGift, IsNotForfeitedByClosingTheGame) {
    installSongs(3);
    // The run ends with the offer open and nothing chosen. The next run has one song unlocked and
    // doesn't ask again.
    inEarlierRun([&] { openHome(Offers::Shown); });
    openHome(Offers::Shown);
    EXPECT_FALSE(findFirst<ThreeSongLayers>());
    EXPECT_EQ(given().size(), 1);
}

TEST_F(DailyGift, AVideoThatEndsAsTheGameClosesGivesAllThree) {
    installSongs(3);
    inEarlierRun([&] {
        openHome(Offers::Shown);
        tap("videoTxt");
    });
    // Home isn't opened a second time, so the reward must not depend on the poll of a later scene.
    EXPECT_EQ(given().size(), 3);
}

TEST_F(DailyGift, StaysAwayWithFewerThanThreeLockedSongs) {
    installSongs(2);
    openHome(Offers::Shown);
    EXPECT_FALSE(findFirst<ThreeSongLayers>());
    EXPECT_THAT(events(), testing::Contains("THREESONGLAYER_SHOW_Remove"));
    EXPECT_TRUE(song(kLockedSongs[0]).isLocked() && song(kLockedSongs[1]).isLocked());
}

TEST_F(DailyGift, PlaysAFetchedPreviewOnlyWhileItsSongIsSelected) {
    serverSettings().SongDownloadBaseUrl = "https://songs.example/";
    installSongs(3, LoadType::Downloaded);
    openHome(Offers::Shown);
    tapDisc(0);
    // The middle song's preview was asked for on opening, but the left disc has been selected
    // since. Its arrival must stay silent.
    net.finishDownload("the middle song");
    EXPECT_EQ(sound.state, State::Stopped);
    net.finishDownload("the left song");
    expectPreviewOf(previewed());

    // Lets the discs come to rest, without which the next tap would be ignored.
    wait(0.3f);
    tapDisc(2);
    EXPECT_EQ(sound.state, State::Stopped);
    tap(kCloseButton);
    wait(1);
    // Arrives after the offer has closed and must not take the player away from the free song.
    net.finishDownload("the right song");
    expectPreviewOf(kFree);
}

TEST_F(Recommendation, FollowsTheTurnsPastUnlockedSongs) {
    installSongs(3);
    // The second turn falls to a song that is already unlocked, so it is passed over and the third
    // follows the first.
    songs().saveUnlockType(kLockedSongs[1], kUnlocked);
    for (const int expected : {kLockedSongs[0], kLockedSongs[2]}) {
        openRecommendation();
        expectPreviewOf(expected);
        tap(kCloseButton);
        EXPECT_TRUE(song(expected).isLocked());
        expectPreviewOf(kFree);
    }
}

TEST_F(Recommendation, AWholeVideoStartsTheSongInSilence) {
    installSongs(3);
    openRecommendation();
    const Node* videoButton = find("mPlayADBtnTxt", findFirst<RecommendSongLayers>());
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    tap(videoButton);
    wait(1);
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_THAT(given(), testing::IsEmpty());

    ads.nextVideo = ScriptedAds::Video::Watched;
    tap(videoButton);
    wait(1);
    // Coming back from the background would resume a preview that was merely paused; it has to be
    // stopped.
    spendInBackground(1);
    EXPECT_THAT(given(), ElementsAre(kLockedSongs[0]));
    EXPECT_TRUE(dynamic_cast<GameScene*>(runningScene()));
    EXPECT_EQ(songs().getCurPlayMusic(), &song(kLockedSongs[0]));
    EXPECT_EQ(sound.state, State::Stopped);
}

TEST_F(Recommendation, ClosedBeforeThePollHasHeardOfTheVideoItOnlyUnlocks) {
    installSongs(3);
    openRecommendation();
    tap(find("mPlayADBtnTxt", findFirst<RecommendSongLayers>()));
    // Closing at once gives up the start of the song but not the reward: the song is unlocked and
    // home stays open.
    tap(kCloseButton);
    wait(1);
    EXPECT_THAT(given(), ElementsAre(kLockedSongs[0]));
    EXPECT_TRUE(dynamic_cast<HomeScene*>(runningScene()));
    expectPreviewOf(kFree);
}

} // namespace
} // namespace tunorra::test
