/*
 * Checks a song's row in the list: what it shows for each state of its song, what its buttons cost
 * and start, and how its preview behaves. Some tests build single rows without a list and compare
 * their visible parts; the others tap rows in the home scene and read the wallet, the started
 * song, the events and the recorded sound. Rows are reused and can vanish while a video or a
 * download is under way, so many tests change the song or the page between a tap and its answer.
 * The previews have a fixture of their own, with songs that must be fetched first.
 */
#include <fmt/format.h>

#include "app/MoreLangueCtrl.h"
#include "app/ui/GuiProgressBar.h"
#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "home/ListMusicSelectItem.h"
#include "home/RecommendSongLayers.h"
#include "platform/ServerSettings.h"
#include "support/Game.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using Row = ListMusicSelectItem;
using State = RecordingAudio::State;
using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Songs of the packaged catalogue.
constexpr int kOde = 1112, kMinuet = 1120, kCanonFor100Coins = 1090, kSeoulFor3Diamonds = 1205;

class SongRows : public Game {
protected:
    // 0 stands for no song started.
    int startedSong() { return songs().getStartMusic() ? songs().getStartMusic()->getID() : 0; }
    // The pictures and texts that can be seen, each with its place in the row.
    std::vector<std::string> look(Node* row) {
        std::vector<std::string> parts;
        for (Node* node : findAll<Node>(row)) {
            // A part can be hidden or merely transparent; either way the player doesn't see it.
            if (!node->isShown() || node->getOpacity() == 0) continue;
            // Positions are taken relative to the row, so two rows can be compared wherever they
            // stand.
            const Vec2 at = row->convertToNodeSpace(worldCentre(node));
            const auto* sprite = dynamic_cast<Sprite*>(node);
            const auto* label = dynamic_cast<Label*>(node);
            // Rounded to whole numbers, so tiny differences in placing don't count. A node that is
            // neither picture nor label has no name but still adds its place and width.
            parts.push_back(fmt::format("{} {:.0f} {:.0f} {:.0f}",
                                        sprite  ? sprite->getPictureName()
                                        : label ? label->getString()
                                                : "",
                                        at.x, at.y, node->width() * node->getScaleX()));
        }
        return parts;
    }
    bool shows(Node* row, const std::string& pictureOrText) {
        // The space closes the name. Without it, "120" would also be found in a row that shows
        // "1200".
        return std::ranges::any_of(look(row), [&](const auto& part) { return part.starts_with(pictureOrText + " "); });
    }
    // A row on its own, outside any list or scene.
    static Handle<Row> rowFor(int id) { return make<Row>(&song(id), Size{680, 146}, LIST_ITEM_TYPE::Song, false); }
};

