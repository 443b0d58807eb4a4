/*
 * Plays a new player's first day by touch inside inEarlierRun, writes the progress to a file, then
 * switches the game on again and expects the same progress. The stages are methods called in a
 * fixed order from one table. Each starts from the screen, the wallet and the locked songs that
 * the stage before left behind, so moving or dropping one changes what the later ones meet.
 */
#include <fmt/format.h>

#include "engine/core/Files.h"
#include "game/WholeGame.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "play/GameScene.h"
#include "results/GameOverScene.h"

namespace tunorra::test {
namespace {

using Row = ListMusicSelectItem;

// The journey never picks the first two from the list: the game has to open kFirstSong by itself
// after switchOn, and the result scene has to offer kFreeSong.
constexpr int kFirstSong = 1112, kFreeSong = 1090, kFavourite = 1120;

class Journey : public WholeGame {
protected:
    // Gives 0 outside the play scene, so that a start song left from an earlier game is not taken
    // for one being played.
    static int playing() { return sceneIs<GameScene>() ? songs().getStartMusic()->getID() : 0; }

    static std::string progress() {
        std::string text = testing::PrintToString(wallet());
        for (const auto& record : songs().getRecords()) {
            text += fmt::format("\n{}: locked {}, favourite {}, {} stars, best {}", record.getID(), record.isLocked(),
                                record.getCollectionType(), record.getCurStarCount(), record.getBestScore());
        }
        return text;
    }

    // Which songs are still locked depends on the day's gift.
    static std::vector<int> lockedSongs(std::optional<UnLockType> kind = {}) {
        std::vector<int> ids;
        for (const auto& record : songs().getRecords()) {
            // Without a kind, the record's type is compared with itself, so every locked song
            // passes.
            if (record.isLocked() && record.getUnLockType() == kind.value_or(record.getUnLockType())) {
                ids.push_back(record.getID());
            }
        }
        return ids;
    }

    void finishTheFirstSong() {
        switchOn();
        arriveAt<GameScene>();
        ASSERT_EQ(playing(), kFirstSong);
        player.collectsCoins = true;
        player.begin();
        player.playToEnd();
        arriveAt<GameOverScene>();
        EXPECT_EQ(song(kFirstSong).getCurStarCount(), 3);
        EXPECT_GT(wallet().coins, 60) << "three stars, and the coin rain";
    }

    void takeTheFreeSong() {
        // The search stays inside the offer, because a button elsewhere may show the same picture.
        choose(buttonShowing("btn/startBtn2.png", find("mHomeRecommendSong")));
        ASSERT_EQ(playing(), kFreeSong);
        player.begin();
        player.playToEnd();
        arriveAt<GameOverScene>();
        EXPECT_FALSE(song(kFreeSong).isLocked());
    }

    void takeTheDailyGift() {
        choose("backBtn");
        arriveAt<HomeScene>();
        // Counted only after the return home, so that the difference below is the gift alone.
        const auto locked = lockedSongs().size();
        choose("getOneTxt");
        wait(1);
        EXPECT_EQ(lockedSongs().size(), locked - 1);
    }

    void findAFavourite() {
        scrollTo(kFavourite);
        tapInRow(kFavourite, Row::kPreviewButton);
        wait(1);
        EXPECT_EQ(sound.music, fmt::format("localFile/{}_s.mp3", kFavourite));
        EXPECT_EQ(sound.state, RecordingAudio::State::Playing);
        tapInRow(kFavourite, Row::kFavouriteButton);
        EXPECT_TRUE(song(kFavourite).getCollectionType());
    }

    void earnInTheStore() {
        const Wallet before = wallet();
        choose(page::kStore);
        choose("mGetBtn");
        wait(2);
        choose("mDiamondBg");
        for (int video = 0; video < 3; ++video) {
            choose("adBtn");
            wait(2.5f);
        }
        ASSERT_TRUE(closeDialog());
        choose(page::kHome);
        // One check covers the whole visit: the claim and the three videos together must bring 100
        // coins and 3 diamonds.
        EXPECT_EQ(wallet(), (Wallet{before.coins + 100, before.diamonds + 3}));
    }

    // Currencies left out of the price are zero, so {} demands an unchanged wallet. It has to find
    // the way home first, because the previous unlocking ended in the play scene.
    void unlock(int id, std::string_view button, Wallet price) {
        const Wallet before = wallet();
        ASSERT_TRUE(findWayHome());
        wait(0.5f);
        scrollTo(id);
        tapInRow(id, button);
        arriveAt<GameScene>();
        EXPECT_EQ(playing(), id);
        EXPECT_FALSE(song(id).isLocked());
        EXPECT_EQ(wallet(), (Wallet{before.coins - price.coins, before.diamonds - price.diamonds}));
    }

    void unlockOneSongInEachWay() {
        const int forCoins = lockedSongs(UnLockType::Coins).at(0);
        unlock(forCoins, Row::kPriceButton, {.coins = song(forCoins).getUseCurrency()});
        unlock(lockedSongs(UnLockType::Diamonds).at(0), Row::kPriceButton, {.diamonds = 3});
        // The locked songs are read again for each purchase, since every unlocking shortens the
        // list. This one takes the last that remains, of whatever kind, and expects to pay
        // nothing.
        unlock(lockedSongs().back(), Row::kPlayButton, {});
    }

    void playAndDie() {
        player.begin();
        player.playFor(4);
        player.die();
        wait(1);
    }

    void dieReviveAndReplay() {
        const int id = playing();
        playAndDie();
        const int scoreAtFirstDeath = song(id).getBestScore();
        choose("btn/newreliveBtn.png");
        playAndDie();
        arriveAt<GameOverScene>();
        // Reviving must continue the old score: the best after the second death has to exceed the
        // one noted after the first.
        EXPECT_GT(song(id).getBestScore(), scoreAtFirstDeath);
        choose("reliveBtn");
        EXPECT_EQ(playing(), id);
    }

    void playTheFirstDay() {
        for (const auto stage : {&Journey::finishTheFirstSong, &Journey::takeTheFreeSong, &Journey::takeTheDailyGift,
                                 &Journey::findAFavourite, &Journey::earnInTheStore, &Journey::unlockOneSongInEachWay,
                                 &Journey::dieReviveAndReplay}) {
            // An ASSERT inside a stage only returns from that stage. This check carries the
            // failure outward and keeps the later stages from running on a broken state.
            ASSERT_NO_FATAL_FAILURE((this->*stage)());
        }
    }
};

TEST_F(Journey, ANewPlayersFirstDaySurvivesARestart) {
    const auto diary = scratch / "progress.txt";
    inEarlierRun([&] {
        playTheFirstDay();
        EXPECT_THAT(loggedErrors, testing::IsEmpty());
        writeFile(diary, progress());
    });
    switchOn();
    arriveAt<HomeScene>();
    // If the earlier run wrote no file, the empty string fails the comparison, since progress()
    // starts with the wallet.
    EXPECT_EQ(progress(), files::read(diary.string()).value_or(""));
    EXPECT_EQ(find("mThreeSongLayers"), nullptr) << "one gift a day";
}

} // namespace
} // namespace tunorra::test
