#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/services/SqliteStore.h"
#include "game/Dice.h"
#include "game/WholeGame.h"
#include "home/ListMusicSelectItem.h"
#include "results/GameOverScene.h"
#include "support/SongFixtures.h"

// scripts/soak.sh runs this at length, through TUNORRA_KILLS and TUNORRA_SEED.
namespace tunorra::test {
namespace {

using std::chrono::microseconds;

constexpr int kSongs = 30;
// More than all the games of a run can earn, so that the wallet tells how many prices were paid.
constexpr int kCoinPrice = 100'000;
constexpr int kDiamondPrice = 3;
// A run buys two songs at most, so this many of them cannot empty the shop.
constexpr int kKillsOnOneSave = 10;
constexpr int kFramesAroundASave = 5;
constexpr microseconds kSlowFrame{16'667};

int songId(int number) { return 1201 + 100 * (number / 5) + number % 5; }

class Kills : public WholeGame {
protected:
    Kills() {
        std::vector<SongRow> rows = {{.id = kHeaderId, .item = ItemType::SectionHeader}};
        for (int number = 0; number < kSongs; ++number) {
            const bool inCoins = number % 2 == 0;
            rows.push_back({.id = songId(number),
                            .tiles = 4,
                            .unlock = inCoins ? UnLockType::Coins : UnLockType::Diamonds,
                            .price = inCoins ? kCoinPrice : kDiamondPrice});
        }
        installCatalogue(*this, rows);
        ads.videoLoaded = false;
    }

    void startNewSave() {
        closeSave();
        std::filesystem::remove_all(dataDirectory);
        inEarlierRun([] {
            giveCoins(kSongs * kCoinPrice);
            giveDiamonds(kSongs * kDiamondPrice);
            gameData().setIsFirstGame(false);
            gameData().setIsHaveShwoPFLyaer(true);
            gameData().setHaveGetNewSong(true);
        });
    }

    // The game says when it is about to save something, and the kill comes within the next few frames.
    void playAndKill(int savesToLetPass, microseconds delay) {
        closeSave();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        std::fflush(nullptr);
        const pid_t game = fork();
        if (game == 0) playUntilKilled(ends[1]);
        close(ends[1]);
        for (char sign; savesToLetPass-- >= 0 && read(ends[0], &sign, 1) == 1;) {
        }
        std::this_thread::sleep_for(delay);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        close(ends[0]);
        ASSERT_EQ(status, SIGKILL) << "the game ended by itself";
    }

    void expectBooksToBalance() {
        Wallet spent;
        for (const auto& record : songs().getRecords()) {
            if (!record.isRegular() || record.isLocked()) continue;
            (record.getUnLockType() == UnLockType::Coins ? spent.coins : spent.diamonds) += record.getUseCurrency();
            EXPECT_EQ(record.getBestScore() > 0, record.getCurStarCount() > 0) << "half a result was saved";
        }
        EXPECT_EQ((wallet().coins + spent.coins) / kCoinPrice, kSongs);
        EXPECT_EQ(wallet().diamonds + spent.diamonds, kSongs * kDiamondPrice);
        EXPECT_THAT(loggedErrors, testing::IsEmpty());
    }

private:
    static void closeSave() { services().store = std::make_unique<KeyValueStore>(); }

    [[noreturn]] void playUntilKilled(int pipeEnd) {
        services().store = openSqliteStore(dataDirectory);
        int slowFrames = 0;
        const auto announceSave = [&] {
            slowFrames = kFramesAroundASave;
            if (HasFailure() || write(pipeEnd, "!", 1) != 1) _exit(EXIT_FAILURE);
        };
        // At full speed, the writes of many frames would share a transaction and hide a gap between them.
        afterStep = [&](float) {
            if (slowFrames-- > 0) std::this_thread::sleep_for(kSlowFrame);
        };
        for (int game = 0; game < 2; ++game) buyAndPlay(announceSave);
        for (;;) pause();
    }

    void buyAndPlay(const std::function<void()>& announceSave) {
        int number = 0;
        while (!song(songId(number)).isLocked()) ++number;
        openHome();
        scrollTo(songId(number));
        announceSave();
        tapInRow(songId(number), ListMusicSelectItem::kPriceButton);
        player.begin();
        EXPECT_TRUE(player.playUntil([&] { return find("star1")->getOpacity() > 0; }));
        player.die();
        wait(0.55f);
        announceSave();
        arriveAt<GameOverScene>();
    }
};

TEST_F(Kills, NeverDamageTheSaveNorSeparateAPriceFromItsSong) {
    Dice dice(numberFromEnvironment("TUNORRA_SEED", 1));
    const int kills = numberFromEnvironment("TUNORRA_KILLS", kKillsOnOneSave);
    int inMidWrite = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        if (kill % kKillsOnOneSave == 0) startNewSave();
        // Purchases and results take turns, and so do the frames, so that even a short run leaves none out.
        const int frame = kill / 2 % kFramesAroundASave;
        playAndKill(kill % 2 + 2 * dice.roll(0, 1),
                    frame * kSlowFrame + microseconds(dice.roll(0, kSlowFrame.count())));
        inMidWrite += std::filesystem::exists(dataDirectory / "save.db-journal");
        inEarlierRun([this] { expectBooksToBalance(); });
    }
    EXPECT_GT(songs().getStarAllCount(), 0) << "no run got as far as a saved result";
    std::printf("%d kills, %d of them in the middle of a write\n", kills, inMidWrite);
}

} // namespace
} // namespace tunorra::test