TEST_F(SongRows, EachStateHasItsOwnPartsAndAReusedRowKeepsNothingOfItsLastSong) {
    installCatalogue(*this, {{.id = 1, .songType = SongType::Hot},
                             {.id = 2, .difficulty = SongDfType::Hard},
                             {.id = 3, .songType = SongType::New, .unlock = UnLockType::Coins, .price = 120},
                             {.id = 4, .difficulty = SongDfType::Expert, .unlock = UnLockType{7}, .price = 5},
                             {.id = 5, .name = std::string(60, 'W')}});
    launch();
    songs().saveBestStarCount(1, 2);
    songs().saveCollection(1, true);
    // Locked but without a price, unlike songs 3 and 4: the lock shows, yet the button is the one
    // of a free song.
    songs().saveUnlockType(2, kLocked);
    const std::vector<std::string> optional = {"homeScene/hotTag.png",
                                               "homeScene/newTag.png",
                                               "Hard",
                                               "Expert",
                                               "homeScene/starSmall.png",
                                               "homeScene/collectOkBtn.png",
                                               "homeScene/suo.png",
                                               "btn/startBtn2.png",
                                               "btn/startBtn3.png",
                                               "btnIcon/coinSamll.png",
                                               "btnIcon/diamondSmall.png",
                                               "120"};
    const auto partsOf = [&](int id) {
        std::vector<std::string> shown;
        std::ranges::copy_if(optional, std::back_inserter(shown), [&](auto& p) { return shows(rowFor(id).get(), p); });
        return shown;
    };
    EXPECT_THAT(partsOf(1), UnorderedElementsAre("homeScene/hotTag.png", "homeScene/starSmall.png",
                                                 "homeScene/collectOkBtn.png", "btn/startBtn2.png"));
    EXPECT_THAT(partsOf(2), UnorderedElementsAre("Hard", "homeScene/suo.png", "btn/startBtn2.png"));
    EXPECT_THAT(partsOf(3), UnorderedElementsAre("homeScene/newTag.png", "homeScene/suo.png", "btn/startBtn3.png",
                                                 "btnIcon/coinSamll.png", "120"));
    // The unlocking type 7 has no price in coins to show, and the row falls back to the picture
    // for diamonds.
    EXPECT_THAT(partsOf(4),
                UnorderedElementsAre("Expert", "homeScene/suo.png", "btn/startBtn3.png", "btnIcon/diamondSmall.png"));

    // All 25 pairs, a song followed by itself included, so that each state is seen both leaving
    // and arriving.
    for (int before = 1; before <= 5; ++before) {
        for (int after = 1; after <= 5; ++after) {
            const auto reused = rowFor(before);
            reused->updateRecord(&song(after));
            const auto reference = rowFor(after);
            EXPECT_EQ(find<Label>("mPlayADBtnTxt", reference.get())->getFontSize(), 32);
            // A new row starts with size 32, and an update sets 30 when the song is unlocked. The
            // reference is therefore updated with its own song before the two are compared, or
            // they would differ in this alone.
            EXPECT_EQ(find<Label>("mPlayADBtnTxt", reused.get())->getFontSize(), song(after).isLocked() ? 32 : 30);
            reference->updateRecord(&song(after));
            EXPECT_EQ(look(reused.get()), look(reference.get())) << before << " reused for " << after;
        }
    }
}

TEST_F(SongRows, TextsStayOnTheirButtonsAndTagsInEveryLanguageAndSitInTheMiddleOfThem) {
    // In ems: descenders take a Latin text's ink up to this far below the middle of its line.
    constexpr float kOffCentre = 0.15f;
    launch();
    for (const LanguageEntry& language : MoreLangueCtrl::getInstance().getShowNameList()) {
        MoreLangueCtrl::getInstance().changeLanguage(language.type);
        for (const int id : {kOde, kSeoulFor3Diamonds, 1105}) {
            const auto row = rowFor(id);
            for (Label* label : findAll<Label>(row.get())) {
                if (!label->isShown()) continue;
                // The parent is the button or tag on which the text stands, and both corners of
                // the ink have to lie on it.
                const Node* shape = label->getParent();
                // The box of the drawn glyphs and not of the line, so accents and descenders of
                // the current language count.
                const Rect ink = label->getInkBox();
                const Vec2 low = label->convertToWorldSpace(ink.origin);
                const Vec2 high = label->convertToWorldSpace(ink.origin + Vec2{ink.size.width, ink.size.height});
                EXPECT_TRUE(shape->contains(low) && shape->contains(high)) << label->getString();
                const float middle = worldCentre(shape).y;
                // A text whose line isn't set in the middle of its parent, give or take half a
                // unit, is only checked for staying inside.
                if (std::abs(worldCentre(label).y - middle) > 0.5f) continue;
                // The font size as it appears on screen. Size 32 drawn at half scale gives an em
                // of 16, and the ink may then be 0.15 * 16 = 2.4 off the middle.
                const float em = label->getFontSize() * (high.y - low.y) / ink.size.height;
                EXPECT_NEAR((low.y + high.y) / 2, middle, kOffCentre * em) << label->getString();
            }
        }
    }
}

