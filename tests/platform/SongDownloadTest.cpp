/*
 * Drives HttpHelper over a network whose downloads and requests the tests finish by hand, oldest
 * first. The fixture writes down what reaches the callbacks in `heard` and what goes out as
 * notifications in `posted`, so a test can compare both the content and the order. A first failure
 * without an answer leads to a request to the time address, and only a good answer to that starts
 * the download again.
 */
#include "app/NotificationNames.h"
#include "engine/core/Files.h"
#include "platform/HttpHelper.h"
#include "platform/ServerSettings.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kSong = "abc";
// The MD5 of kSong, so a download finished with kSong passes the check and any other bytes fail
// it.
constexpr auto kSongMd5 = "900150983cd24fb0d6963f7d28e17f72";
constexpr auto kGoodProbeAnswer = R"({"data":{"t":"1700000000000"}})";

class SongDownload : public Harness {
public:
    SongDownload() {
        serverSettings().SongDownloadBaseUrl = "https://songs.test/Music";
        serverSettings().TimestampProbeUrl = "https://time.test/now";
        helper.setDownLoadProgressCallback([this](float percent) { heard.push_back(fmt::format("{}%", percent)); });
        helper.setDownLoadSuccessCallback([this](bool ok) { heard.emplace_back(ok ? "succeeded" : "failed"); });
        helper.setLoadSuccessCallBack([this] { heard.emplace_back("loaded"); });
        observers.add(notice::kSongLoading, [this](const Ref* payload) {
            const auto& report = dynamic_cast<const DownLoadRef&>(*payload);
            posted.push_back(fmt::format("{} {}", report.fileName, report.percent));
        });
    }

    // True means that the stored file already has this digest and nothing is fetched.
    bool fetchSong(const char* name, const char* md5 = kSongMd5) { return helper.startLoading(name, md5, true, true); }
    // Without a digest the bytes cannot be compared with anything, so a preview is judged by
    // whether it can be played.
    void fetchPreview(const char* name) { helper.startLoading(name, "", true, false); }
    void fetchQuietly(const char* name) { helper.startLoading(name, "", false, false); }
    std::optional<std::string> stored(const char* name) const { return files::read((folder / name).string()); }

    const std::filesystem::path folder = dataDirectory / "localFile";
    HttpHelper& helper = HttpHelper::getInstance();
    Observers observers;
    std::vector<std::string> heard;
    std::vector<std::string> posted;
};

