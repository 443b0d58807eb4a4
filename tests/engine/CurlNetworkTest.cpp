/*
 * Tests downloads and small requests against a local HTTPS server that can be told to misbehave. A
 * transfer is started on the client, and its progress and result come back through callbacks while
 * the test waits in real time. The central rule is that the target file changes only when a
 * download succeeds; until then the data lies in a separate partial file. The fixture's server,
 * client and folder are shared by the steps of a test, so a fault set on a path stays until it is
 * replaced.
 */
#include "engine/services/CurlNetwork.h"

#include <thread>

#include "engine/core/Files.h"
#include "support/Harness.h"
#include "support/HttpsServer.h"

namespace tunorra::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = HttpsServer::Fault;
using Progress = std::pair<std::int64_t, std::int64_t>;

class Transfers : public Harness {
public:
    Transfers() { server.serve("5.mp3", song); }

    void start(const std::string& url) {
        const auto onProgress = [this](std::int64_t received, std::int64_t expected) {
            progress.emplace_back(received, expected);
        };
        const auto onFinished = [this, caller = std::this_thread::get_id()](bool succeeded) {
            // Results must be delivered on the thread that asked for the download, so game code
            // needs no locking.
            EXPECT_EQ(std::this_thread::get_id(), caller);
            results.push_back(succeeded);
        };
        client->download({url, target, onProgress, onFinished});
    }
    bool download(const std::string& url) {
        // Clears what an earlier download left, since the wait below ends as soon as any result is
        // present.
        results.clear();
        progress.clear();
        loggedErrors.clear();
        start(url);
        EXPECT_TRUE(waitInRealTime([this] { return !results.empty(); }));
        return results.at(0);
    }
    std::optional<std::string> get(const std::string& url) {
        std::vector<std::optional<std::string>> answers;
        client->get(url, [&](std::optional<std::string> body) { answers.push_back(std::move(body)); });
        EXPECT_TRUE(waitInRealTime([&] { return !answers.empty(); }));
        return answers.at(0);
    }
    void expectFailure(const std::string& url, const std::string& reason) {
        SCOPED_TRACE(url);
        // The old content shows whether a failed transfer touched the target. The folder must then
        // hold that file alone, with no partial file left behind.
        writeFile(target, "the old file");
        EXPECT_FALSE(download(url));
        EXPECT_THAT(loggedErrors, ElementsAre(HasSubstr(reason)));
        EXPECT_TRUE(files::read(target) == "the old file");
        EXPECT_THAT(filesInFolder(), ElementsAre(target));
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::directory_iterator(dataDirectory / "songs")) paths.push_back(entry.path());
        return paths;
    }

    // The length is given for the first two bytes because a zero byte would otherwise end the
    // text. They show that the data is carried as bytes and not as a C string.
    const std::string song = std::string("\0\xFF", 2) + std::string(2'000'000, 's');
    const std::string target = dataDirectory / "songs/5.mp3";
    HttpsServer server{scratch / "server"};
    // Built from the server's options and declared after it, so the client is also destroyed
    // before the server.
    std::unique_ptr<Network> client = openCurlNetwork(server.clientOptions());
    std::vector<Progress> progress;
    std::vector<bool> results;
};

TEST_F(Transfers, AFileArrivesWholeWithItsProgress) {
    server.redirect("moved", server.url("5.mp3"));
    ASSERT_TRUE(download(server.url("moved")));
    EXPECT_TRUE(files::read(target) == song);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), Progress(song.size(), song.size()));
    EXPECT_LT(progress.size(), 40) << "it came in more than a hundred pieces";

    server.serve("5.mp3", "a new recording");
    server.setFault("5.mp3", Fault::NoLength);
    ASSERT_TRUE(download(server.plainHttpUrl("5.mp3")));
    EXPECT_EQ(files::read(target), "a new recording");
    // Without an announced length the expected size is reported as 0.
    EXPECT_EQ(progress.back().second, 0);
    EXPECT_THAT(filesInFolder(), ElementsAre(target));
}