TEST_F(SongRows, ABannerCountsItsSectionsStars) {
    songs().saveBestStarCount(kOde, 3);
    songs().saveBestStarCount(kMinuet, 1);
    openHome();
    Node* banner = rowOf(songs().getSceneRecord(1)->getID());
    EXPECT_TRUE(shows(banner, "Popular"));
    // Three stars and one make 4 of the section's 15. That is 26.67%, and the bar takes the whole
    // part, 26.
    EXPECT_TRUE(shows(banner, "4/15"));
    EXPECT_EQ(findFirst<GuiProgressBar>(banner)->getPercentage(), 26);
}

TEST_F(SongRows, OneCoinShortOpensTheCoinDialogAndTakesNothing) {
    giveCoins(99);
    openHome();
    tapInRow(kCanonFor100Coins, Row::kPriceButton);
    // A refused purchase leads to the dialog for getting coins and leaves the 99 coins and the
    // lock as they were.
    EXPECT_NE(find("mGetCoinsByDiamondLayers"), nullptr);
    EXPECT_EQ(wallet().coins, 99);
    EXPECT_TRUE(song(kCanonFor100Coins).isLocked());
}

TEST_F(SongRows, ExactlyThePriceInDiamondsUnlocksForGoodAndStarts) {
    // The purchase is made in a run that ends, so the checks after it read what was saved and not
    // what was in memory.
    inEarlierRun([this] {
        giveDiamonds(3);
        openHome();
        tap("mKpopTab");
        tapInRow(kSeoulFor3Diamonds, Row::kPriceButton);
        EXPECT_EQ(startedSong(), kSeoulFor3Diamonds);
        EXPECT_EQ(gameData().getIsStartIndex(), song(kSeoulFor3Diamonds).getIndex());
        EXPECT_THAT(events(), Contains("SongItem_Click_PlayBtn_diamond"));
    });
    EXPECT_EQ(wallet(), Wallet{});
    EXPECT_FALSE(song(kSeoulFor3Diamonds).isLocked());
}

TEST_F(SongRows, TwoButtonsPressedAtOnceCostThePriceOnceAndNoVideo) {
    giveCoins(500);
    openHome();
    // Both places are noted before the first touch, since the row changes as soon as one button
    // takes effect.
    const Vec2 price = centreOf(find(Row::kPriceButton, rowOf(kCanonFor100Coins)));
    const Vec2 video = centreOf(find(Row::kPlayButton, rowOf(kCanonFor100Coins)));
    input().touchBegan(0, price);
    input().touchBegan(1, video);
    input().touchEnded(0, price);
    input().touchEnded(1, video);
    wait(1);
    // The price button is released first and wins: 500 - 100 = 400. The release of the second
    // finger must not start a video.
    EXPECT_EQ(wallet().coins, 400);
    EXPECT_EQ(ads.videosShown, 0);
    EXPECT_EQ(startedSong(), kCanonFor100Coins);
}

TEST_F(SongRows, APriceThatIsOutOfDateIsNotCharged) {
    giveCoins(500);
    openHome();
    // Unlocks the song behind the row's back, so the price still stands there when it is tapped.
    // The tap has to go by the song's state and not by what the row shows.
    songs().saveUnlockType(kCanonFor100Coins, kUnlocked);
    tapInRow(kCanonFor100Coins, Row::kPriceButton);
    EXPECT_EQ(wallet().coins, 500);
    EXPECT_EQ(startedSong(), kCanonFor100Coins);
}

