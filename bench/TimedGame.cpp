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

TimedGame::TimedGame() {
    // Kept, since the harness still refers to its scripted services.
    static const Services scripted = std::exchange(services(), {.audio = openMixerAudio(),
                                                                .store = openSqliteStore(dataDirectory),
                                                                .java = std::make_unique<DesktopJava>(),
                                                                .network = openCurlNetwork()});
    afterStep = [this](float) { finishFrame(); };
    player.collectsCoins = true;
}

void TimedGame::launchToHome() {
    gameData().setIsFirstGame(false);
    gameData().setIsHavedOpenNewGuideLayer(false);
    switchOn();
    arriveAt<HomeScene>();
    closeDialogs();
}

void TimedGame::closeDialogs() {
    for (int dialogs = 1; closeDialog(); ++dialogs) {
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
    ASSERT_EQ(played.getBestScore(), played.getAllGrade()) << "not every tile was tapped in " << played.getID();
}

TimedGame::Frames TimedGame::record(const std::function<void()>& play) {
    recorded_.emplace();
    play();
    return *std::exchange(recorded_, {});
}

void TimedGame::inEngine(const std::function<void()>& work) {
    const double wallBefore = wallTime(), before = threadTime();
    work();
    work_ += threadTime() - before;
    wall_ += wallTime() - wallBefore;
}

void TimedGame::finishFrame() {
    inEngine([this] {
        list_.clear();
        director().draw(list_);
    });
    if (++framesSinceDrawn_ >= drawEvery || drawnScene_.get() != runningScene()) {
        const double before = wallTime();
        screen_.show(list_);
        wall_ += wallTime() - before;
        framesSinceDrawn_ = 0;
        drawnScene_ = runningScene();
    }
    if (recorded_) {
        recorded_->work.push_back(work_);
        recorded_->whole.push_back(wall_);
        recorded_->drawCalls.push_back(list_.drawCalls());
    }
    work_ = wall_ = 0;
}

} // namespace tunorra::bench
