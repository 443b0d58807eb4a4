/*
 * Reads a song and, if a scene is wanted, goes through a transition scene to the play scene, with
 * the song read first so that its notes are ready before either scene is built.
 */
#include "data/MusicDataCtrl.h"

#include "app/CSceneEx.h"
#include "app/ui/Kit.h"
#include "data/MusicListData.h"
#include "play/GameScene.h"
#include "play/PlayAssets.h"

namespace tunorra {
namespace {

void openPlayScene(bool isFirstGame) {
    const auto scene = make<GameScene>();
    scene->setIsFirstGame(isFirstGame);
    director().replaceScene(scene);
}

} // namespace

void MusicDataCtrl::replaceSence(int id, bool withScene, bool isFirstGame) {
    MusicListData::getInstance().praseMusic(id);
    if (!withScene) return;
    director().replaceScene(make<TransitionLoadScene>([isFirstGame](TransitionLoadScene& scene) {
        Node* backdrop = place(&scene, CreateSprite(pictures::kEmptySky),
                               {.at = windowCentre(), .z = -1, .name = "TransitionLoadScene"});
        stretchOverWindow(backdrop, 1);
        // The flag is captured by value, since these steps can run after replaceSence has
        // returned.
        backdrop->run(sequence(fadeTo(0.15f, 200), delay(0.08f), call(preloadPlayAssets),
                               call([isFirstGame] { openPlayScene(isFirstGame); })));
    }));
}

} // namespace tunorra