TEST_F(SongRows, AFreeButtonLeftOnASongThatIsLockedAgainGivesNothingAway) {
    giveCoins(500);
    giveDiamonds(50);
    for (const auto& [id, tab] : {std::pair{kCanonFor100Coins, ""}, {kSeoulFor3Diamonds, "mKpopTab"}}) {
        SCOPED_TRACE(id);
        songs().saveUnlockType(id, kUnlocked);
        openHome();
        if (*tab) tap(tab);
        // The row is built while the song is free and keeps that button when the song is locked
        // again just below.
        ASSERT_EQ(find(Row::kPlayButton, rowOf(id))->getTag(), Row::kFree);
        songs().saveUnlockType(id, kLocked);
        tapInRow(id, Row::kPlayButton);
        wait(1);
        EXPECT_TRUE(song(id).isLocked());
        EXPECT_EQ(startedSong(), 0);
        EXPECT_EQ(ads.videosShown, 0);
        // The refused tap also brings the row up to date: it now shows the price, and the play
        // button asks for a video.
        EXPECT_TRUE(find(Row::kPriceButton, rowOf(id))->isShown());
        EXPECT_EQ(find(Row::kPlayButton, rowOf(id))->getTag(), Row::kVideo);
    }
    EXPECT_EQ(wallet(), (Wallet{500, 50}));
}

TEST_F(SongRows, AVideoUnlocksTheSongItWasAskedForWhateverBecameOfTheRow) {
    openHome();
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    tapInRow(kCanonFor100Coins, Row::kPlayButton);
    wait(2);
    EXPECT_TRUE(song(kCanonFor100Coins).isLocked());

    ads.nextVideo = ScriptedAds::Video::Unanswered;
    tapInRow(kCanonFor100Coins, Row::kPlayButton);
    // Leaves the tab and then the page while the video is unanswered, so the row that asked for it
    // no longer shows the song when the result comes.
    tap("mEdmTab");
    wait(0.6f);
    tap("song");
    EXPECT_EQ(ads.videosShown, 2);
    // Stands in for the advertisement's answer, which reaches the game as this value and is picked
    // up by a poll.
    gameData().setRewordAdsCallBackTag(RewardResult::Earned);
    wait(0.6f);
    EXPECT_FALSE(song(kCanonFor100Coins).isLocked());
    EXPECT_EQ(startedSong(), kCanonFor100Coins);
}

TEST_F(SongRows, AnotherSongStartedBeforeThePollPlaysAndTheVideosSongIsKept) {
    installCatalogue(*this, {{.id = kOde},
                             {.id = 7, .audio = LoadType::Downloaded},
                             {.id = 8, .unlock = UnLockType::Coins, .price = 100},
                             {.id = 9, .unlock = UnLockType::Coins, .price = 100}});
    // In both rounds the video's song is unlocked but must not push aside the song tapped later.
    // The first round taps song 7, which needs a download and so starts nothing yet; the second
    // taps one that can start at once.
    for (const auto& [watched, tapped] : {std::pair{8, 7}, std::pair{9, kOde}}) {
        openHome();
        tapInRow(watched, Row::kPlayButton);
        tapInRow(tapped, Row::kPlayButton);
        wait(1);
        EXPECT_FALSE(song(watched).isLocked());
        EXPECT_EQ(startedSong(), tapped == kOde ? kOde : 0) << "song 7 waits for its download";
    }
}

TEST_F(SongRows, EachWayOfUnlockingReportsItsTapAndItsSuccess) {
    installCatalogue(*this, {{.id = 1, .unlock = UnLockType::Coins, .price = 1, .audio = LoadType::Downloaded},
                             {.id = 2, .unlock = UnLockType::Coins, .price = 1, .audio = LoadType::Downloaded},
                             {.id = 3, .unlock = UnLockType::Diamonds, .price = 1, .audio = LoadType::Downloaded}});
    // Just enough for one purchase each: the coin goes to song 2 and the diamond to song 3, while
    // song 1 is unlocked by its video.
    giveCoins(1);
    giveDiamonds(1);
    // Each song's ID is also the code of the button that unlocks it.
    for (const auto& [id, success] :
         {std::pair{1, "Advunlock_sucess"}, {2, "Coinunlock_success"}, {3, "Diamondunlock_success"}}) {
        openHome();
        EXPECT_THAT(takeScreenEvents(), Contains("page_show|null|main|-1|0"));
        tapInRow(id, id == 1 ? Row::kPlayButton : Row::kPriceButton);
        wait(0.6f);
        // For song 2 these become "button_click|Song 2|main|2|2", "Coinunlock_success|Song
        // 2|main|2|1" and "song_load_request|Song 2|null|2|0". Other events may stand between
        // them.
        EXPECT_THAT(takeScreenEvents(),
                    testing::IsSupersetOf({fmt::format("button_click|Song {0}|main|{0}|{0}", id),
                                           fmt::format("{1}|Song {0}|main|{0}|1", id, success),
                                           fmt::format("song_load_request|Song {0}|null|{0}|0", id)}));
    }
}

