/*
 * Runs the harness's game on desktop services and times its frames. While a recording is on,
 * inEngine adds the time of the game's work to work_ and wall_, and finishFrame, hooked in after
 * the steps, draws the scene and moves both sums into one entry of Frames. Outside a recording
 * nothing is timed and frames may go undrawn.
 */
#include "TimedGame.h"

#include "desktop/DesktopJava.h"
#include "engine/services/CurlNetwork.h"
#include "engine/services/MixerAudio.h"
#include "engine/services/SqliteStore.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "play/GameScene.h"
#include "results/GameOverScene.h"

namespace tunorra::bench {
namespace {

// The real mixer, whose music stands where the benchmark's clock says: its frames go by faster than a sound
// device takes the music, and the tiles keep to the music.
class MixerOnTheBenchClock final : public Audio {
public:
    MixerOnTheBenchClock(std::unique_ptr<Audio> mixer, Audio& clock) : mixer_(std::move(mixer)), clock_(clock) {}

    void preloadMusic(std::string_view path) override { mixer_->preloadMusic(path); }
    void playMusic(std::string_view path, bool loop) override { both(&Audio::playMusic, path, loop); }
    void stopMusic() override { both(&Audio::stopMusic); }
    void pauseMusic() override { both(&Audio::pauseMusic); }
    void resumeMusic() override { both(&Audio::resumeMusic); }
    std::optional<double> getCurrentTime() const override { return clock_.getCurrentTime(); }
    bool canPlayMusic(std::string_view path) const override { return mixer_->canPlayMusic(path); }
    void setMusicVolume(float volume) override {
        // The qualified call runs the base version on this wrapper, which is an Audio besides the
        // two that it forwards to.
        Audio::setMusicVolume(volume);
        both(&Audio::setMusicVolume, volume);
    }
    // Effects go to the mixer alone, as the bench clock stands in for the music's position.
    void preloadEffect(std::string_view path) override { mixer_->preloadEffect(path); }
    int playEffect(std::string_view path, bool loop) override { return mixer_->playEffect(path, loop); }
    void stopAllEffects() override { mixer_->stopAllEffects(); }
    void pauseAllEffects() override { mixer_->pauseAllEffects(); }
    void resumeAllEffects() override { mixer_->resumeAllEffects(); }

private:
    // The method's parameters and the given arguments are deduced separately, because an lvalue
    // path would not match a parameter taken by value. The arguments are not forwarded: both calls
    // use them, and a moved one would reach the clock empty.
    template <class... Args, class... Given>
    void both(void (Audio::*call)(Args...), Given&&... arguments) {
        (mixer_.get()->*call)(arguments...);
        (clock_.*call)(arguments...);
    }

    std::unique_ptr<Audio> mixer_;
    Audio& clock_;
};

} // namespace

// The services are swapped through a static, so this happens once in a process, which fits one
// scenario to a process.
TimedGame::TimedGame() {
    // Kept, since the harness still refers to its scripted services.
    static const Services scripted =
        std::exchange(services(), {.audio = std::make_unique<MixerOnTheBenchClock>(openMixerAudio(), sound),
                                   .store = openSqliteStore(dataDirectory),
                                   .java = std::make_unique<DesktopJava>(),
                                   .network = openCurlNetwork()});
    afterStep = [this](float) { finishFrame(); };
    player.collectsCoins = true;
}

void TimedGame::launchToHome() {
    // The flags are set before switchOn, since the loading scene already reads getIsFirstGame as
    // it enters.
    gameData().setIsFirstGame(false);
    gameData().setIsHavedOpenNewGuideLayer(false);
    gameData().setIsHaveShwoPFLyaer(true);
    switchOn();
    arriveAt<HomeScene>();
    closeDialogs();
}

void TimedGame::closeDialogs() {
    for (int dialogs = 1; closeDialog(); ++dialogs) {
        // Closing a tenth dialog counts as a failure, which ends a loop that would otherwise go on
        // with a dialog that keeps returning. The second's wait gives the next one time to open.
        ASSERT_LT(dialogs, 10) << whereabouts();
        wait(1);
    }
}

void TimedGame::tapPlay(int songId) {
    tapInRow(songId, ListMusicSelectItem::kPlayButton);
    ASSERT_TRUE(waitUntil(sceneIs<GameScene>)) << whereabouts();
}

void TimedGame::playThrough() {
    player.begin();
    player.playToEnd();
    ASSERT_TRUE(sceneIs<GameOverScene>()) << whereabouts();
    const MusicRecordTemplate& played = *songs().getStartMusic();
    // A missed tile means a different amount of work, so it fails the scenario instead of giving a
    // figure.
    ASSERT_EQ(played.getBestScore(), played.getAllGrade()) << "not every tile was tapped in " << played.getID();
}

TimedGame::Frames TimedGame::record(const std::function<void()>& play) {
    recorded_.emplace();
    play();
    // Emptying the optional also ends the recording. Calls cannot be nested, since the inner one
    // would end the outer.
    return *std::exchange(recorded_, {});
}

void TimedGame::inEngine(const std::function<void()>& work) {
    if (!recorded_) return work();
    const double wallBefore = wallTime(), before = threadTime();
    work();
    // Added and not assigned, because a frame can pass here more than once: a 4 ms step and 2 ms
    // of listing the drawing make 6.
    work_ += threadTime() - before;
    wall_ += wallTime() - wallBefore;
}

void TimedGame::finishFrame() {
    // With drawEvery at 120, 119 frames of the same scene are skipped and the next is drawn.
    if (!recorded_ && ++framesSinceDrawn_ < drawEvery && drawnScene_.get() == runningScene()) return;
    framesSinceDrawn_ = 0;
    drawnScene_ = runningScene();
    inEngine([this] {
        list_.clear();
        director().draw(list_);
    });
    // Showing counts in the whole frame but not in work, which holds the game's own processor
    // time.
    const double before = wallTime();
    screen_.show(list_);
    if (!recorded_) return;
    recorded_->work.push_back(std::exchange(work_, 0));
    recorded_->whole.push_back(std::exchange(wall_, 0) + wallTime() - before);
    recorded_->drawCalls.push_back(list_.drawCalls());
}

} // namespace tunorra::bench
