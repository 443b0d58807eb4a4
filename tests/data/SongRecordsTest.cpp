/*
 * Checks the song records kept by MusicDataCtrl: what is saved and read back, how songs are looked
 * up, which are recommended or offered, how stars are counted and how audio starts. The fixture
 * installs one small catalogue, and the tests then act through the singleton. Expected values
 * depend on that catalogue's row order, which starts at index 0 with the header, so inserting or
 * moving a row shifts many of them. Progress is observed in two places, the record in memory and
 * its saved text in the store.
 */
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "data/MusicListData.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;

constexpr auto kCoins = UnLockType::Coins;

// A row's index is its position; songs are numbered ten more than their index.
struct SongRecords : Harness {
    SongRecords() {
        // Song 12 has two rows, index 1 for the first game and index 2 for ordinary play, so the
        // tests can tell which of them a lookup picks. The other rows vary in lock, load type,
        // recommendation and section; a row that sets none of these serves as the plain case.
        installCatalogue(*this,
                         {
                             {.id = kHeaderId, .item = ItemType::SectionHeader, .recommend = RemmendType::Unset},
                             {.id = 12, .item = ItemType::FirstGame, .recommend = RemmendType::Unset},
                             {.id = 12},
                             {.id = 13, .unlock = kCoins, .recommendTurn = 2},
                             {.id = 14, .audio = LoadType::Downloaded, .preview = LoadType{2}, .recommendTurn = 1},
                             {.id = 15, .unlock = kCoins, .recommend = RemmendType::NeverGifted, .recommendTurn = 2},
                             {.id = 16},
                             {.id = 17, .item = ItemType::EventSong, .unlock = UnLockType::Diamonds},
                             {.id = 18, .section = 2},
                         });
    }

    static MusicDataCtrl& songs() { return MusicDataCtrl::getInstance(); }
    // Reads the store directly, so a test sees what was written and not only what the record holds
    // in memory. An id that was never saved gives an empty text.
    static std::string savedText(int id) { return store().getString(fmt::format("SaveKey_MusicRecord{}", id)); }

    static std::vector<int> offeredAfter(int id, int count) {
        std::vector<int> ids;
        // The third argument is the row of the song just played, which in this catalogue is its id
        // less ten: song 14 is in row 4.
        for (const auto* song : songs().getNewRecordList(count, id, id - 10)) ids.push_back(song->getID());
        return ids;
    }
};

TEST_F(SongRecords, ProgressSurvivesARestartOnEveryRowOfTheSong) {
    inEarlierRun([] {
        songs().saveBestScore(12, 1200);
        songs().saveBestStarCount(12, 2);
        songs().saveCollection(12, true);
        songs().saveIsGetReword(12, true);
        songs().saveUnlockType(13, kUnlocked);
        songs().saveIsOpenType(kHeaderId, true);
    });
    // The score comes first in the text and the stars fourth. The second number is the lock, which
    // is why locked song 13 starts with 1 there in the next test.
    EXPECT_EQ(savedText(12), "1200;0;1;2;0;0;1;");
    // Both rows of song 12 must carry the same progress, although it was saved once by id.
    for (const int index : {1, 2}) EXPECT_EQ(songs().getRecords()[index].toSavedText(), savedText(12));
    EXPECT_FALSE(songs().getRecord(13)->isLocked());
    EXPECT_TRUE(songs().getRecord(15)->isLocked());
    EXPECT_TRUE(songs().getSceneRecord(1)->getCurIsOpen());
}

TEST_F(SongRecords, AnOddSavedTextReadsAsFarAsItGoes) {
    // Song 13 is locked for coins, so a field missing from the text keeps the 1 in second place
    // instead of becoming 0. A number too large for an int stops at 2147483647, stars are held
    // between 0 and 6, a flag of 2 reads as 0, and fields after the seventh are ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0;1;0;0;0;0;0;"},
        {"50", "50;1;0;0;0;0;0;"},
        {"x;3;2;1;1;1;1;9;9", "0;3;0;1;1;1;1;"},
        {"99999999999;0;0;70", "2147483647;0;0;6;0;0;0;"},
        {"0;0;0;-1", "0;0;0;0;0;0;0;"},
    };
    for (const auto& [stored, read] : cases) {
        // Each case starts from a fresh copy, since missing fields keep what the record already
        // holds.
        MusicRecordTemplate record = *songs().getRecord(13);
        record.readSavedText(stored);
        EXPECT_EQ(record.toSavedText(), read);
    }
}

