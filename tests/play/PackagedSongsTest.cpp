/*
 * Plays songs of the packaged catalogue and checks that good play earns the full score, that a
 * running song needs no further pictures, and that the rows keep to the music. For the timing,
 * cuesOf works out from the beatmap when each row is due at a set height, and the test compares
 * that with the field and the sound's position after every frame. The game reads its notes through
 * the same MusicListData, so the cues are collected before the song starts.
 */
#include "data/MusicListData.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "play/Play.h"
#include "support/Screenshot.h"

namespace tunorra::test {
namespace {

constexpr int kFirstSong = 1112;
// Has pairs, half tiles, holds and both modes.
constexpr int kExpertSong = 1505;
// Records are dealt out by the remainder of their index: index 12 belongs to share 2. Three
// screens make 15 cases.
constexpr int kShares = 5;

// A screen, and the share of the catalogue that this process plays on it.
class EverySong : public Play, public testing::WithParamInterface<std::tuple<Size, int>> {};

TEST_P(EverySong, GivesThreeStarsAndItsFullScore) {
    const auto [screen, share] = GetParam();
    setScreen(screen);
    gameData().setIsFirstGame(false);
    int played = 0;
    for (const auto& record : songs().getRecords()) {
        if (!record.isRegular() || record.getIndex() % kShares != share) continue;
        SCOPED_TRACE(record.getSongName());
        player.start(record.getID());
        field()->setGameOverCallback([] {});
        ASSERT_TRUE(player.playUntil([] { return !gameData().getIsStartGame(); }));
        EXPECT_EQ(field()->getState(), State::SongOver);
        EXPECT_EQ(record.getCurStarCount(), 3);
        EXPECT_EQ(record.getBestScore(), record.getAllGrade());
        ++played;
    }
    // Without this, a share that matched no song would pass without playing anything.
    EXPECT_GT(played, 0);
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, EverySong,
                         testing::Combine(testing::Values(Size{720, 1280}, Size{720, 1560}, Size{960, 1280}),
                                          testing::Range(0, kShares)));

TEST_F(Play, TheFullScoreDoesNotDependOnAnEvenScreenHeight) {
    setScreen({720, 1523});
    player.start(kExpertSong);
    ASSERT_TRUE(player.playUntil([] { return field()->getState() != State::Playing; }));
    EXPECT_EQ(score(), song(kExpertSong).getAllGrade());
}

TEST_F(Play, ARunningSongReadsNoPictureOrEffect) {
    player.open(kExpertSong);
    // Has to come after open, which still needs the real files. A picture read later is then not
    // found and gets logged.
    files::setDirectories((scratch / "nothing").string(), dataDirectory.string());
    player.collectsCoins = true;
    player.begin();
    field()->setGameOverCallback([] {});
    player.playFor(20);
    dieAndRevive();
    player.begin();
    ASSERT_TRUE(player.playUntil([] { return drawFrame(), !gameData().getIsStartGame(); }));
    // The harness's audio looks for every sound that is played.
    EXPECT_THAT(loggedErrors, testing::Each(testing::HasSubstr(".mp3")));
}

struct Cue {
    double seconds; // when the row's bottom is one unit above the bottom of the screen
    double speed;
};

// The first row starts at the line and is due once it has fallen to one unit, at 120 beats after
// (409.6 - 320) / 1280 = 0.07 seconds. Rests add their time but no cue, which keeps the indexes
// equal to the row numbers.
std::vector<Cue> cuesOf(const MusicRecordTemplate& song) {
    const double speed = 1280 * song.getSpeedBpm() / 120;
    MusicListData::getInstance().praseMusic(song.getID());
    std::vector<Cue> cues;
    double seconds = (Play::kLine - Play::kUnit) / speed;
    bool special = false;
    while (const auto* note = MusicListData::getInstance().getNextNode()) {
        if (!note->getIsNulls()) cues.push_back({seconds, special ? 1.2 * speed : speed});
        // Switched after the note's own cue is stored: an e note still falls at the old speed, the
        // next note at the new one.
        special ^= note->getNoteStr().starts_with('e');
        seconds += note->getTransmitTime();
    }
    return cues;
}

class Timing : public Play, public testing::WithParamInterface<int> {};

// The sound device falls behind the harness's clock, as a starved one does, and now and then the whole
// process stands still for three seconds, the device with it.
TEST_P(Timing, RowsKeepToTheSongThroughUnevenFramesStopsRevivesAndTheBackground) {
    const std::vector<Cue> cues = cuesOf(song(GetParam()));
    sound.pace = 0.96;
    player.start(GetParam());
    double worst = 0;
    std::set<int> seen;
    for (int frame = 1; field()->getState() == State::Playing; ++frame) {
        if (frame % 331 == 0) {
            sound.pace = 0;
            player.step(3);
            sound.pace = 0.96;
        }
        player.step(frame % 97 == 0 ? 0.12f : randomFloat(0.004f, 0.04f));
        if (frame % 211 == 0) spendInBackground(3);
        if (frame % 500 == 0 && seen.size() + 20 < cues.size()) {
            dieAndRevive();
            spendInBackground(2);
            EXPECT_EQ(sound.state, RecordingAudio::State::Paused);
            player.begin();
        }
        for (const ShowRow* shown : field()->getRows()) {
            if (shown->getTitlsType() == NODE_TYPE::Start) continue;
            const int index = 1000 - shown->getLocalZOrder();
            const Cue& cue = cues.at(index);
            // Turns a height back into song time. At 1280 points a second, a row at 960 is (960 -
            // 320) / 1280 = 0.5 seconds from its cue.
            const double rowTime = cue.seconds - (shown->getPositionY() - kUnit) / cue.speed;
            worst = std::max(worst, std::abs(rowTime - sound.position));
            seen.insert(index);
        }
    }
    EXPECT_EQ(field()->getState(), State::SongOver);
    // The last row must have been on the field, or a song that ended early would pass with a small
    // error.
    EXPECT_TRUE(seen.contains(static_cast<int>(cues.size()) - 1));
    EXPECT_LT(worst, 1.0 / 60);
}

INSTANTIATE_TEST_SUITE_P(Songs, Timing, testing::Values(kFirstSong, kExpertSong));

} // namespace
} // namespace tunorra::test
