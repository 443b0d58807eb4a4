/*
 * Sets up one game and clears the display when play begins. The constructor resets the marks of
 * the last game in GameData and settles the song, the background and the lives; onEnter then
 * builds the nodes and starts listening for notices. The field reports back through the callbacks
 * given to it in createShowLayer, which lead to handlers that change the score, the hearts and the
 * ending.
 */
#include "play/GameScene.h"

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/core/Random.h"
#include "play/NewGuideLayer.h"
#include "play/ShowLayer.h"

namespace tunorra {
namespace {

constexpr int kColumns = 4;
constexpr int kVisibleRows = 4;

} // namespace

// stageLit_ is worked out from song_, so song_ must stay declared before it in the class. The
// lives follow the flag in GameData, as isFirstGame_ can be set only once the scene exists.
GameScene::GameScene()
    : song_(MusicDataCtrl::getInstance().getStartMusic()), backgroundMode_(randomInt(1, 2)),
      stageLit_(song_ && song_->getStartType() == 1), lives_(gameData().getIsFirstGame() ? 3 : 1) {
    GameData& data = gameData();
    data.setCruGameIsHaveRelive(0);
    data.setIsOverOpenSongLayer(false);
    data.setCurMuicRecord(song_);
    data.setCurShowPageScene(SHOW_PAGE_SCENE::Game);
    if (song_) trackPageShow("prepare", *song_);
}

void GameScene::onEnter() {
    CSceneEx::onEnter();
    // Comes before the observers, since updataLife walks over the hearts that are made here.
    initView();
    runInterstitialCoolDown(this);
    showPostedMessages(*this);
    observe(notice::kTransition, [this](const Ref* seconds) { updateBg(FloatRef::valueOr(seconds, 0.5f)); });
    observe(notice::kBackgroundPulse, [this](const Ref*) { scaleBgTx(); });
    observe(notice::kLivesShown, [this](const Ref* shown) { updataLife(BoolRef::valueOr(shown, false)); });
}

void GameScene::initView() {
    MusicCtrl::getInstance().stopAllEffects();
    createStage();
    // Before the field, whose start tile keeps still while the guide is open.
    if (gameData().getIsHavedOpenNewGuideLayer()) {
        // Cleared as it is used, so that one request opens the guide once and not again in the
        // next game.
        gameData().setIsHavedOpenNewGuideLayer(false);
        place(this, make<NewGuideLayer>(), {.z = zorder::kDialog, .name = "mNewGuideLayer"});
    }
    createShowLayer();
    createLife();
    createProgressBar();
    // Needs the progress bar, whose position and width decide where the stars go.
    createStar();
    createScore();
    if (!gameData().getIsFirstGame()) createGetLifeBtn();
    if (song_) createMusicInfoLayer();
    createBackBtn();
}

void GameScene::createShowLayer() {
    const Size window = winSize();
    field_ = place(
        this, make<ShowLayer>(static_cast<int>(window.width), static_cast<int>(window.height), kColumns, kVisibleRows),
        {.z = kField, .name = "mShowLayer"});
    field_->setUpdateStarCountCallback([this](int stars) { onUpdateStarCallBack(stars); });
    field_->setGameOverCallback([this] { onGameOverCallBack(); });
    field_->setUpdateProgressBarCallback([this](float percent) { onUpdateProgressBarCallBack(percent); });
    field_->setUpdateScoreCallback([this](int score) { onUpdateScoreCallBack(score); });
    // The one callback with an answer: true while a life is left after the loss.
    field_->setLoseLifeCallback([this](int count) { return onLoseLifeCallBack(count); });
    field_->setGameStartCallback([this] { onGameStartCallBack(); });
    field_->setReliveLifeCallback([this] { onResetLifeCallBack(); });
    field_->setIsFirstGame(isFirstGame_);
}

void GameScene::onGameStartCallBack() {
    // The lives of this game were settled in the constructor, so a first game keeps its three
    // after the flag is cleared.
    gameData().setIsFirstGame(false);
    // Both buttons lie over the columns, and must not take a tap meant for a tile while they fade.
    if (extraLivesButton_) {
        extraLivesButton_->setEnabled(false);
        setSpChildFadeOut(extraLivesButton_, 0);
    }
    if (songPanel_) songPanel_->setVisible(false);
    backButton_->setEnabled(false);
    setSpChildFadeOut(backButton_, 0.5f);
}

// Opacity starts at zero so that the node is unseen during the wait. With the default of 0.3 it is
// fully shown after 0.65 seconds.
void GameScene::fadeInShortly(Node* node, float seconds) {
    node->setOpacity(0);
    node->run(sequence(delay(0.35f), fadeIn(seconds)));
}

void GameScene::setSpChildFadeOut(Node* node, float after) {
    // Builds a new action for each node that fades. With after at 0.5 the fade runs from 0.55 to
    // 0.85 seconds, and only then is the node hidden.
    const auto fade = [after] { return sequence(delay(after + 0.05f), fadeOut(0.3f)); };
    node->run(sequence(fade(), hide()));
    for (const auto& child : node->getChildren()) child->run(fade());
}

} // namespace tunorra