TEST_F(SongDownload, ASongIsFetchedOnceWhateverTheCaseOfItsDigest) {
    // The stored file has the wrong digest, so it is removed as soon as the song is asked for,
    // before the new one arrives.
    writeFile(folder / "5.mp3", "damaged");
    EXPECT_FALSE(fetchSong("5.mp3", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(stored("5.mp3"), std::nullopt);
    EXPECT_EQ(net.downloads.at(0).url, "https://songs.test/Music/5.mp3");
    // A total of 0 is reported as 0% and must not be divided by; 10 of 40 gives 25%. The last
    // piece and the finish together give a single 100%.
    net.downloads[0].onProgress(10, 0);
    net.downloads[0].onProgress(10, 40);
    net.downloads[0].onProgress(40, 40);
    net.finishDownload(kSong);
    EXPECT_EQ(stored("5.mp3"), kSong);

    EXPECT_TRUE(fetchSong("5.mp3"));
    EXPECT_THAT(net.downloads, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("0%", "25%", "100%", "succeeded"));
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(SongDownload, AWrongDigestFailsAtOnceAndLeavesNothingBehind) {
    fetchSong("5.mp3");
    net.finishDownload("another song");
    EXPECT_THAT(heard, ElementsAre("failed"));
    // The server did answer, so there is no reason to probe the network or to try again.
    EXPECT_THAT(net.requests, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(SongDownload, OnlyTheFirstFailureOfTheProcessIsRetried) {
    fetchPreview("5_s.mp3");
    net.finishDownload(std::nullopt);
    EXPECT_EQ(net.requests.at(0).url, "https://time.test/now");
    // The good answer starts the same preview again, which is why a new download is there to
    // report 1 of 2 as 50. The later failure of 6_s.mp3 gets no probe and is posted as -1 straight
    // away.
    net.finishRequest(kGoodProbeAnswer);
    net.downloads.at(0).onProgress(1, 2);
    net.finishDownload(kSong);

    fetchPreview("6_s.mp3");
    net.finishDownload(std::nullopt);
    EXPECT_THAT(net.requests, IsEmpty());
    EXPECT_THAT(posted, ElementsAre("5_s.mp3 50", "5_s.mp3 100", "6_s.mp3 -1"));
}

TEST_F(SongDownload, AFailedProbeEndsAPreviewToo) {
    fetchPreview("5_s.mp3");
    net.finishDownload(std::nullopt);
    // A sign-in page is a successful response as far as the network can tell, so the probe's
    // content has to be checked. Here it ends the download without a second try.
    net.finishRequest("<html>Sign in to this network</html>");
    EXPECT_THAT(net.downloads, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_THAT(posted, ElementsAre("5_s.mp3 -1"));
}

TEST_F(SongDownload, APageInPlaceOfAPreviewFailsOnceAndLeavesTheStoredOneAlone) {
    constexpr auto kPage = "<html>Not found</html>";
    sound.unplayable = {kPage};
    writeFile(folder / "5_s.mp3", kSong);
    fetchPreview("5_s.mp3");
    net.downloads.at(0).onProgress(1, 2);
    net.finishDownload(kPage);
    fetchQuietly("6_s.mp3");
    net.finishDownload(kPage);

    EXPECT_EQ(stored("5_s.mp3"), kSong);
    EXPECT_EQ(stored("6_s.mp3"), std::nullopt);
    // Only the old 5_s.mp3 is left, so neither rejected page stayed behind under a temporary name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_THAT(heard, ElementsAre("50%", "failed"));
    EXPECT_THAT(posted, ElementsAre("5_s.mp3 50", "5_s.mp3 -1"));
    EXPECT_THAT(net.requests, IsEmpty()) << "the server answered, so the network works";
}

TEST_F(SongDownload, ALaterDownloadHearsNothingOfEarlierOnes) {
    fetchSong("25.mp3");
    net.finishDownload(std::nullopt);
    fetchSong("15.mp3");
    fetchSong("5.mp3");
    fetchQuietly("5_s.mp3");
    fetchSong("5.mp3");

    net.finishRequest(kGoodProbeAnswer);
    // These are 15.mp3, 5.mp3, 5_s.mp3 and 5.mp3 again. The good probe does not bring 25.mp3 back,
    // because later downloads have taken its place.
    ASSERT_EQ(net.downloads.size(), 4u);
    net.downloads[0].onProgress(1, 2);
    net.finishDownload(kSong);
    // The first 5.mp3 fails here. It must not be taken for the second one, which has the same name
    // and is still under way. A replaced download falls silent, but its file is still stored, as
    // 15.mp3 shows.
    net.finishDownload(std::nullopt);
    net.finishDownload(kSong);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(stored("15.mp3"), kSong);

    net.finishDownload(kSong);
    EXPECT_THAT(heard, ElementsAre("100%", "succeeded"));
}

TEST_F(SongDownload, ACallbackMayStartTheNextDownload) {
    helper.setDownLoadSuccessCallback([this](bool) {
        // This clears the very callback that is running, which then goes on to use its captured
        // pointer, so it has to run from a copy that outlives the clearing. The notifications do
        // not depend on the callbacks and still report 6_s.mp3.
        helper.cleanDownLoadCallbacks();
        fetchPreview("6_s.mp3");
    });
    fetchPreview("5_s.mp3");
    net.finishDownload(kSong);
    net.finishDownload(kSong);
    EXPECT_THAT(heard, ElementsAre("100%"));
    EXPECT_THAT(posted, ElementsAre("5_s.mp3 100", "6_s.mp3 100"));
}

TEST_F(SongDownload, WithoutProgressOnlyASuccessIsReported) {
    fetchQuietly("5_s.mp3");
    // A quiet failure is dropped: no callback, no notification and no probe. The success after it
    // arrives through the "loaded" callback and not through the one that takes a bool.
    net.finishDownload(std::nullopt);
    fetchQuietly("5_s.mp3");
    net.downloads.at(0).onProgress(1, 2);
    net.finishDownload(kSong);
    EXPECT_THAT(heard, ElementsAre("loaded"));
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_THAT(net.requests, IsEmpty());
}

TEST_F(SongDownload, WithoutAServerItFailsAFrameLaterAndOffline) {
    // This empties the probe's address too, so the failure cannot lead to a request. It is held
    // back until the next frame, and the caller of startLoading() is never called back from inside
    // its own call.
    serverSettings() = {};
    fetchSong("5.mp3");
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_THAT(net.downloads, IsEmpty());
    EXPECT_THAT(net.requests, IsEmpty());
}

TEST(TimestampProbe, OnlyAnObjectWithATimeInItsDataCounts) {
    EXPECT_TRUE(HttpHelper::readJson(kGoodProbeAnswer));
    // The presence of "t" is what counts, not its value, so null is accepted.
    EXPECT_TRUE(HttpHelper::readJson(R"({"data":{"t":null}})"));
    const std::string refused[] = {"",
                                   "[]",
                                   "7",
                                   R"({"t":1})",
                                   R"({"data":{}})",
                                   R"({"data":["t"]})",
                                   R"({"data":{"t":1)",
                                   std::string(500'000, '[')};
    // The last answer nests 500,000 arrays and must be refused without exhausting the stack. Only
    // its first 20 characters go into a failure message.
    for (const auto& answer : refused) EXPECT_FALSE(HttpHelper::readJson(answer)) << answer.substr(0, 20);
}

} // namespace
} // namespace tunorra::test
