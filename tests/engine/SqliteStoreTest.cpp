/*
 * Puts the save file through restarts, kills, damage, a full disk and missing permissions, and
 * checks what a newly opened store still holds. The helpers open a store of their own and close it
 * again, so savedCoins() reads what reached the disk, not what a living store remembers. A
 * directory admits one open store at a time, so a test has to let go of its own before it calls
 * them.
 */
#include "engine/services/SqliteStore.h"

#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavedGame : public Harness {
public:
    std::unique_ptr<KeyValueStore> open() const { return openSqliteStore(dataDirectory); }
    int savedCoins() const { return open()->get("coins", -1); }
    void saveCoins(int coins) const {
        const auto saved = open();
        saved->set("coins", coins);
        saved->commit();
    }
    // Empty when the directory was accepted; the store opened for the trial is closed at once.
    static std::string refusalOf(const fs::path& directory) {
        try {
            openSqliteStore(directory);
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
    // No file of this process can grow past the limit, as on a full disk.
    static void limitFiles(rlim_t bytes) {
        // The default action of this signal would end the process; ignored, it leaves the write to
        // fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, because a process without privileges could not raise the
        // hard one again.
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

    const fs::path saveFile = dataDirectory / "save.db";
    const fs::path goodCopy = dataDirectory / "save.db.good";
};

TEST_F(SavedGame, EveryTypeSurvivesARestart) {
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 26 characters, the zero, one byte that is not UTF-8 and four for the emoji make 32.
    const std::string odd("'); DROP TABLE entries; --\0\xFF🎹", 32);
    inEarlierRun([&] {
        store().set("sound", true);
        store().set("coins", 1);
        store().set("revenue", 0.1);
        store().set("digits", "007");
        store().set("empty", "");
        store().set(odd, odd);
    });
    // A second run replaces a value that the first one left in the file.
    inEarlierRun([] { store().set("coins", INT_MIN); });
    EXPECT_TRUE(store().get("sound", false));
    EXPECT_EQ(store().get("coins", 0), INT_MIN);
    EXPECT_EQ(store().get("revenue", 0.0), 0.1);
    EXPECT_EQ(store().getString("digits"), "007");
    EXPECT_EQ(store().getString("empty", "absent"), "");
    EXPECT_EQ(store().getString(odd), odd);
    EXPECT_THAT(loggedErrors, IsEmpty());
}

TEST_F(SavedGame, AKillInMidWriteNeverSeparatesAPriceFromItsUnlock) {
    int killsInMidWrite = 0;
    int bought = 0;
    // Goes on until five kills have left a journal and one purchase has landed, but for 200 rounds
    // at most.
    for (int round = 0; round < 200 && (killsInMidWrite < 5 || bought == 0); ++round) {
        const pid_t child = fork();
        if (child == 0) {
            // The child opens its own store, since an SQLite connection must not be carried across
            // a fork. It buys without end, one commit for each purchase, until it is killed.
            for (const auto saved = open();; saved->commit()) {
                const int count = saved->get("unlocked", 0) + 1;
                saved->set("coins", -count);
                // The bulk makes each commit write many pages, which gives the kill time to strike
                // in the middle; the count at the end ties the receipt to its purchase.
                saved->set("receipt", std::string(50'000, 'x') + std::to_string(count));
                saved->set("unlocked", count);
            }
        }
        // Each round waits 1.7 ms longer, 20 ms at first and 37 ms in round 10, so that the kills
        // fall at different points of a commit.
        std::this_thread::sleep_for(20ms + round * 1700us);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // A journal left behind marks an unfinished transaction. It is looked for before the store
        // is opened, because opening rolls the transaction back and removes it.
        killsInMidWrite += fs::exists(dataDirectory / "save.db-journal");

        const auto saved = open();
        // What an earlier round found on disk may not be lost again.
        ASSERT_GE(saved->get("unlocked", 0), bought);
        bought = saved->get("unlocked", 0);
        ASSERT_EQ(saved->get("coins", 0), -bought);
        ASSERT_TRUE(bought == 0 || saved->getString("receipt").ends_with("x" + std::to_string(bought)));
    }
    EXPECT_GE(killsInMidWrite, 5);
    EXPECT_GT(bought, 0);
    EXPECT_THAT(loggedErrors, IsEmpty());
}

TEST_F(SavedGame, ADamagedFileIsSetAsideAndTheGoodCopyIsUsed) {
    // From plain to subtle: foreign text, an empty file, half a file, 4096 bytes overwritten in
    // place, one letter of a stored key and one byte of the header. The last three keep the file's
    // length.
    const std::vector<std::function<void(std::string&)>> harms = {
        [](auto& bytes) { bytes = "not a database, though long enough to be taken for one"; },
        [](auto& bytes) { bytes.clear(); },
        [](auto& bytes) { bytes.resize(bytes.size() / 2); },
        [](auto& bytes) { bytes.replace(4096, 4096, 4096, '\x55'); },
        [](auto& bytes) { bytes[bytes.find("coins")] = 'j'; },
        [](auto& bytes) { bytes[18] = 9; }, // the format version that may write to it
    };
    int round = 0;
    for (const auto& harm : harms) {
        SCOPED_TRACE(++round);
        // The round number serves as the coins, so a good copy left from an earlier round would
        // show as a wrong balance.
        saveCoins(round);
        std::string bytes = files::read(saveFile.string()).value();
        harm(bytes);
        writeFile(saveFile, bytes);
        loggedErrors.clear();

        EXPECT_EQ(savedCoins(), round);
        EXPECT_EQ(files::read(saveFile.string() + ".damaged-" + std::to_string(round)), bytes);
        EXPECT_THAT(loggedErrors, ElementsAre(HasSubstr("is damaged"), HasSubstr("last good copy")));
    }
    // A missing file falls back on the good copy too, here with the last round's coins.
    fs::remove(saveFile);
    EXPECT_EQ(savedCoins(), round);
}

TEST_F(SavedGame, WithBothFilesDamagedTheGameStartsAfreshAndKeepsThem) {
    writeFile(saveFile, "one");
    writeFile(goodCopy, "two");
    saveCoins(5);
    EXPECT_EQ(savedCoins(), 5);
    EXPECT_EQ(files::read(saveFile.string() + ".damaged-1"), "one");
    EXPECT_EQ(files::read(goodCopy.string() + ".damaged-1"), "two");
}

TEST_F(SavedGame, AFailedWriteIsLoggedOnceAndLandsWithTheNext) {
    saveCoins(100);
    auto saved = open();
    saved->flush();
    // The file may be rewritten up to its present size but cannot grow, and the long song needs it
    // to.
    limitFiles(fs::file_size(saveFile));
    saved->set("coins", 40);
    saved->set("song", std::string(100'000, 'x'));
    EXPECT_FALSE(saved->flush());
    saved->set("stars", 3);
    EXPECT_FALSE(saved->flush());
    limitFiles(RLIM_INFINITY);
    EXPECT_THAT(loggedErrors, ElementsAre(HasSubstr("cannot write save file")));

    // The open store still holds its directory, so the state on disk is read from a copy. It must
    // show the old coins: nothing of the failed write may have landed.
    fs::copy(dataDirectory, scratch / "meanwhile");
    const auto meanwhile = openSqliteStore(scratch / "meanwhile");
    EXPECT_EQ(meanwhile->get("coins", 0), 100);
    EXPECT_EQ(meanwhile->get("stars", 0), 0);

    saved->set("stars", 4);
    EXPECT_TRUE(saved->flush());
    // Closed first, because the assignment below would call open() while the old store still held
    // the file.
    saved.reset();
    saved = open();
    EXPECT_EQ(saved->get("coins", 0), 40);
    EXPECT_EQ(saved->getString("song").size(), 100'000);
    EXPECT_EQ(saved->get("stars", 0), 4);
}

TEST_F(SavedGame, ADirectoryThatCannotBeUsedIsRefusedAndLeftAlone) {
    saveCoins(7);
    {
        const auto first = open();
        EXPECT_THAT(refusalOf(dataDirectory), AllOf(HasSubstr(saveFile), HasSubstr("another Tunorra is using it")));
    }
    EXPECT_THAT(refusalOf(saveFile / "below"), HasSubstr("Not a directory"));

    fs::remove(saveFile);
    limitFiles(0);
    const std::string whenFull = refusalOf(dataDirectory);
    // Lifted before anything is reported, since the limit also covers the test's own output when
    // that goes to a file.
    limitFiles(RLIM_INFINITY);
    EXPECT_THAT(whenFull, HasSubstr("has room"));

    // Lets the other user pass through to the data directory, so that the refusal comes from
    // there.
    fs::permissions(scratch, fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(dataDirectory, fs::perms::owner_write, fs::perm_options::remove);
    const auto asOrdinaryUser = [&] {
        constexpr uid_t kNobody = 65534;
        // Root may write regardless of permissions, so it gives up its rights first. That cannot
        // be undone, which is why it happens in the child process of EXPECT_EXIT.
        if (getuid() == 0 && setuid(kNobody) != 0) _exit(EXIT_FAILURE);
        std::fputs(refusalOf(dataDirectory).c_str(), stderr);
        _exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(asOrdinaryUser(), testing::ExitedWithCode(EXIT_SUCCESS), "Permission denied");
    fs::permissions(dataDirectory, fs::perms::owner_write, fs::perm_options::add);
    // The save file was removed above, so the coins come from the good copy, which the refusals
    // left intact.
    EXPECT_EQ(savedCoins(), 7);
}

} // namespace
} // namespace tunorra::test
