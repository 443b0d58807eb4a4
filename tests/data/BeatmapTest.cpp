/*
 * Covers the way from a beatmap's JSON to the notes a game asks for one at a time. Tokens are
 * parsed into names, units and rests, the track's tempo turns units into seconds and tile lengths,
 * and a cursor in MusicListData hands the notes out in order. That cursor is shared state:
 * praseMusic selects a song and rewinds it, and getNextNode moves it until it returns null.
 */
#include "data/MusicListData.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

struct Beatmaps : Harness {
    Beatmaps() { installCatalogue(*this, plainCatalogue(2)); }

    static std::string remainingNotes() {
        std::string tokens;
        while (const auto* note = MusicListData::getInstance().getNextNode()) tokens += note->getNoteStr();
        return tokens;
    }

    // Draining the cursor leaves it at the end, so a second remainingNotes gives nothing until a
    // reset or another praseMusic.
    static std::string notesOf(int songId) {
        MusicListData::getInstance().praseMusic(songId);
        return remainingNotes();
    }
};

TEST_F(Beatmaps, TokensFollowTheGrammar) {
    // Units count inside closed brackets and add up: a[L]b[K] is 8 + 16 = 24, while the unclosed
    // [K in c[L][K adds nothing. One mute makes a whole chord a rest, though both of its names are
    // still counted. A token with no bracket at all has no units.
    const struct {
        const char* token;
        float names;
        int units;
        bool rest;
    } cases[] = {
        {"O[L]", 1, 8, true},
        {"(c1&e1)[K]", 2, 16, false},
        {"a[L]b[K]", 2, 24, false},
        {"[L]", 0, 8, false},
        {"x~", 0, 0, false},
        {"O~c[L]", 1, 8, true},
        {"O<O>c[L]", 1, 8, false},
        {"nulls[M]", 1, 4, true},
        {"(c&mute)[M]", 2, 4, true},
        {"&&", 2, 0, false},
        {"c[L]O", 1, 8, false},
        {"c[L][K", 1, 8, false},
        {"c[QGHIJKLMNOPl]", 1, 1023, false},
    };
    for (const auto& [token, names, units, rest] : cases) {
        const MusicsDataTemplate note(token, 120, 16);
        EXPECT_EQ(std::tuple(note.getLength(), note.getNoteBeats(), note.getIsNulls()), std::tuple(names, units, rest))
            << token;
    }
}

TEST_F(Beatmaps, TimeAndLengthComeFromTheTrackAndStayFinite) {
    // Units divided by baseBeats give beats, and a beat lasts 60 / bpmSpeed seconds and is two
    // tiles long. With 16 units, base 16 and tempo 120 that is one beat, 0.5 seconds and 2 tiles.
    // The tempo is cut to a whole number, so 60.9 counts as 60. Unusable values give zero instead
    // of a division by zero, and huge results stop at 64 seconds and 256 tiles.
    const struct {
        const char* track;
        std::string token;
        float seconds;
        float tiles;
    } cases[] = {
        {R"("bpmSpeed":120,"baseBeats":16)", "c[K]", 0.5f, 2},
        {R"("bpmSpeed":60.9,"baseBeats":32.0)", "c[K]", 0.5f, 1},
        {R"("bpmSpeed":0,"baseBeats":16)", "c[K]", 0, 2},
        {R"("bpmSpeed":"fast","baseBeats":16)", "c[K]", 0, 2},
        {R"("bpmSpeed":120)", "c[K]", 0, 0},
        {R"("bpmSpeed":-120,"baseBeats":-16)", "c[K]", 0, 0},
        {R"("bpmSpeed":1e300,"baseBeats":1e300)", "c[K]", 0, 0},
        {R"("bpmSpeed":120,"baseBeats":1e-30)", "c[K]", 64, 256},
        {R"("bpmSpeed":120,"baseBeats":16)", "c[" + std::string(5'000'000, 'Q') + "]", 64, 256},
    };
    for (const auto& [track, token, seconds, tiles] : cases) {
        const Beatmap beatmap =
            readBeatmap(fmt::format(R"({{"dataArr":[{{{},"datas":[{{"first":"{}"}}]}}]}})", track, token));
        const auto& note = beatmap.at(0).datas.at(0).first.at(0);
        EXPECT_NEAR(note.getTransmitTime(), seconds, 1e-4) << track;
        EXPECT_NEAR(note.getPieceLength(), tiles, 1e-4) << track;
    }
}

