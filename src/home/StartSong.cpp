#include "home/StartSong.h"

#include "app/NotificationNames.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/core/Notifications.h"
#include "home/DownLoadLayers.h"

namespace tunorra {

void unlockSong(const MusicTemplate& song) {
    MusicDataCtrl::getInstance().saveUnlockType(song.getID(), kUnlocked);
    postNotification(notice::kSongChanged, IntRef(song.getID()));
}

void startSong(const MusicTemplate& song, std::function<void()> onFail, bool isFirstGame) {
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

} // namespace tunorra
