/*
 * Unlocks songs and starts them, with a guard in front that turns a start away while another is
 * under way. A stored song starts at once; otherwise the download dialog is handed the same play
 * step.
 */
#include "home/StartSong.h"

#include "app/NotificationNames.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "home/DownLoadLayers.h"
#include "platform/RunCallback.h"

namespace tunorra {

void unlockSong(const MusicTemplate& song) {
    MusicDataCtrl::getInstance().saveUnlockType(song.getID(), kUnlocked);
    postNotification(notice::kSongChanged, IntRef(song.getID()));
}

void startSong(const MusicTemplate& song, std::function<void()> onFail, bool isFirstGame) {
    if (director().isLeavingScene() || runningScene()->getChildByName(DownLoadLayers::kName)) {
        return runCallback(std::move(onFail));
    }
    // Copies the ID and index instead of holding on to the song, since this may run long after the
    // call, when a download is done.
    const auto play = [id = song.getID(), index = song.getIndex(), isFirstGame] {
        gameData().setIsStartIndex(index);
        MusicDataCtrl::getInstance().startGame(id, /*withScene=*/true, isFirstGame);
    };
    if (gameData().getSongLoadType(song.getID(), /*preview=*/false)) {
        play();
    } else {
        DownLoadLayers::open(song.getID(), play, std::move(onFail));
    }
}

void unlockAndStartSong(const MusicTemplate& song, std::function<void()> onFail) {
    unlockSong(song);
    startSong(song, std::move(onFail));
}

} // namespace tunorra
