#include "data/FileDigest.h"
#include "data/GameData.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "platform/HttpHelper.h"
#include "platform/ServerSettings.h"
#include "platform/UpdateFileCtrl.h"
#include "support/Harness.h"
#include "support/HttpsServer.h"

namespace tunorra::test {
namespace {

using Fault = HttpsServer::Fault;

constexpr auto kConfigPath = "Public/config/game-033/musicConfig.xml";
constexpr auto kCataloguePath = "Public/config/game-033/musiclist.csv";
constexpr auto kSongPath = "Music/5.mp3";

std::string md5Of(std::string_view bytes) { return NewMD5().update(bytes).toString(); }

// The game has fetched a song and a catalogue over real HTTPS, and the server has since got newer ones.
class RealServer : public Harness {
public:
    void SetUp() override {
        services().network = openCurlNetwork(server.clientOptions());
        serverSettings() = {server.url("Music/"), server.url("Public/config"), server.url("time?api=now")};
        server.serve("time", R"({"data":{"t":"1"}})");
        publish(1);
        ASSERT_TRUE(downloadSong(1));
        updateCatalogues();
        publish(2);
    }

    static std::string song(int version) { return std::string(300'000, static_cast<char>('a' + version)); }
    static std::string catalogue(int version) { return fmt::format("ID,Name\n5,Edition {}\n", version); }

    void publish(int version) const {
        server.serve(kSongPath, song(version));
        std::string items = fmt::format(R"(<item key="version" value="{}"/>)", version);
        for (const char* variant : {"", "_es", "_pt", "_ip", "_ru"}) {
            const std::string name = fmt::format("musiclist{}.csv", variant);
            server.serve("Public/config/game-033/" + name, catalogue(version));
            items += fmt::format(R"(<item key="{}" value="{}"/>)", name, md5Of(catalogue(version)));
        }
        server.serve(kConfigPath, "<string>" + items + "</string>");
    }

    static bool downloadSong(int version) {
        std::optional<bool> outcome;
        auto& helper = HttpHelper::getInstance();
        helper.setDownLoadSuccessCallback([&](bool succeeded) { outcome = succeeded; });
        helper.startLoading("5.mp3", md5Of(song(version)), /*withProgress=*/true, /*checkLocal=*/false);
        EXPECT_TRUE(waitInRealTime([&] { return outcome.has_value(); }));
        helper.cleanDownLoadCallbacks();
        return outcome.value_or(false);
    }

    // As at a start of the game.
    static void updateCatalogues() {
        UpdateFileCtrl update;
        bool ended = false;
        update.setUpdateSuccessCallback([&] { ended = true; });
        update.loadFile();
        EXPECT_TRUE(waitInRealTime([&] { return ended; }));
    }

    void expectStored(int version) const {
        EXPECT_EQ(FileDigest(storedSongPath("5.mp3")), md5Of(song(version)));
        EXPECT_EQ(files::read((dataDirectory / "game-033/musiclist.csv").string()), catalogue(version));
        EXPECT_EQ(gameData().getListMd5("version"), std::to_string(version));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDirectory)) {
            EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".new")));
        }
    }
    static std::string catalogueInUse() { return gameData().getOpenFilePathS("musiclist.csv"); }

    HttpsServer server{scratch / "server"};
};

TEST_F(RealServer, NewerFilesReplaceTheStoredOnes) {
    server.setFault(kSongPath, Fault::NoLength);
    EXPECT_TRUE(downloadSong(2));
    updateCatalogues();
    expectStored(2);
    EXPECT_EQ(files::read(catalogueInUse()), catalogue(2));
}

TEST_F(RealServer, AnUntrustedCertificateFetchesNothing) {
    const HttpsServer other(scratch / "other");
    services().network = openCurlNetwork(other.clientOptions());
    const auto requestsBefore = server.requests();
    EXPECT_FALSE(downloadSong(2));
    updateCatalogues();
    expectStored(1);
    EXPECT_EQ(files::read(catalogueInUse()), catalogue(1));
    EXPECT_EQ(server.requests(), requestsBefore);
}

class FaultyServer : public RealServer, public testing::WithParamInterface<Fault> {};

TEST_P(FaultyServer, TheFailureIsHeardAndTheStoredFilesStay) {
    server.setFault(kSongPath, GetParam());
    EXPECT_FALSE(downloadSong(2));
    const bool probed = std::ranges::count(server.requests(), "time") == 1;
    EXPECT_EQ(probed, GetParam() != Fault::WrongBytes);

    // A configuration has no digest by which wrong bytes could be told.
    if (GetParam() != Fault::WrongBytes) {
        server.setFault(kConfigPath, GetParam());
        updateCatalogues();
        EXPECT_EQ(readContentConfig(*files::read((dataDirectory / "game-033/musicConfig.xml").string()))["version"],
                  "1");
        EXPECT_EQ(files::read(catalogueInUse()), catalogue(1));
        server.setFault(kConfigPath, Fault::None);
    }

    server.setFault(kCataloguePath, GetParam());
    updateCatalogues();
    expectStored(1);
    EXPECT_EQ(catalogueInUse(), packagedCataloguePath("musiclist.csv"));

    server.setFault(kCataloguePath, Fault::None);
    updateCatalogues();
    EXPECT_EQ(files::read(catalogueInUse()), catalogue(2));
}

INSTANTIATE_TEST_SUITE_P(Https, FaultyServer,
                         testing::Values(Fault::NotFound, Fault::Cut, Fault::Stall, Fault::WrongBytes));

} // namespace
} // namespace tunorra::test
