/*
 * Plays small songs in simulated time and checks the field of falling rows: where they stand, how
 * fast they fall, and how mode changes, stars, misses, revives and the closing coin rain end up in
 * the shared game data. A test writes its song as a string of notes, and nothing moves until the
 * start tap. Time then passes through the scripted player, which plays the tiles, or through bare
 * frames. Tests that look at the field after a death set a game-over callback of their own first.
 */
#include "data/SongFiles.h"
#include "engine/scene/Label.h"
#include "play/Play.h"

namespace tunorra::test {
namespace {

class Field : public Play {
public:
    Field() {
        observers_.add(notice::kTransition, [this](const Ref* s) { transitions.push_back(FloatRef::valueOr(s, 0)); });
    }
    // Plays on until the settlement is stored, and stays in the play scene.
    void playToSettlement() {
        field()->setGameOverCallback([] {});
        ASSERT_TRUE(player.playUntil([] { return !gameData().getIsStartGame(); }, 60));
    }
    bool isDrawn(ShowNode* tile) const { return find("file", tile)->getOpacity() == kOpaque; }

    std::vector<float> transitions;

private:
    // Declared after transitions and so destroyed before it: the vector that the callback writes
    // to outlives the object holding the callback.
    Observers observers_;
};

TEST_F(Field, LaysOutRestsTransitionsAndTheFasterRows) {
    open("c[L],O[L],c[L],e[L]," + singles(20));
    ASSERT_EQ(field()->getRows().size(), 10u);
    EXPECT_FLOAT_EQ(field()->getRows().front()->getPositionY(), kLine - kUnit / 2);
    // A rest takes up room without having a row, so the second note stands two units above the
    // line. The row after the e note falls 1.2 times as fast and is placed higher, to reach the
    // height of one unit when a normal row would: 320 + 1.2 * (1689.6 - 320) = 1963.52.
    const float heights[] = {kLine, kLine + 2 * kUnit, kLine + 3 * kUnit, 1.2f * (kLine + 4 * kUnit) - 0.2f * kUnit};
    for (int index = 0; const float y : heights) EXPECT_NEAR(row(index++)->getPositionY(), y, 0.01);
    EXPECT_THAT(tile(2)->getColIndex(), testing::AnyOf(1, 2));

    wait(1);
    EXPECT_FLOAT_EQ(row(0)->getPositionY(), kLine) << "nothing moves before the start tap";
    player.begin();
    player.playFor(0.5f);
    EXPECT_NEAR(row(2)->getPositionY(), heights[2] - 640, 0.01);
    EXPECT_NEAR(row(3)->getPositionY(), heights[3] - 1.2f * 640, 0.01);
}

TEST_F(Field, ATransitionSlidesTheStageThereAndBackAndFadesOnlyItsOwnTile) {
    start("O[K],e[KL],c[L],c[L],e[KL]," + singles(6), {.tiles = 10});
    const float stage = find("stageStrip")->getPositionY();
    ASSERT_TRUE(player.playUntil([this] { return !transitions.empty(); }));
    EXPECT_FLOAT_EQ(transitions.front(), 1);
    player.playFor(1.05f);
    EXPECT_TRUE(gameData().getIsStartSpecModelTx());
    EXPECT_NEAR(std::abs(find("stageStrip")->getPositionY() - stage), 1.35 * 1280, 20);
    EXPECT_TRUE(isDrawn(tile(3)));

    playToSettlement();
    EXPECT_EQ(transitions.size(), 2u);
    EXPECT_FALSE(gameData().getIsStartSpecModelTx());
    EXPECT_NEAR(find("stageStrip")->getPositionY(), stage, 0.1);
}

TEST_F(Field, AShortTransitionDoesNotHoldRowsBackUntilTheyAreInView) {
    start(singles(8) + "e[L]," + singles(20), {.tiles = 29});
    // Rows 9 to 28 follow the transition and fall at 1536 points a second. The 30 points are about
    // a fiftieth of a second at that speed, so a row that is created late is already too low when
    // first seen.
    for (int next = 9; next < 29; ++next) {
        ASSERT_TRUE(player.playUntil([next] { return row(next) != nullptr; }));
        EXPECT_GT(row(next)->getPositionY(), 1280 - 30) << next;
    }
}

TEST_F(Field, ARowIsMarkedClickableUntilItIsWellBelowTheLine) {
    start(singles(8));
    for (const auto& [y, clickable] : {std::pair{kLine - 299, true}, {kLine - 301, false}}) {
        bring(0, y);
        step(0);
        EXPECT_EQ(row(0)->getIsCanClick(), clickable) << y;
    }
}

TEST_F(Field, PlaysTheDownloadedSongEvenIfItsPreviewIsPackaged) {
    const std::string stored = storedSongPath(songFileName(kSong));
    writeFile(stored, "song");
    start(singles(8), {.audio = LoadType::Downloaded, .md5 = "683eb609607a439b0561dcbb4c8329e8"});
    EXPECT_EQ(sound.music, stored);
    EXPECT_EQ(sound.state, RecordingAudio::State::Playing);
}

TEST_F(Field, StarsComeAtEachThirdAndTheRainPaysForEveryCoinTapped) {
    start(singles(30), {.tiles = 30});
    for (const auto& [star, passed] : {std::pair{"star1", 10}, {"star2", 20}, {"star3", 30}}) {
        ASSERT_TRUE(player.playUntil([&, star = star] { return shows(star); }));
        // With 30 tiles the stars are due after 10, 20 and 30. At the first, row 9 has left the
        // field and row 11 is still on it, which pins the star from both sides.
        EXPECT_EQ(row(passed - 1), nullptr) << star;
        EXPECT_EQ(row(passed + 1) != nullptr, passed < 30) << star;
    }
    player.collectsCoins = true;
    playToSettlement();

    const GameData& data = gameData();
    EXPECT_THAT(data.getGlodCount(), testing::AllOf(testing::Ge(50), testing::Le(53)));
    EXPECT_EQ(std::ranges::count(sound.effects, "music/getCoin.mp3"), data.getGlodCount());
    EXPECT_EQ(find<Label>("mRightTopGlodNum")->getString(), "+" + std::to_string(data.getGlodCount()));
    EXPECT_EQ(std::tuple(data.getScoreCount(), data.getStarCount(), data.getProgressNum(), data.getNewRecord()),
              std::tuple(90, 3, 100.0f, true));
    EXPECT_EQ(sound.state, RecordingAudio::State::Stopped);
    EXPECT_EQ(sound.getMusicVolume(), 1);
    EXPECT_FALSE(shows("life0"));
}

TEST_F(Field, ATotalOfNoRowsGivesNoProgress) {
    // Twelve tiles are played although the record claims none, so no share of the total can be had
    // by dividing.
    start(singles(12), {.tiles = 0});
    playToSettlement();
    EXPECT_EQ(gameData().getProgressNum(), 0);
    EXPECT_EQ(gameData().getStarCount(), 0);
}

TEST_F(Field, SelfPlayMissesNothingHoweverLongTheFrames) {
    gameData().setIsSelfPlay(true);
    // A frame of 0.7 seconds moves the rows 896 points, nearly three tiles. Tiles that pass the
    // line between two frames still have to earn their three points each.
    start(singles(30), {.tiles = 30});
    while (field()->getState() == State::Playing) step(0.7f);
    EXPECT_EQ(score(), 90);
}

TEST_F(Field, ASoundDeviceThatTakesNothingLeavesTheFrameTimesToDriveThePlay) {
    sound.takesNothing = true;
    gameData().setIsSelfPlay(true);
    start(singles(30), {.tiles = 30});
    // If the field waited for the device to advance, the rows would stand still and the 30 seconds
    // would run out.
    EXPECT_TRUE(waitUntil([] { return field()->getState() != State::Playing; }, 30));
    EXPECT_EQ(score(), 90);
}

TEST_F(Field, OneLongFrameTakesOnlyTheLivesThereAreAndEndsTheGame) {
    hasThreeLives = true;
    start(singles(60), {.tiles = 60});
    bool over = false;
    field()->setGameOverCallback([&] { over = true; });
    const int fatalColumn = tile(2)->getColIndex();
    // Eight seconds are 10240 points, enough to carry about thirty tiles below the screen in one
    // frame. The third miss has to end the game, so tile 2 is the fatal one and the rest cost
    // nothing.
    step(8);
    EXPECT_EQ(field()->getState(), State::Dead);
    EXPECT_EQ(std::ranges::count(sound.effects, "music/deleteHp.mp3"), 1);
    EXPECT_EQ(sound.state, RecordingAudio::State::Paused);
    wait(0.6f);
    EXPECT_TRUE(over);
    EXPECT_EQ(gameData().getGameTimeNum(), 8) << "the time of the death";
    // The missed tile has backed up into view, and the offer is told where.
    EXPECT_NEAR(row(2)->getPositionY(), 0.8f * kUnit, 0.01);
    EXPECT_NEAR(gameData().getLastCollPosY(), 0.8f * kUnit, 0.01);
    EXPECT_EQ(gameData().getLastCollIndex(), fatalColumn);

    // The song went on for eight seconds, and so must the rows.
    field()->reliveGame();
    EXPECT_EQ(field()->getRows().front()->getNodeTitles()->getColIndex(), fatalColumn);
    player.begin();
    playToSettlement();
    EXPECT_EQ(gameData().getStarCount(), 3);
}

TEST_F(Field, AMissedTransitionTileComesBackIntoViewThoughItHadFaded) {
    start("e[J]," + singles(8));
    field()->setGameOverCallback([] {});
    player.die();
    EXPECT_FALSE(isDrawn(tile(0)));
    wait(1);
    EXPECT_TRUE(isDrawn(tile(0)));
    // The top of the tile is what comes to 1.8 units, whatever its length. For a tile of one unit
    // that puts the bottom at 0.8.
    EXPECT_NEAR(row(0)->getPositionY() + row(0)->height(), 1.8f * kUnit, 0.01);
}

TEST_F(Field, ATransitionThatAReviveClearsAwayStillChangesTheMode) {
    start("c[L],O[KL],e[J]," + singles(30), {.tiles = 32});
    field()->setGameOverCallback([] {});
    player.die();
    wait(1);
    ASSERT_TRUE(transitions.empty());
    field()->reliveGame();
    // Row 1 is the e tile. The revive removes it unplayed, yet the mode has to change, because the
    // rows behind it belong to the new one.
    ASSERT_EQ(row(1), nullptr);
    EXPECT_EQ(transitions.size(), 1u);
    EXPECT_TRUE(gameData().getIsStartSpecModelTx());
    player.begin();
    playToSettlement();
    EXPECT_EQ(gameData().getStarCount(), 3);
}

TEST_F(Field, AReviveAtTheLastTileEndsTheSongAndKeepsTheRecordNew) {
    start(singles(30), {.tiles = 30});
    ASSERT_TRUE(player.playUntil([] { return row(28) && row(28)->getIsPlayed(); }));
    dieAndRevive();
    player.begin();
    ASSERT_TRUE(player.playUntil([this] { return find("glodNode") != nullptr; }));
    EXPECT_GE(find("glodNode")->getPositionY() - kUnit / 2, 1280) << "the rain starts above the screen";
    playToSettlement();
    EXPECT_EQ(gameData().getStarCount(), 3);
    EXPECT_TRUE(gameData().getNewRecord());
}

// The first game's song fades out before the coin rain; a returning player's plays on under it.
class CoinRain : public Field, public testing::WithParamInterface<bool> {};

TEST_P(CoinRain, EntersFromAboveTheScreenAndAddsNothingToTheGameTime) {
    const bool firstGame = GetParam();
    hasThreeLives = firstGame;
    start(singles(30), {.item = firstGame ? ItemType::FirstGame : ItemType::Song, .tiles = 30});
    ASSERT_TRUE(player.playUntil([] { return ScriptedPlayer::fieldIs(State::SongOver); }));
    // The stored game time has to stop here, however long the rain goes on.
    const double rowsRanOut = gameData().songClock().now();
    ASSERT_TRUE(player.playUntil([this] { return find("glodNode") != nullptr; }));
    EXPECT_EQ(sound.state, firstGame ? RecordingAudio::State::Stopped : RecordingAudio::State::Playing);

    Node* coin = find("glodNode");
    const float placed = coin->getPositionY();
    EXPECT_GE(placed - kUnit / 2, 1280) << "its lowest point is still above the screen";
    for (int frame = 1; frame <= 3; ++frame) {
        const float before = coin->getPositionY();
        player.step();
        EXPECT_NEAR(before - coin->getPositionY(), 1280 * kFrame, 1) << "frame " << frame;
    }

    playToSettlement();
    // Thirty tiles take 7.5 seconds, and the top of the last needs another 409.6 / 1280 = 0.32
    // from the line to the bottom edge. That makes 7.82, and the song counts as over shortly
    // after.
    EXPECT_NEAR(rowsRanOut, 8.2, 0.3);
    EXPECT_EQ(gameData().getGameTimeNum(), static_cast<int>(rowsRanOut));
}

INSTANTIATE_TEST_SUITE_P(Game, CoinRain, testing::Bool(),
                         [](const auto& info) { return info.param ? "First" : "Returning"; });

} // namespace
} // namespace tunorra::test
