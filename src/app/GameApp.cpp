/*
 * Sets up the screen and the first scene at launch, and stops and restarts frames and sound as the
 * game leaves and returns. The flag isGameClose follows these changes. On return, a preview and
 * the music of a started song are handled separately, under their own conditions.
 */
#include "app/GameApp.h"

#include "app/InitGame.h"
#include "app/Loading.h"
#include "app/NotificationNames.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/services/Services.h"
#include "platform/FireBaseCtrl.h"

namespace tunorra {
namespace {

void continuePreview(MusicRecordTemplate& song) {
    if (song.getCurIsPlaying()) {
        audio().resumeMusic();
        return;
    }
    // One that is still on its way starts when it arrives.
    if (!gameData().getSongLoadType(song.getID(), /*preview=*/true)) return;
    // Marked as playing, so the next return to the foreground resumes it and does not start it
    // over.
    song.setCurIsPlaying(true);
    MusicDataCtrl::getInstance().palyMusic(song.getID(), /*audition=*/true, /*loop=*/true);
}

} // namespace

void initializeLibrary() {
    logDebug("main: initializeLibrary");
    director().setApplication(std::make_unique<GameApp>());
}

bool GameApp::applicationDidFinishLaunching() {
    director().setAnimationInterval(1.0f / 60);
    gameData().trck_event_string("device_active", "", "");
    // Must come before setGameScreen, whose first use of InitGame fixes the design size from this
    // reference.
    InitGame::setDesignEquipmentSize({720, 1280});
    InitGame::setGameScreen();
    director().replaceScene(make<Loading>());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    director().stopAnimation();
    audio().pauseMusic();
    audio().pauseAllEffects();
    gameData().setIsGameClose(true);
    FireBaseCtrl::getInstance().listernEnvent("Enter_Game_OtherPage");
}

void GameApp::applicationWillEnterForeground() {
    GameData& data = gameData();
    director().startAnimation();
    data.setIsGameClose(false);
    if (MusicRecordTemplate* preview = data.getCurIsPlayRecord()) continuePreview(*preview);
    if (data.getCurMuicRecord() && data.getIsStartGame() && data.getIsResetMusic()) audio().resumeMusic();
    FireBaseCtrl::getInstance().listernEnvent("Enter_Game_Page");
    // Posted after the flag is cleared and the frames run again, so listeners find the game
    // active.
    postNotification(notice::kGameToContinue);
    audio().resumeAllEffects();
}

} // namespace tunorra