TEST_F(Beatmaps, TheCursorWalksTracksPhasesAndNotesAndRewinds) {
    // Empty tokens between commas are skipped, and the part named second contributes no notes.
    installBeatmapJson(*this, 1001, R"({"dataArr":[{"datas":[{"first":"a,,b,","second":"x"},{"first":"c"}]},
                                                   {"bpmSpeed":99.9,"datas":[{"first":"d,e"}]}]})");
    installBeatmap(*this, 1002, "y,z");
    EXPECT_EQ(notesOf(1001), "abcde");
    EXPECT_EQ(remainingNotes(), "");
    MusicListData& songs = MusicListData::getInstance();
    EXPECT_TRUE(songs.getIsMusicFinished());
    // The last track stays current after the notes run out, so its tempo, cut from 99.9 to 99, can
    // still be read.
    EXPECT_EQ(songs.getMusic()->getSpeedBpm(), 99);

    songs.reset();
    EXPECT_FALSE(songs.getIsMusicFinished());
    EXPECT_EQ(remainingNotes(), "abcde");
    // Selecting the song that is already loaded must also start it from the beginning.
    EXPECT_EQ(notesOf(1001), "abcde");
    EXPECT_EQ(notesOf(1002), "yz");
}

TEST_F(Beatmaps, TheNotesEndWhereTheFileStopsMakingSense) {
    // Reading stops at the first phase or track that is empty or of the wrong type, and later ones
    // are not used even if they are sound. JSON that breaks off gives no notes at all, not even
    // those before the break.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"dataArr":[{"datas":[{"first":"a"},{"first":""},{"first":"b"}]}]})", "a"},
        {R"({"dataArr":[{"datas":[{"first":"a"},7,{"first":"b"}]}]})", "a"},
        {R"({"dataArr":[{"datas":[{"first":"a"}]},null,{"datas":[{"first":"b"}]}]})", "a"},
        {R"({"dataArr":[{"datas":[{"first":["a"]}]}]})", ""},
        {R"({"dataArr":{"datas":[]}})", ""},
        {R"([{"dataArr":[]}])", ""},
        {R"({"dataArr":[{"datas":[{"first":"a"})", ""},
    };
    installBeatmap(*this, 1002, "z");
    for (const auto& [json, notes] : cases) {
        // The other song is loaded first, so a failed load that kept the old notes would show up
        // as a z.
        ASSERT_EQ(notesOf(1002), "z");
        installBeatmapJson(*this, 1001, json);
        EXPECT_EQ(notesOf(1001), notes) << json;
        // Running out of notes this way does not count as finishing the song, unlike reaching the
        // end of a sound file.
        EXPECT_FALSE(MusicListData::getInstance().getIsMusicFinished()) << json;
    }
}

TEST_F(Beatmaps, ASongWithoutARowOrAFileHasNoNotes) {
    installBeatmap(*this, 1001, "a");
    // Song 77 has a file but no catalogue row, and 1002 has a row but loses its file, so both
    // lookups are shown to be needed.
    installBeatmap(*this, 77, "b");
    replaceAsset(beatmapPath(1002), std::nullopt);
    for (const int id : {77, 1002}) {
        MusicListData::getInstance().praseMusic(1001);
        EXPECT_EQ(notesOf(id), "");
    }
}

} // namespace
} // namespace tunorra::test
