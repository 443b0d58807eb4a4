/*
 * Decides when downloaded content replaces packaged content. For the catalogue, an XML
 * configuration supplies a version and a digest, and the download must pass both checks and also
 * contain songs. For audio, getSongLoadType tells whether a song or its preview can be played now,
 * and it may delete a damaged file while answering. The tests write real files under the harness's
 * data directory, at the paths the game itself looks in.
 */
#include "data/GameData.h"
#include "data/MusicListData.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

namespace fs = std::filesystem;

// The MD5 of "abc" in upper case, so the checks also cover digests that differ from computed ones
// in case.
const std::string kAbcDigest = "900150983CD24FB0D6963F7D28E17F72";

struct CatalogueFiles : Harness {
    static std::string item(std::string_view key, const std::string& value) {
        // An empty value leaves the item out altogether, which is how the cases express a version
        // or digest that is not configured.
        return value.empty() ? "" : fmt::format(R"(<item key="{}" value="{}"/>)", key, value);
    }

    void configure(GameData& data, const std::string& version, const std::string& digest) {
        writeFile(dataDirectory / "game-033/musicConfig.xml",
                  "<string>" + item("version", version) + item("musiclist.csv", digest) + "</string>");
        data.updataConfigFile("game-033");
    }

    const fs::path download = dataDirectory / "game-033/musiclist.csv";
};

struct SongAudio : Harness {
    SongAudio() {
        // Song 5 needs downloads for both files and has a digest, song 6 needs one for its audio
        // and has no digest, and song 7 comes with the game.
        installCatalogue(*this,
                         {{.id = 5, .audio = LoadType::Downloaded, .preview = LoadType::Downloaded, .md5 = kAbcDigest},
                          {.id = 6, .audio = LoadType::Downloaded},
                          {.id = 7}});
    }

    const std::string song = dataDirectory / "localFile/5.mp3";
};

TEST_F(CatalogueFiles, TheConfigurationKeepsOnlyWholeItemsOfItsRoot) {
    // An item needs both a key and a value, elements of other names are ignored, and the later of
    // two equal keys wins after its entity is decoded.
    EXPECT_EQ(readContentConfig(R"(<?xml version="1.0"?><string><item key="a" value="1"/><other key="b" value="2"/>
                                   <item key="c"/><item value="4"/><item key="a" value="&amp;"/></string>)"),
              (ContentConfig{{"a", "&"}}));
    // Malformed text gives an empty configuration, not the items read before the error. The deep
    // nesting checks that the reader copes with input that would exhaust a naive recursive parser.
    for (const std::string& xml :
         {std::string(), item("a", "1"), "<string>" + item("a", "1"), repeated("<string>", 100'000)}) {
        EXPECT_EQ(readContentConfig(xml), ContentConfig());
    }
}

TEST_F(CatalogueFiles, ADownloadIsUsedOnlyWhenCurrentPresentAndWhole) {
    // Versions compare as numbers: 4 is older than 34 and 100 is newer, the reverse of their order
    // as text. The download is refused when the saved version is above the configured one, and
    // accepted when they are equal. Without a digest the file merely has to exist.
    const struct {
        std::string stored, configured, digest, content;
        bool used;
    } cases[] = {
        {"", "34", kAbcDigest, "abc", true},  {"34", "34", kAbcDigest, "abc", true},
        {"4", "34", kAbcDigest, "abc", true}, {"100", "34", kAbcDigest, "abc", false},
        {"", "", kAbcDigest, "abc", false},   {"", "34", kAbcDigest, "ab", false},
        {"", "34", kAbcDigest, "", false},    {"", "34", "", "", false},
        {"", "34", "", "anything", true},
    };
    for (const auto& [stored, configured, digest, content, used] : cases) {
        GameData data;
        data.setListMd5("version", stored);
        configure(data, configured, digest);
        // The file from the previous case would otherwise stand in for one that is meant to be
        // absent.
        fs::remove(download);
        if (!content.empty()) writeFile(download, content);
        EXPECT_EQ(data.getOpenFilePathS("musiclist.csv"), used ? download.string() : "excleFile/musiclist.csv")
            << stored << ',' << configured << ',' << digest << ',' << content;
    }
}

TEST_F(CatalogueFiles, ADownloadWithoutSongsGivesWayToThePackagedCatalogue) {
    installCatalogue(*this, plainCatalogue(1));
    configure(gameData(), "34", "");
    writeFile(download, catalogueText(plainCatalogue(5)));
    // The list holds two entries more than the number of songs asked for, so 7 means the download
    // was read and 3 the packaged catalogue.
    EXPECT_EQ(MusicListData().getMusicList().size(), 7);

    // With no digest configured, a sign-in page saved in place of the catalogue passes the file
    // checks. It is the lack of songs that sends the reader back to the packaged one.
    writeFile(download, "<html>\n<body>Please sign in</body>\n</html>\n");
    EXPECT_EQ(MusicListData().getMusicList().size(), 3);
}

TEST_F(SongAudio, APackagedSongIsAlwaysThereAndAPreviewOnceStored) {
    EXPECT_TRUE(gameData().getSongLoadType(7, false));
    EXPECT_TRUE(gameData().getSongLoadType(6, true));
    EXPECT_FALSE(gameData().getSongLoadType(5, true));
    // A preview is accepted with any content, since its digest is not checked.
    writeFile(dataDirectory / "localFile/5_s.mp3", "anything");
    EXPECT_TRUE(gameData().getSongLoadType(5, true));
}

TEST_F(SongAudio, ADamagedSongIsDeletedButOneWithoutADigestIsKept) {
    EXPECT_FALSE(gameData().getSongLoadType(5, false));
    writeFile(song, "abc");
    EXPECT_TRUE(gameData().getSongLoadType(5, false));
    writeFile(song, "abcd");
    EXPECT_FALSE(gameData().getSongLoadType(5, false));
    EXPECT_FALSE(files::exists(song));

    // Without a digest the song cannot be confirmed, so it is reported as not ready, but there is
    // no proof of damage either and the file stays.
    writeFile(storedSongPath("6.mp3"), "abc");
    EXPECT_FALSE(gameData().getSongLoadType(6, false));
    EXPECT_TRUE(files::exists(storedSongPath("6.mp3")));
}

TEST_F(SongAudio, AVerifiedSongIsHashedAgainOnlyWhenItsStampChanges) {
    writeFile(song, "abc");
    const auto modified = fs::last_write_time(song);
    ASSERT_TRUE(gameData().getSongLoadType(5, false));

    // The new content has the same length and gets the old modification time back, so the
    // remembered result still applies although the bytes differ. Moving the time by one second
    // forces a new hash, which then fails.
    writeFile(song, "xyz");
    fs::last_write_time(song, modified);
    EXPECT_TRUE(gameData().getSongLoadType(5, false));
    fs::last_write_time(song, modified + std::chrono::seconds(1));
    EXPECT_FALSE(gameData().getSongLoadType(5, false));
}

} // namespace
} // namespace tunorra::test
