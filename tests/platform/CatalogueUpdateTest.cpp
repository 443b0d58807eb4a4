#include <csignal>
#include <span>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/FileDigest.h"
#include "data/GameData.h"
#include "engine/core/Files.h"
#include "engine/core/Parse.h"
#include "engine/services/SqliteStore.h"
#include "platform/FolderKills.h"
#include "platform/ServerSettings.h"
#include "platform/UpdateFileCtrl.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

using testing::IsEmpty;

const std::string kCatalogues[] = {"musiclist.csv", "musiclist_es.csv", "musiclist_pt.csv", "musiclist_ip.csv",
                                   "musiclist_ru.csv"};

// Every catalogue should read `content`.
std::string configuration(std::string_view version, std::string_view content = "new") {
    std::string items = fmt::format(R"(<item key="version" value="{}"/>)", version);
    for (const auto& name : kCatalogues) {
        items += fmt::format(R"(<item key="{}" value="{}"/>)", name, NewMD5().update(content).toString());
    }
    return "<string>" + items + "</string>";
}

std::string savedVersion() { return gameData().getListMd5("version"); }

class CatalogueUpdate : public Harness {
public:
    CatalogueUpdate() {
        serverSettings().ConfigDownloadBaseUrl = "https://config.test/Public/config/";
        gameData().setListMd5("version", "9");
        writeFile(folder / "musicConfig.xml", "old");
        writeFile(folder / "musiclist.csv", "old");
        update.setUpdateProgressBarCallback([this] { ++steps; });
        update.setUpdateSuccessCallback([this] { ++ends; });
        update.loadFile();
    }

    void serveTheRest() {
        while (!net.downloads.empty()) net.finishDownload("new");
    }
    std::optional<std::string> stored(const char* name) const { return files::read((folder / name).string()); }

    const std::filesystem::path folder = dataDirectory / "game-033";
    UpdateFileCtrl& update = UpdateFileCtrl::getInstance();
    int steps = 0;
    int ends = 0;
};

TEST_F(CatalogueUpdate, ANewerVersionFetchesTheFilesThatDiffer) {
    update.setUpdateSuccessCallback({});
    writeFile(folder / "musiclist_pt.csv", "new");
    EXPECT_EQ(net.downloads.at(0).url, "https://config.test/Public/config/game-033/musicConfig.xml");
    net.finishDownload(configuration("12"));
    EXPECT_EQ(net.downloads.size(), 4u);
    EXPECT_EQ(ends, 0);
    serveTheRest();
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stored("musiclist.csv"), "new");
    EXPECT_EQ(savedVersion(), "12");
}

TEST_F(CatalogueUpdate, AnOlderVersionTouchesNoCatalogue) {
    net.finishDownload(configuration("8"));
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(net.downloads, IsEmpty());
    EXPECT_EQ(savedVersion(), "9");
    EXPECT_EQ(stored("musicConfig.xml"), "old");
}

TEST_F(CatalogueUpdate, ABadConfigurationReplacesNothing) {
    const std::optional<std::string> answers[] = {std::nullopt, "", "<html>Sign in</html>",
                                                  configuration("12").substr(0, 100)};
    for (const auto& answer : answers) {
        net.finishDownload(answer);
        EXPECT_EQ(std::exchange(ends, 0), 1);
        EXPECT_THAT(net.downloads, IsEmpty());
        EXPECT_EQ(stored("musicConfig.xml"), "old");
        update.loadFile();
    }
}

TEST_F(CatalogueUpdate, AWrongCatalogueKeepsTheOldFileAndVersion) {
    net.finishDownload(configuration("12"));
    net.finishDownload("ne");
    serveTheRest();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stored("musiclist.csv"), "old");
    EXPECT_EQ(stored("musiclist_es.csv"), std::nullopt);
    EXPECT_EQ(stored("musicConfig.xml"), "old");
    EXPECT_EQ(savedVersion(), "9");
}

TEST_F(CatalogueUpdate, AFileWithoutADigestIsTakenAsFetched) {
    net.finishDownload(R"(<string><item key="version" value="9"/></string>)");
    EXPECT_EQ(net.downloads.size(), 5u);
    serveTheRest();
    EXPECT_EQ(stored("musiclist.csv"), "new");
}

TEST_F(CatalogueUpdate, AConfigurationThatNobodyAwaitsIsNotUsed) {
    update.clearCallBack();
    net.finishDownload(configuration("12"));
    EXPECT_THAT(net.downloads, IsEmpty());
    EXPECT_EQ(gameData().getConfigMd5("version"), std::nullopt);
    EXPECT_EQ(stored("musicConfig.xml"), "old");
    EXPECT_FALSE(std::filesystem::exists(folder / "next"));
}

TEST_F(CatalogueUpdate, CataloguesUnderWayAreFinishedInSilence) {
    net.finishDownload(configuration("12"));
    update.clearCallBack();
    serveTheRest();
    EXPECT_EQ(steps + ends, 0);
    EXPECT_EQ(savedVersion(), "12");
}

// What a kill in the middle of an update leaves for the next start.
class CutShort : public Harness {
public:
    CutShort() { useVersion("9"); }

    // In use, with its catalogues.
    void useVersion(const std::string& version) const {
        std::filesystem::remove_all(folder);
        gameData().setListMd5("version", version);
        writeFile(folder / "musicConfig.xml", configuration(version, "old"));
        for (const auto& name : kCatalogues) writeFile(folder / name, "old");
    }
    // What the catalogues that the game would read hold, or "packaged".
    static std::set<std::string> inUse() {
        std::set<std::string> contents;
        for (const auto& name : kCatalogues) {
            const std::string path = gameData().getOpenFilePathS(name);
            contents.insert(path == packagedCataloguePath(name) ? "packaged" : *files::read(path));
        }
        return contents;
    }