TEST_F(SongRecords, TheBestNeverFallsAndOnlyHeadersOpen) {
    songs().saveBestScore(16, 800);
    songs().saveBestStarCount(16, 3);
    // A lower result still returns true, because the song was found; the stored best simply stays
    // at 800 and 3. Only an unknown id, such as 99 below, returns false and writes nothing.
    EXPECT_TRUE(songs().saveBestScore(16, 500));
    EXPECT_TRUE(songs().saveBestStarCount(16, 1));
    EXPECT_TRUE(songs().saveIsOpenType(16, true));
    EXPECT_EQ(savedText(16), "800;0;0;3;0;0;0;");

    EXPECT_FALSE(songs().saveBestScore(99, 500));
    EXPECT_EQ(savedText(99), "");
}

TEST_F(SongRecords, LookupsSkipWhatIsNotASongAndFallBack) {
    EXPECT_EQ(songs().getRecord(12)->getIndex(), 2);
    // A header is not a song, so asking for its id falls back to row 1 instead of returning null.
    EXPECT_EQ(songs().getRecord(kHeaderId)->getIndex(), 1);
    EXPECT_FALSE(songs().checkRecord(kHeaderId));
    EXPECT_TRUE(songs().checkRecord(17));
    EXPECT_EQ(songs().getRecordByIdOrIndex(12, 2)->getIndex(), 2);
    // Row 5 holds song 15 and not 12, so id and index disagree and the answer is row 1.
    EXPECT_EQ(songs().getRecordByIdOrIndex(12, 5)->getIndex(), 1);
    EXPECT_EQ(songs().getSceneRecord(2), nullptr);

    // The results fit a search that begins on the given row itself and passes over the given id.
    // From row 1 both rows of song 12 are passed and 13 is found; from row 8 song 18 is passed and
    // the search wraps round to 12; from row 7 song 17 is taken at once.
    EXPECT_EQ(songs().getNextRecord(1, 12)->getID(), 13);
    EXPECT_EQ(songs().getNextRecord(8, 18)->getID(), 12);
    EXPECT_EQ(songs().getNextRecord(7, 18)->getID(), 17);
}

TEST_F(SongRecords, AnEmptyCatalogueYieldsNothingAndStartsNothing) {
    replaceAsset("excleFile/musiclist.csv", std::nullopt);
    songs().startGame(12);
    songs().palyMusic(12, false, false);
    EXPECT_THAT((std::vector{songs().getRecord(12), songs().getNextRecord(0, 12), songs().getRoundRecord(1),
                             songs().getRoundRecordThree(), songs().getStartMusic()}),
                testing::Each(nullptr));
    EXPECT_EQ(sound.music, "");
    // With no catalogue row to ask, the load check still answers true.
    EXPECT_TRUE(gameData().getSongLoadType(12, false));
}

TEST_F(SongRecords, TheRecommendationMovesOnPastUnlockedSongsWithoutLookingBack) {
    EXPECT_EQ(songs().getRoundRecord(2)->getID(), 13);
    // Turn 1 belongs to song 14, which has no lock, so the answer is the next locked song down the
    // list, 15. Turn 2 is shared by 13 and 15, and the earlier row wins.
    EXPECT_EQ(songs().getRoundRecord(1)->getID(), 15);

    songs().setAllListUnlockIdel(true);
    EXPECT_EQ(songs().getRoundRecord(1)->getID(), 17);
    songs().saveUnlockType(17, kUnlocked);
    // Once 17 is unlocked no locked song follows, and the result is null rather than a song from
    // earlier in the list.
    EXPECT_EQ(songs().getRoundRecord(1), nullptr);
}

