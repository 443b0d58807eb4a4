/*
 * Runs song and catalogue downloads through the real curl network against a local HTTPS server
 * that can be told to misbehave. RealServer stores edition 1 and then publishes edition 2, so each
 * of its tests begins with something to replace, and expectStored() tells which edition survived.
 * Starts launches the whole game, with earlier runs in processes of their own that share the data
 * directory, and learns from the number of songs which catalogue was used. Content has to be
 * published before the game asks for it.
 */
#include "data/FileDigest.h"
#include "data/GameData.h"
#include "data/MusicListData.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Label.h"
#include "home/HomeScene.h"
#include "platform/HttpHelper.h"
#include "platform/ServerSettings.h"
#include "platform/UpdateFileCtrl.h"
#include "support/Harness.h"
#include "support/HttpsServer.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using Fault = HttpsServer::Fault;

constexpr auto kConfigPath = "Public/config/game-033/musicConfig.xml";
constexpr auto kCataloguePath = "Public/config/game-033/musiclist.csv";
constexpr auto kSongPath = "Music/5.mp3";

// The exact contents of the folder once an update has ended, whether it succeeded or not.
const std::set<std::string> kContentFiles = {"musicConfig.xml",  "musiclist.csv",    "musiclist_es.csv",
                                             "musiclist_pt.csv", "musiclist_ip.csv", "musiclist_ru.csv"};

std::string md5Of(std::string_view bytes) { return NewMD5().update(bytes).toString(); }

// Each edition has as many songs as its number.
std::string catalogue(int version) { return catalogueText(plainCatalogue(version)); }

// All five catalogues of an edition hold the same text, and the configuration lists a digest for
// each. Publishing edition 2 thus serves five files of two songs and a version of "2". Calling it
// again replaces the earlier edition, but a fault set on a path is a separate matter.
void publishCatalogues(const HttpsServer& server, int version) {
    std::string items = fmt::format(R"(<item key="version" value="{}"/>)", version);
    for (const char* variant : {"", "_es", "_pt", "_ip", "_ru"}) {
        const std::string name = fmt::format("musiclist{}.csv", variant);
        server.serve("Public/config/game-033/" + name, catalogue(version));
        items += fmt::format(R"(<item key="{}" value="{}"/>)", name, md5Of(catalogue(version)));
    }
    server.serve(kConfigPath, "<string>" + items + "</string>");
}

void useServer(const HttpsServer& server) {
    services().network = openCurlNetwork(server.clientOptions());
    // The values go by position: songs, configuration, time probe. One base address ends in a
    // slash and the other does not, and both have to work.
    serverSettings() = {server.url("Music/"), server.url("Public/config"), server.url("time?api=now")};
}

// The game has fetched a song and a catalogue over real HTTPS, and the server has since got newer ones.
class RealServer : public Harness {
public:
    // This is SetUp() and not a constructor because ASSERT_TRUE needs a function that returns
    // void. Edition 2 must be published last, or the first downloads would already store it.
    void SetUp() override {
        useServer(server);
        server.serve("time", R"({"data":{"t":"1"}})");
        publish(1);
        ASSERT_TRUE(downloadSong(1));
        updateCatalogues();
        publish(2);
    }

