#include "app/Loading.h"
#include "data/GameData.h"
#include "data/MusicListData.h"
#include "engine/scene/Director.h"
#include "home/DownLoadLayers.h"
#include "home/HomeScene.h"
#include "home/StartSong.h"
#include "platform/EquipmentCtrl.h"
#include "play/PlayAssets.h"
#include "results/GameOverScene.h"

namespace tunorra {
namespace {

// The catalogue's first row is a section header.
constexpr int kFirstSongRow = 1;

void openHome() { director().replaceScene(make<HomeScene>()); }

} // namespace

// The wait is better spent here than after the tap on a song.
void Loading::preloadPlay() {
    preloadStage();
    preloadPlayAssets();
    GameOverScene::preload();
}

void Loading::startGame() {
    if (gameData().getIsFirstGame()) {
        EquipmentCtrl::getInstance().setIsfirstLoad(true);
        EquipmentCtrl::getInstance().setGameIsPlay(true);
        addFirstBegin();
    } else {
        gameData().trck_event_string("enter_game_success", "page", "main");
        openHome();
    }
}

void Loading::addFirstBegin() {
    const MusicListData& catalogue = MusicListData::getInstance();
    if (catalogue.getMusicCount() <= kFirstSongRow) {
        openHome();
        return;
    }
    // The result page will list songs before the home scene has loaded their covers.
    for (const MusicTemplate& row : catalogue.getMusicList()) {
        if (row.isRegular()) loadPicture(row.getCoverPicture());
    }
    // The dialog stays up after a failure, so that the player can read about it.
    const auto goHomeOnceClosed = [this] {
        if (getChildByName(DownLoadLayers::kName)) return;
        timers().cancelAll();
        openHome();
    };
    const auto onFail = [this, goHomeOnceClosed] { timers().everyFrame("leave", goHomeOnceClosed); };
    startSong(catalogue.getMusicList()[kFirstSongRow], onFail, /*isFirstGame=*/true);
}

} // namespace tunorra