TEST_F(SongRecords, TheGiftOffersEachLockedSongOnce) {
    // The loop relies on the gift running out and returning null. A multiset sorts the ids, as
    // their order is not checked, yet would still show a song offered twice.
    std::multiset<int> offered;
    while (const auto* song = songs().getRoundRecordThree()) offered.insert(song->getID());
    // Song 15 is locked too, but its row is marked NeverGifted.
    EXPECT_THAT(offered, ElementsAre(13, 17));
}

TEST_F(SongRecords, AfterAGameLaterLockedSongsComeFirst) {
    // The locked songs after 14 come first (15, 17), then the unlocked ones after it (16, 18),
    // then the unlocked ones of the whole list except 14 itself (12, 16, 18). That is why 16 and
    // 18 appear twice, and why seven come back when ten were asked for.
    EXPECT_THAT(offeredAfter(14, 10), ElementsAre(15, 17, 16, 18, 12, 16, 18));
    EXPECT_THAT(offeredAfter(14, 3), ElementsAre(15, 17, 16));
    EXPECT_THAT(offeredAfter(18, 10), ElementsAre(12, 14, 16));
}

TEST_F(SongRecords, StarsAreTotalledByListAndCappedBySection) {
    // Seven results of 3 make 21, but section 1 reports at most 15, three stars for each of the
    // songs 12 to 16. The event song 17 adds nothing to that maximum.
    for (int song = 0; song < 7; ++song) songs().setSeceneStarCountByIndex(1, 3);
    songs().saveBestStarCount(18, 2);
    EXPECT_EQ(songs().getStarAllCount(), 17);
    EXPECT_EQ(std::pair(songs().getCurSceneStarGetCount(1), songs().getCurSceneStarAllCount(1)), std::pair(15, 15));
    EXPECT_EQ(std::pair(songs().getCurSceneStarGetCount(2), songs().getCurSceneStarAllCount(2)), std::pair(2, 3));

    for (int song = 0; song < 2; ++song) songs().setSeceneStarCountByIndex(1, 0);
    // If each zero displaces a three, the sum behind the cap was 18 and is now 12; taking 6 from
    // the capped 15 would give 9.
    EXPECT_EQ(songs().getCurSceneStarGetCount(1), 12);
}

TEST_F(SongRecords, StartingASongPicksItsRowUnlessTheSongIsAlreadyCurrent) {
    installBeatmap(*this, 16, "c[L]");
    const auto start = [](int id, bool isFirstGame) {
        songs().startGame(id, false, isFirstGame);
        return songs().getStartMusic()->getIndex();
    };
    EXPECT_EQ(start(12, true), 1);
    // Song 12 is already current, so its first-game row stays selected. After song 16 has been
    // played, the same call picks the ordinary row 2.
    EXPECT_EQ(start(12, false), 1);
    EXPECT_EQ(start(16, false), 6);
    EXPECT_NE(MusicListData::getInstance().getNextNode(), nullptr);
    EXPECT_EQ(start(12, false), 2);
    EXPECT_EQ(start(99, false), 1);
}

TEST_F(SongRecords, AudioPlaysFromWhereTheCatalogueSaysItIs) {
    sound.setMusicVolume(0.2f);
    songs().palyMusic(14, true, true);
    // The preview of song 14 has a load type that plays nothing, yet the call still puts the
    // volume back to full.
    EXPECT_EQ(std::pair(sound.music, sound.getMusicVolume()), std::pair(std::string(), 1.0f));
    songs().palyMusic(12, true, true);
    EXPECT_EQ(std::pair(sound.music, sound.looping), std::pair(std::string("localFile/12_s.mp3"), true));

    gameData().setIsGameClose(true);
    songs().palyMusic(14, false, false);
    EXPECT_EQ(sound.music, dataDirectory / "localFile/14.mp3");
    // The game is marked as closed, so the downloaded file is loaded but held paused.
    EXPECT_EQ(sound.state, RecordingAudio::State::Paused);
    songs().palyMusic(MusicDataCtrl::kNoSong, false, false);
    EXPECT_EQ(sound.state, RecordingAudio::State::Stopped);
}

} // namespace
} // namespace tunorra::test