    const std::filesystem::path folder = dataDirectory / "game-033";
};

TEST_F(CutShort, AFetchIsThrownAwayUntilAllItsCataloguesHaveArrived) {
    writeFile(folder / "next/musicConfig.xml", configuration("12"));
    for (const auto& name : std::span(kCatalogues).first(4)) writeFile(folder / "next" / name, "new");
    UpdateFileCtrl::getInstance().useLastCompleteUpdate();
    EXPECT_EQ(inUse(), std::set<std::string>{"old"});
    EXPECT_EQ(savedVersion(), "9");
    EXPECT_FALSE(std::filesystem::exists(folder / "next"));
}

// Kills of the game while it fetches version 12 with version 10 in use, and puts it in place. After each, the game
// starts offline, and then once more, offered the version before the one that it shows.
class KilledUpdate : public CutShort {
public:
    KilledUpdate() { serverSettings().ConfigDownloadBaseUrl = "https://config.test/Public/config/"; }

    // The update is killed there. False when it ended first: then the game was killed after its frame.
    bool updateAndKill(KillPoint point, const std::function<void()>& meanwhile = {}) {
        services().store = std::make_unique<KeyValueStore>();
        std::fflush(nullptr);
        const pid_t game = fork();
        if (game == 0) {
            try {
                playUntilKilled(point, meanwhile);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            std::fflush(nullptr);
            _exit(HasFailure() ? EXIT_FAILURE : kEnded);
        }
        int status = 0;
        waitpid(game, &status, 0);
        services().store = openSqliteStore(dataDirectory);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == kEnded)) << status;
        return killed;
    }

    void playUntilKilled(KillPoint point, const std::function<void()>& meanwhile) {
        services().store = openSqliteStore(dataDirectory);
        useVersion("10");
        store().flush();
        UpdateFileCtrl& update = UpdateFileCtrl::getInstance();
        update.useLastCompleteUpdate();
        update.loadFile();
        killAt(dataDirectory, point);
        if (meanwhile) meanwhile();
        net.finishDownload(configuration("12"));
        while (!net.downloads.empty()) net.finishDownload("new");
        // Its writes are committed, and then the game is killed.
        step();
    }

    // Either version with its own catalogues and saved, after both starts; an older version is refused. Returns the
    // version in use.
    std::string expectOneOrTheOther() {
        inEarlierRun([this] {
            UpdateFileCtrl::getInstance().useLastCompleteUpdate();
            EXPECT_THAT(savedVersion(), testing::AnyOf("10", "12"));
            EXPECT_EQ(gameData().getConfigMd5("version"), savedVersion());
            EXPECT_EQ(inUse(), std::set<std::string>{savedVersion() == "12" ? "new" : "old"});
            EXPECT_FALSE(std::filesystem::exists(folder / "ready"));
            EXPECT_FALSE(std::filesystem::exists(folder / "next"));
        });
        const std::string version = readContentConfig(stored("musicConfig.xml"))["version"];
        inEarlierRun([this, version, older = std::to_string(toInt(version) - 1)] {
            UpdateFileCtrl& update = UpdateFileCtrl::getInstance();
            update.useLastCompleteUpdate();
            update.loadFile();
            net.finishDownload(configuration(older, "older"));
            EXPECT_EQ(net.downloads.size(), 0U) << "version " << older << " was taken";
            EXPECT_EQ(savedVersion(), version);
            EXPECT_EQ(gameData().getConfigMd5("version"), version);
        });
        return version;
    }

    std::string stored(const char* name) const { return files::read((folder / name).string()).value_or(""); }

    static constexpr int kEnded = 3;
};

TEST_F(KilledUpdate, LeavesTheOldVersionOrTheNewWhereverItCame) {
    // Just before and just after every rename and removal of a file of the game: the arrivals of the configuration
    // and of the catalogues, the renaming of their folder, the moves, the save of the version, and the removal of
    // the folder. The last kill comes after the frame in which the update ended.
    std::vector<std::string> versions;
    bool killed = true;
    for (int change = 0; killed && !HasFailure() && change < 100; ++change) {
        for (const bool justAfter : {false, true}) {
            SCOPED_TRACE(fmt::format("killed just {} change {}", justAfter ? "after" : "before", change));
            killed = updateAndKill({.change = change, .justAfter = justAfter});
            versions.push_back(expectOneOrTheOther());
            if (!killed || HasFailure()) break;
        }
    }
    if (HasFailure()) return;
    EXPECT_FALSE(killed) << "the update never ended";
    EXPECT_GT(versions.size(), 20U);
    EXPECT_EQ(versions.front(), "10");
    EXPECT_EQ(versions.back(), "12");
    // Once the update is bound to be used, it always is.
    EXPECT_TRUE(std::ranges::is_sorted(versions));
}

TEST_F(KilledUpdate, AVersionThatCannotBeSavedLeavesTheRestToTheNextStart) {
    // On a full disk; the old version's save file is small, and this value is not.
    const auto diskFull = [this] {
        store().set("song", std::string(100'000, 'x'));
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{std::filesystem::file_size(dataDirectory / "save.db"), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    EXPECT_FALSE(updateAndKill({.change = 100}, diskFull));
    EXPECT_EQ(savedVersion(), "10");
    EXPECT_TRUE(std::filesystem::exists(folder / "ready"));
    EXPECT_EQ(expectOneOrTheOther(), "12");
}

} // namespace
} // namespace tunorra::test
