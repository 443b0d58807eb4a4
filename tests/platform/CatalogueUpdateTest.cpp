#include <span>

#include "data/FileDigest.h"
#include "data/GameData.h"
#include "engine/core/Files.h"
#include "platform/ServerSettings.h"
#include "platform/UpdateFileCtrl.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

using testing::IsEmpty;

const std::string kCatalogues[] = {"musiclist.csv", "musiclist_es.csv", "musiclist_pt.csv", "musiclist_ip.csv",
                                   "musiclist_ru.csv"};
const std::string kNewMd5 = NewMD5().update("new").toString();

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
    EXPECT_EQ(gameData().getListMd5("musiclist.csv"), kNewMd5);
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
    EXPECT_EQ(gameData().getListMd5("musiclist.csv"), "");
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
    CutShort() { useVersionNine(); }

    void useVersionNine() const {
        std::filesystem::remove_all(folder);
        gameData().setListMd5("version", "9");
        writeFile(folder / "musicConfig.xml", configuration("9", "old"));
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

TEST_F(CutShort, ACompleteFetchIsPutInPlaceWhereverTheMoveStopped) {
    std::vector<std::string> files(std::begin(kCatalogues), std::end(kCatalogues));
    files.emplace_back("musicConfig.xml");
    for (std::size_t moved = 0; moved <= files.size(); ++moved) {
        useVersionNine();
        std::filesystem::create_directories(folder / "ready");
        for (std::size_t file = 0; file < files.size(); ++file) {
            const auto to = file < moved ? folder : folder / "ready";
            writeFile(to / files[file], files[file] == "musicConfig.xml" ? configuration("12") : "new");
        }
        UpdateFileCtrl::getInstance().useLastCompleteUpdate();
        EXPECT_EQ(inUse(), std::set<std::string>{"new"}) << moved;
        EXPECT_EQ(savedVersion(), "12");
        EXPECT_EQ(gameData().getListMd5("musiclist_ru.csv"), kNewMd5);
        EXPECT_FALSE(std::filesystem::exists(folder / "ready"));
    }
}

} // namespace
} // namespace tunorra::test