TEST_F(SongRows, APreviewTappedWithASecondFingerIsNotTakenForTheSongsDownload) {
    installCatalogue(*this, {{.id = 7, .audio = LoadType::Downloaded}, {.id = 8, .preview = LoadType::Downloaded}});
    serverSettings().SongDownloadBaseUrl = "https://songs.invalid/Music/";
    setOnline(true);
    openHome();
    const Vec2 preview = centreOf(find(Row::kPreviewButton, rowOf(8)));
    // The second finger is already down on a preview when the other song is started, and is lifted
    // only afterwards. Its release must not ask for a download that could be mistaken for the
    // song's own.
    input().touchBegan(1, preview);
    tapInRow(7, Row::kPlayButton);
    input().touchEnded(1, preview);
    wait(0.2f);
    ASSERT_EQ(net.downloads.size(), 1u);
    EXPECT_THAT(net.downloads.front().url, testing::EndsWith("/7.mp3"));
}

TEST_F(SongRows, WhatWasPaidForStaysUnlockedWhenItsDownloadFails) {
    installCatalogue(*this, {{.id = 7, .unlock = UnLockType::Coins, .price = 100, .audio = LoadType::Downloaded}});
    giveCoins(250);
    openHome();
    tapInRow(7, Row::kPriceButton);
    wait(0.5f);
    tap("btn/backBtn3.png");
    // The purchase holds although the download was given up: the row has the button of a free
    // song. Tapping it opens the download again, and the coins stay at 250 - 100 = 150.
    EXPECT_TRUE(shows(rowOf(7), "btn/startBtn2.png"));
    tapInRow(7, Row::kPlayButton);
    EXPECT_NE(find("downLoad0"), nullptr);
    EXPECT_EQ(wallet().coins, 150);
    EXPECT_EQ(startedSong(), 0);
}

TEST_F(SongRows, ARowWithoutItsPicturesStillPlays) {
    for (const auto* picture : {"homeScene/viewListBg.png", "homeScene/viewSwitchBg.png", "homeScene/hotTag.png"}) {
        // Done before home opens, so the rows are built without these pictures from the beginning.
        replaceAsset(picture, std::nullopt);
    }
    openHome();
    tapInRow(kOde, Row::kPlayButton);
    EXPECT_EQ(startedSong(), kOde);
}

TEST_F(SongRows, ADragThatBeginsOnAButtonOnlyScrolls) {
    openHome();
    const Vec2 button = centreOf(find(Row::kPlayButton, rowOf(kMinuet)));
    // A finger that moves 100 upwards within a second scrolls the list, and lifting it must not
    // count as a tap on the button where it began.
    drag(button, button + Vec2{0, 100}, 1);
    wait(0.2f);
    EXPECT_EQ(startedSong(), 0);
}

class Previews : public SongRows {
protected:
    static constexpr int kFetched = 21, kAlsoFetched = 22;

