/*
 * Checks what the sound switch and a stay in the background do to music, actions and the shared
 * game data. The fixture starts a track, so there is something to pause. On the return, a run with
 * a living player or a preview that was playing resumes it, a stopped preview starts over, and
 * otherwise the music stays paused.
 */
#include "app/GameApp.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using State = RecordingAudio::State;

class App : public Harness {
protected:
    App() {
        // The catalogue has to be in place before the library reads it, and the record exists only
        // after that.
        installCatalogue(*this, plainCatalogue(1));
        initializeLibrary();
        song = MusicDataCtrl::getInstance().getRecord(kFirstSongId);
        MusicCtrl::getInstance().palyMusic(sounds::kCelebrate, false);
    }

    MusicRecordTemplate* song = nullptr;
};

TEST_F(App, SoundSwitchSilencesEffectsButNotMusic) {
    gameData().setIsVoiceEnable(false);
    // The refused effect gives -1 and must not show up in the list of effects checked below.
    EXPECT_EQ(MusicCtrl::getInstance().playEffect(sounds::kCoin), -1);
    MusicCtrl::getInstance().palyMusic(sounds::kCountdown, true);
    EXPECT_EQ(sound.music, sounds::kCountdown);
    gameData().setIsVoiceEnable(true);
    playClick();
    EXPECT_THAT(sound.effects, testing::ElementsAre(sounds::kClick));
}

TEST_F(App, BackgroundStopsTheGameAndTheReturnIsAnnounced) {
    Scene* scene = showEmptyScene();
    int returns = 0;
    scene->observe(notice::kGameToContinue, [&](const Ref*) { ++returns; });
    scene->run(moveBy(10, {100, 0}));
    step();

    director().enterBackground();
    wait(1);
    EXPECT_TRUE(gameData().getIsGameClose());
    // The move covers 10 points a second, so a position of 0 after a whole second shows that
    // actions stood still.
    EXPECT_EQ(scene->getPositionX(), 0);
    director().enterForeground();
    wait(1);
    EXPECT_FALSE(gameData().getIsGameClose());
    EXPECT_GT(scene->getPositionX(), 0);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(sound.state, State::Paused) << "neither a preview nor a run wants the music";
}

TEST_F(App, RunResumesItsMusicOnlyWhileThePlayerIsAlive) {
    gameData().setCurMuicRecord(song);
    gameData().setIsStartGame(true);
    for (const bool alive : {true, false}) {
        gameData().setIsResetMusic(alive);
        spendInBackground(1);
        EXPECT_EQ(sound.state, alive ? State::Playing : State::Paused);
    }
}

TEST_F(App, PreviewGoesOnIfItWasPlayingAndOtherwiseStartsOver) {
    gameData().setCurIsPlayRecord(song);
    song->setCurIsPlaying(true);
    spendInBackground(1);
    EXPECT_EQ(sound.state, State::Playing);
    // The same track as before shows that it was resumed and not replaced.
    EXPECT_EQ(sound.music, sounds::kCelebrate);

    song->setCurIsPlaying(false);
    spendInBackground(1);
    EXPECT_THAT(sound.music, testing::EndsWith("1001_s.mp3"));
    EXPECT_TRUE(sound.looping && song->getCurIsPlaying());
}

} // namespace
} // namespace tunorra::test
