/*
 * Checks what the home scene offers on entering it: a gift of songs, a recommended song, the box
 * of a completed section or a rating prompt. Each test prepares the player's progress, enters home
 * one or more times and compares the name of the offer found. Progress is kept between entries,
 * and some tests carry it over from an earlier run, so the order of entries matters.
 */
#include "home/ListMusicSelectItem.h"
#include "store/StoreWidgets.h"
#include "support/Game.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;

constexpr auto kGift = "mThreeSongLayers", kRecommended = "mHomeRecommendSong";
constexpr auto kBox = "mBoxLayers", kRating = "mEvaluationLayerscur";

class EntryOffers : public Game {
protected:
    // Joins the names of all offers on screen. A comparison with a single name therefore also
    // proves that no second offer is open beside it.
    std::string offered() {
        std::string names;
        for (const auto* name : {kGift, kRecommended, kBox, kRating}) names += find(name) ? name : "";
        return names;
    }
    std::string enter(Offers offers = Offers::Shown) {
        openHome(offers);
        return offered();
    }
    void closeSongOffer() {
        tap("btn/X3.png");
        wait(1);
    }
    void earnAllStarsOfTheFirstSection() {
        for (const auto& record : songs().getRecords()) {
            if (record.getSceneType() == 1 && record.isRegular()) songs().saveBestStarCount(record.getID(), 3);
        }
        // Home opens its list at the current song, so this choice decides which part of the list
        // comes up on the next entry.
        songs().setCurPlayMusic(songs().getFallbackRecord());
    }
};

TEST_F(EntryOffers, ADayBringsTheGiftThenTwoSongsThenTwoRatingPrompts) {
    gameData().setPlayGameCount(2);
    std::vector<std::string> day;
    // Each round opens home anew without closing what the last one showed. The sixth entry finds
    // the day's offers used up.
    for (int entry = 0; entry < 6; ++entry) day.push_back(enter());
    EXPECT_THAT(day, ElementsAre(kGift, kRecommended, kRecommended, kRating, kRating, ""));
}

TEST_F(EntryOffers, OnlyAPlayerWhoHasPlayedAndNotYetRatedIsAskedTo) {
    gameData().setPlayGameCount(1);
    EXPECT_EQ(enter(Offers::Skipped), "");
    gameData().setPlayGameCount(2);
    // Skipping leaves out the gift and the recommendation only; the rating prompt and the box
    // still come.
    EXPECT_EQ(enter(Offers::Skipped), kRating);
    wait(5);
    tap(kCrossPicture);
    EXPECT_EQ(offered(), "");
    // Closing the prompt is not rating. Only this flag marks the player as having rated, and it
    // ends the prompts.
    gameData().setIsHaveShwoPFLyaer(true);
    EXPECT_EQ(enter(Offers::Skipped), "");
}

TEST_F(EntryOffers, TheGiftedSongLosesItsPriceAndMarksTheSongPage) {
    std::vector<SongRow> rows = {{.id = kHeaderId, .item = ItemType::SectionHeader}, {.id = 1112}};
    for (const int id : {1090, 1104, 1105}) rows.push_back({.id = id, .unlock = UnLockType::Coins, .price = 100});
    installCatalogue(*this, rows);
    ASSERT_EQ(enter(), kGift);
    closeSongOffer();
    // The test doesn't know which of the three was given, so it compares each row with its own
    // song: the price is gone exactly where the lock is.
    for (const int id : {1090, 1104, 1105}) {
        EXPECT_EQ(find(ListMusicSelectItem::kPriceButton, rowOf(id))->isVisible(), song(id).isLocked());
    }
    EXPECT_EQ(sound.music, "localFile/1112_s.mp3");
    EXPECT_EQ(sound.state, RecordingAudio::State::Playing);

    const Node* dot = find("redDian", find("song"));
    ASSERT_NE(dot, nullptr);
    tap("song");
    // The dot stays in the tree and only turns transparent, so its opacity is checked and not its
    // presence.
    EXPECT_EQ(dot->getOpacity(), 0);
}

TEST_F(EntryOffers, ACompletedSectionsBoxWaitsForTheSongOfferAndOpensOnce) {
    inEarlierRun([this] {
        earnAllStarsOfTheFirstSection();
        gameData().setIsToTop(false); // so that the banner is in sight
        // The gift comes first, and the banner's box stays closed behind it until the gift is
        // dismissed.
        EXPECT_EQ(enter(), kGift);
        EXPECT_EQ(find<Sprite>("mBoxBgIdel")->getPictureName(), "homeScene/boxClose.png");
        closeSongOffer();
        EXPECT_EQ(offered(), kBox);
        EXPECT_EQ(find<Sprite>("mBoxBgIdel")->getPictureName(), "homeScene/boxOpen.png");
    });
    earnAllStarsOfTheFirstSection();
    // Skipping the song offers would let a box come at once, so an empty result shows that the
    // opening was remembered from the earlier run.
    EXPECT_EQ(enter(Offers::Skipped), "");
}

TEST_F(EntryOffers, TheBoxComesInPlaceOfTheRatingPrompt) {
    gameData().setPlayGameCount(2);
    earnAllStarsOfTheFirstSection();
    // With two games played the rating prompt is due as well, and the box takes its place.
    EXPECT_EQ(enter(Offers::Skipped), kBox);
}

class ShortCatalogue : public EntryOffers, public testing::WithParamInterface<int> {};

TEST_P(ShortCatalogue, OffersNothingAndEveryPageStillOpens) {
    // Copies of one header row: none, one or two, and not a single song.
    std::vector<SongRow> rows(GetParam(), {.id = kHeaderId, .item = ItemType::SectionHeader});
    installCatalogue(*this, rows);
    // Four entries go past the gift and both recommendations that a fuller catalogue would bring.
    for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(enter(), "") << entry;
    for (const auto* button : {"mEdmTab", "song", "mCollect", "home"}) {
        tap(button);
        drag({250, 300}, {250, 900});
    }
    EXPECT_EQ(std::ssize(findAll<ListMusicSelectItem>()), GetParam());
    EXPECT_EQ(wallet(), Wallet{});
}

INSTANTIATE_TEST_SUITE_P(HeadersOnly, ShortCatalogue, testing::Values(0, 1, 2));

} // namespace
} // namespace tunorra::test