    // The first song is listed twice.
    void SetUp() override {
        serverSettings().SongDownloadBaseUrl = "https://songs.test/Music/";
        serverSettings().TimestampProbeUrl = "";
        // With kOde in two rows, a reaction that each row carried out for itself would happen
        // twice.
        installCatalogue(*this, {{.id = kOde},
                                 {.id = kMinuet},
                                 {.id = kOde},
                                 {.id = kFetched, .preview = LoadType::Downloaded},
                                 {.id = kAlsoFetched, .preview = LoadType::Downloaded}});
        setOnline(true);
        openHome();
    }
    void tapCover(int id) {
        tapInRow(id, Row::kPreviewButton);
        // Keeps the next tap from being taken for the second half of a double tap.
        wait(0.3f);
    }
    std::vector<int> rowsShownPlaying() {
        std::vector<int> ids;
        for (Row* row : findAll<Row>()) {
            // A row that plays shows this node. A song listed twice is therefore reported twice.
            if (find("mAtcNode", row)->isShown()) ids.push_back(row->getRecord()->getID());
        }
        return ids;
    }
    bool hears(int id) {
        // The slash keeps the ID whole: "/1_s.mp3" doesn't match the preview of song 21.
        return sound.state == State::Playing && sound.looping && sound.music.ends_with(fmt::format("/{}_s.mp3", id));
    }
};

TEST_F(Previews, OneSongPlaysAtATimeAndADoubleTapCountsOnce) {
    // Two taps with no wait between them. Were both counted, the second would stop what the first
    // had started.
    tapInRow(kMinuet, Row::kPreviewButton);
    tapCover(kMinuet);
    EXPECT_TRUE(hears(kMinuet));
    tapCover(kOde);
    EXPECT_TRUE(hears(kOde));
    EXPECT_THAT(rowsShownPlaying(), UnorderedElementsAre(kOde, kOde));
    tapCover(kOde);
    EXPECT_EQ(sound.state, State::Stopped);
    EXPECT_THAT(rowsShownPlaying(), IsEmpty());
}

TEST_F(Previews, AnOfferHandsOverOnceWhetherTwoRowsShowTheSongOrNone) {
    const auto handOver = [](int id) {
        gameData().setCurIsPlayRecord(&song(id));
        // Both rows of kOde are on screen for the first hand-over. If each answered it by toggling
        // the preview, the second would silence the first.
        postNotification(notice::kPreviewHandOver, IntRef(id));
    };
    handOver(kOde);
    EXPECT_TRUE(hears(kOde));
    // On the store page there is no row to receive the hand-over, and the preview has to start all
    // the same.
    tap("store");
    handOver(kMinuet);
    EXPECT_TRUE(hears(kMinuet));
}

TEST_F(Previews, NonePlaysOnIntoTheGame) {
    tapCover(kFetched);
    tapCover(kOde);
    tapInRow(kMinuet, Row::kPlayButton);
    ASSERT_EQ(startedSong(), kMinuet);
    // The first preview asked for arrives only now, when the game has begun, and must not sound,
    // not even after a return from the background.
    net.finishDownload("audio");
    spendInBackground(1);
    EXPECT_EQ(sound.state, State::Stopped);
}

TEST_F(Previews, WithoutANetworkThereIsOnlyAMessage) {
    setOnline(false);
    tapCover(kFetched);
    EXPECT_NE(findFirst<PromptNode>(), nullptr);
    // The tap ends with the message; not even a button sound is played.
    EXPECT_THAT(sound.effects, IsEmpty());
    EXPECT_THAT(rowsShownPlaying(), IsEmpty());
}

TEST_F(Previews, AFailedDownloadIsTriedAgainByTheNextTapAndHeardEvenWithItsRowGone) {
    tapCover(kFetched);
    net.finishDownload(std::nullopt);
    EXPECT_THAT(rowsShownPlaying(), IsEmpty());
    tapCover(kFetched);
    // Takes the row away while its preview is being fetched. The download belongs to the song and
    // is heard without the row.
    tap("store");
    ASSERT_EQ(net.downloads.size(), 1u);
    net.finishDownload("audio");
    EXPECT_TRUE(hears(kFetched));
}