TEST_F(Transfers, AFaultOfTheServerLeavesTheOldFile) {
    // Cut ends the transfer early, while Stall and Silence must run into a timeout instead of
    // waiting for good.
    for (const auto& [fault, reason] : {std::pair{Fault::NotFound, "answered 404"},
                                        {Fault::Cut, "cannot fetch"},
                                        {Fault::Stall, "Timeout"},
                                        {Fault::Silence, "Timeout"}}) {
        server.setFault("5.mp3", fault);
        expectFailure(server.url("5.mp3"), reason);
    }
}

TEST_F(Transfers, OnlyATrustedServerIsBelieved) {
    // The first request is valid, but it leads to plain HTTP, and the client must refuse to
    // follow.
    server.redirect("down", server.plainHttpUrl("5.mp3"));
    expectFailure(server.url("down"), "protocol");
    expectFailure("file://" + server.caFile(), "protocol");
    std::string otherName = server.url("5.mp3");
    // Same server under a name its certificate does not cover; 9 is the length of the address
    // being replaced.
    expectFailure(otherName.replace(otherName.find("127.0.0.1"), 9, "localhost"), "certificate");
    // Without the test server's own CA file the certificate cannot be verified.
    client = openCurlNetwork();
    expectFailure(server.url("5.mp3"), "certificate");
    // Only the redirect was ever requested: its target and the other addresses were refused before
    // a request went out.
    EXPECT_THAT(server.requests(), ElementsAre("down"));
}

TEST_F(Transfers, SizesAreBoundedWhetherAnnouncedOrNot) {
    // The limit is inclusive: with 5 allowed, 12345 arrives and 123456 gives no answer. With
    // NoLength the excess can only be noticed as the bytes come in.
    client = openCurlNetwork({.caFile = server.caFile(), .maxDownloadBytes = 100'000, .maxResponseBytes = 5});
    server.serve("five", "12345");
    server.serve("six", "123456");
    for (const Fault fault : {Fault::None, Fault::NoLength}) {
        for (const char* path : {"5.mp3", "five", "six"}) server.setFault(path, fault);
        expectFailure(server.url("5.mp3"), "size exceeded");
        EXPECT_EQ(get(server.url("five")), "12345");
        EXPECT_EQ(get(server.url("six")), std::nullopt);
    }
}

TEST_F(Transfers, AFileThatCannotBeWrittenIsAFailure) {
    // With a plain file in the place of the folder, no file can be created below it.
    writeFile(dataDirectory / "songs", "a file in the folder's place");
    EXPECT_FALSE(download(server.url("5.mp3")));
}

TEST_F(Transfers, AStalledTransferNeitherHoldsUpNorSpoilsAnotherOfTheSameFile) {
    server.serve("mirror", std::string(song.size(), 'm'));
    server.setFault("mirror", Fault::Stall);
    start(server.url("mirror"));
    ASSERT_TRUE(waitInRealTime([this] { return !progress.empty(); }));
    EXPECT_FALSE(fs::exists(target));
    start(server.url("5.mp3"));
    ASSERT_TRUE(waitInRealTime([this] { return results.size() == 2; }));
    // The later transfer finishes first; the stalled one fails afterwards and must leave the
    // finished song in place. Two transfers to one target therefore need partial files of their
    // own.
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_TRUE(files::read(target) == song);
}

TEST_F(Transfers, ClosingAbandonsTransfersAtOnceAndInSilence) {
    client = openCurlNetwork({.caFile = server.caFile()});
    server.setFault("5.mp3", Fault::Stall);
    start(server.url("5.mp3"));
    // No frame runs meanwhile, so the first progress report is left waiting.
    while (!fs::exists(target + ".part1")) std::this_thread::sleep_for(5ms);
    const auto before = std::chrono::steady_clock::now();
    client.reset();
    // The transfer is stalled, so a client that waited for it on closing would exceed this second.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    // Runs a frame that would deliver any report still waiting; none may arrive once the client is
    // gone.
    step();
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(filesInFolder(), IsEmpty());
}

} // namespace
} // namespace tunorra::test