    // Version 1 is all 'b' and version 2 all 'c', at the same length, so the size cannot tell them
    // apart and only the digest does.
    static std::string song(int version) { return std::string(300'000, static_cast<char>('a' + version)); }

    void publish(int version) const {
        server.serve(kSongPath, song(version));
        publishCatalogues(server, version);
    }

    static bool downloadSong(int version) {
        std::optional<bool> outcome;
        auto& helper = HttpHelper::getInstance();
        helper.setDownLoadSuccessCallback([&](bool succeeded) { outcome = succeeded; });
        helper.startLoading("5.mp3", md5Of(song(version)), /*withProgress=*/true, /*checkLocal=*/false);
        EXPECT_TRUE(waitInRealTime([&] { return outcome.has_value(); }));
        // The callback writes to a local variable, so it must be gone before this returns, even if
        // the wait ran out. In that case the outcome is empty and counts as a failure.
        helper.cleanDownLoadCallbacks();
        return outcome.value_or(false);
    }

    // As at a start of the game.
    static void updateCatalogues() {
        // An object of its own, so nothing carries over from an earlier update except what was
        // saved. The end is reported after a failed update too, so returning from here says
        // nothing about success; the callers check the stored files.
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
        // The whole listing is compared, so a leftover subfolder fails the test just as a missing
        // catalogue does.
        std::set<std::string> content;
        for (const auto& entry : std::filesystem::directory_iterator(dataDirectory / "game-033")) {
            content.insert(entry.path().filename());
        }
        EXPECT_EQ(content, kContentFiles);
    }
    static std::string catalogueInUse() { return gameData().getOpenFilePathS("musiclist.csv"); }

    HttpsServer server{scratch / "server"};
};

TEST_F(RealServer, NewerFilesReplaceTheStoredOnes) {
    // A response without a length is still a good one: the song must arrive whole. That is why
    // this fault is not among the values given to FaultyServer.
    server.setFault(kSongPath, Fault::NoLength);
    EXPECT_TRUE(downloadSong(2));
    updateCatalogues();
    expectStored(2);
    EXPECT_EQ(files::read(catalogueInUse()), catalogue(2));
}

TEST_F(RealServer, AnUntrustedCertificateFetchesNothing) {
    const HttpsServer other(scratch / "other");
    // The addresses still lead to `server`, while the client is set up for `other`. The connection
    // must fail before any request is made, so the list of requests stays the same, with not even
    // a time probe added.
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
    // A download that breaks off or is refused makes the game ask the time address once, to learn
    // whether the network works. Wrong bytes are an answer from a working server, so they fail
    // without that question. The fault stays set, so a second try fails as well.
    const bool probed = std::ranges::count(server.requests(), "time") == 1;
    EXPECT_EQ(probed, GetParam() != Fault::WrongBytes);

    // A configuration has no digest by which wrong bytes could be told.
    if (GetParam() != Fault::WrongBytes) {
        server.setFault(kConfigPath, GetParam());
        updateCatalogues();
        EXPECT_EQ(readContentConfig(*files::read((dataDirectory / "game-033/musicConfig.xml").string()))["version"],
                  "1");
        EXPECT_EQ(files::read(catalogueInUse()), catalogue(1));
        // The configuration must come through again, or the update below would stop before it
        // reached the faulty catalogue.
        server.setFault(kConfigPath, Fault::None);
    }

    // One bad catalogue out of five is enough to keep all of edition 1, its configuration and its
    // saved version.
    server.setFault(kCataloguePath, GetParam());
    updateCatalogues();
    expectStored(1);
    EXPECT_EQ(files::read(catalogueInUse()), catalogue(1));

    // The saved version is still 1, so edition 2 still counts as newer and the next update fetches
    // it.
    server.setFault(kCataloguePath, Fault::None);
    updateCatalogues();
    EXPECT_EQ(files::read(catalogueInUse()), catalogue(2));
}

INSTANTIATE_TEST_SUITE_P(Https, FaultyServer,
                         testing::Values(Fault::NotFound, Fault::Cut, Fault::Stall, Fault::WrongBytes));

// Starts of the game, each in a process of its own, by a player who has played before.
class Starts : public Harness {
public:
    // Differs from every published edition below, so the number of songs alone tells where the
    // catalogue came from.
    static constexpr int kPackagedSongs = 1;

    Starts() { installCatalogue(*this, plainCatalogue(kPackagedSongs)); }

    // The catalogue in use has been read by the time the home scene shows.
    void start(bool online) {
        if (online) useServer(server);
        javaSide.answer("getNetWorkIdel", online);
        gameData().setIsFirstGame(false);
        initializeLibrary();
        // A failed ASSERT leaves only this function, and the checks after the call to start()
        // still run.
        ASSERT_TRUE(director().launch());
        // The loading scene gives the update a few seconds of frames, so those frames take real time.
        ASSERT_TRUE(waitInRealTime([this] { return hasStoppedWaiting(); }));
        ASSERT_TRUE(waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }));
    }
    // While it waits, the bar moves only once for each of the five catalogues, to 2%.
    bool hasStoppedWaiting() const {
        return std::ranges::any_of(findAll<Label>(), [](const Label* label) { return label->getString() == "3%"; });
    }
    static int songsInUse() {
        // Even a catalogue of no songs has some entries, and the game counts them. Taking them off
        // leaves the edition's number, so edition 10 gives 10.
        return MusicListData::getInstance().getMusicCount() - static_cast<int>(plainCatalogue(0).size());
    }
    // The digest of everything in the content folder, and the saved version.
    std::map<std::string, std::string> stored() const {
        const auto folder = dataDirectory / "game-033";
        std::map<std::string, std::string> content = {{"version", gameData().getListMd5("version")}};
        // The walk lists folders as well as files, so a leftover folder also makes a difference
        // between two results.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            content[std::filesystem::relative(entry.path(), folder)] = FileDigest(entry.path().string());
        }
        return content;
    }

    HttpsServer server{scratch / "server"};
};

TEST_F(Starts, UseTheLastCatalogueThatArrivedWhole) {
    publishCatalogues(server, 9);
    inEarlierRun([&] { start(/*online=*/true); });
    // From 9 to 10 the version gains a digit. Compared as text, "10" would come before "9" and be
    // refused as older.
    publishCatalogues(server, 10);
    inEarlierRun([&] {
        start(/*online=*/true);
        EXPECT_EQ(songsInUse(), 10);
    });

    publishCatalogues(server, 11);
    server.setFault("Public/config/game-033/musiclist_ru.csv", Fault::WrongBytes);
    inEarlierRun([&] {
        // Taken before the start, inside the same run, so that the comparison covers everything
        // the failed update might have touched.
        const auto before = stored();
        start(/*online=*/true);
        EXPECT_EQ(songsInUse(), 10);
        EXPECT_EQ(stored(), before);
    });
    inEarlierRun([&] {
        start(/*online=*/false);
        EXPECT_EQ(songsInUse(), 10);
    });

    // The stored configuration still has the digest of edition 10, which these bytes do not match.
    // The game must then fall back on the packaged catalogue, giving 1 song and neither 10 nor 12.
    writeFile(dataDirectory / "game-033/musiclist.csv", catalogue(12));
    start(/*online=*/false);
    EXPECT_EQ(songsInUse(), kPackagedSongs);
}

} // namespace
} // namespace tunorra::test