TEST_F(Previews, APageInPlaceOfOneIsNeitherKeptNorPlayedAndTheNextTapFetchesItAgain) {
    constexpr auto kPage = "<html>Sign in to this network</html>";
    sound.unplayable = {kPage};
    // The page is already stored under the preview's name, as if an earlier download had been
    // accepted. The tap has to find that it can't be played and fetch the song again.
    writeFile(dataDirectory / "localFile" / fmt::format("{}_s.mp3", kFetched), kPage);
    tapCover(kFetched);
    ASSERT_EQ(net.downloads.size(), 1u);
    net.finishDownload(kPage);
    EXPECT_FALSE(hears(kFetched));
    EXPECT_THAT(rowsShownPlaying(), IsEmpty());

    // Asking once more shows that the second page wasn't kept either, since a stored preview would
    // need no download.
    tapCover(kFetched);
    ASSERT_EQ(net.downloads.size(), 1u);
    net.finishDownload("audio");
    EXPECT_TRUE(hears(kFetched));
}

TEST_F(Previews, ATapOrAHandOverOpensAStoredFileOnceToCheckIt) {
    constexpr auto kPage = "<html>Sign in to this network</html>";
    sound.unplayable = {kPage};
    const auto stored = [](int id) { return storedSongPath(songFileName(id, /*preview=*/true)); };
    // Since the last time that it was asked.
    const auto checks = [this](const std::string& path) {
        // Counts the checks of one file and then forgets them all, so each call covers only what
        // happened since the one before.
        const auto count = std::ranges::count(sound.checked, path);
        sound.checked.clear();
        return count;
    };
    writeFile(stored(kFetched), "audio");
    writeFile(stored(kAlsoFetched), kPage);

    tapCover(kFetched);
    EXPECT_TRUE(hears(kFetched));
    EXPECT_EQ(checks(stored(kFetched)), 1);
    tapCover(kFetched);
    EXPECT_EQ(sound.state, State::Stopped);
    // The tap that stops the preview opens the file once as well, and no more often than the one
    // that started it.
    EXPECT_EQ(checks(stored(kFetched)), 1);

    tapCover(kAlsoFetched);
    EXPECT_EQ(checks(stored(kAlsoFetched)), 1);
    // A stored file that fails its check is deleted and fetched anew, as the one download below
    // shows.
    EXPECT_FALSE(files::exists(stored(kAlsoFetched)));
    EXPECT_EQ(net.downloads.size(), 1u);

    gameData().setCurIsPlayRecord(&song(kFetched));
    postNotification(notice::kPreviewHandOver, IntRef(kFetched));
    EXPECT_TRUE(hears(kFetched));
    EXPECT_EQ(checks(stored(kFetched)), 1);
}

TEST_F(Previews, ADownloadIsAskedForAgainOnlyWhenAnotherHasOvertakenIt) {
    // Two further taps while the first download is under way add no second one.
    for (const int id : {kFetched, kFetched, kFetched}) tapCover(id);
    EXPECT_EQ(net.downloads.size(), 1u);
    tapCover(kAlsoFetched);
    // The other preview was asked for in between, so this tap has to make the first song the
    // wanted one again. Whatever order the answers come in, it is the one heard at the end.
    tapCover(kFetched);
    while (!net.downloads.empty()) net.finishDownload("audio");
    EXPECT_TRUE(hears(kFetched));
}

TEST_F(Previews, AnOffersOneThatIsStillOnItsWayIsNotPlayedOnComingBack) {
    runningScene()->addChild(make<RecommendSongLayers>(kFetched, /*isGameOver=*/true));
    spendInBackground(1);
    // The offer's preview is still being fetched, so coming back to the foreground has nothing to
    // resume. It starts once the file has arrived.
    EXPECT_NE(sound.state, State::Playing);
    net.finishDownload("audio");
    EXPECT_TRUE(hears(kFetched));
}

TEST_F(Previews, OneThatArrivesInTheBackgroundWaitsForThePlayer) {
    tapCover(kFetched);
    director().enterBackground();
    net.finishDownload("audio");
    // The file that arrives in the background is loaded but held, and sounds only when the game is
    // in front again.
    EXPECT_EQ(sound.state, State::Paused);
    director().enterForeground();
    EXPECT_TRUE(hears(kFetched));
}

} // namespace
} // namespace tunorra::test
