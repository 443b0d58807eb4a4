#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/CSceneEx.h"

namespace tunorra {

class BitmapLabel;
class CSprite;
class GuiProgressBar;
class MusicRecordTemplate;
class ShowLayer;
class Sprite;

// The scene in which one song is played: the tile field, the stage behind it and the display over it.
// MusicDataCtrl::startGame makes a new one for every game.
class GameScene : public CSceneEx {
public:
    GameScene();

    void onEnter() override;

    // Before the scene is shown.
    void setIsFirstGame(bool first) { isFirstGame_ = first; }

private:
    // From the back to the front.
    enum Depth {
        kMainBackground = -1,
        kSlidingBackground = 0,
        kParticles = 2,
        kDividers = 3,
        kField = 4,
        kHearts = 5,
        kScore = 6,
        kProgressBar = 7,
        kStarMarks = 8,
        kStars = 9,
        kSongPanel = 10,
        kExtraLives = 12,
        kBackButton = 25,
    };

    struct StarMark {
        Node* dot = nullptr;
        Node* star = nullptr;
    };

    // GameScene.cpp
    void initView();
    void createShowLayer();
    void onGameStartCallBack();
    static void fadeInShortly(Node* node, float seconds = 0.3f);
    static void setSpChildFadeOut(Node* node, float after);

    // GameSceneStage.cpp
    void createStage();
    void createBgPlistTx();
    void removeBgPlistTx();
    void updateBg(float seconds);
    void scaleBgTx();
    bool hangsFromTop() const { return (backgroundMode_ == 1) != stageLit_; }

    // GameSceneDisplay.cpp
    void createProgressBar();
    void createStar();
    void createScore();
    void createMusicInfoLayer();
    void createBackBtn();
    void onUpdateScoreCallBack(int score);
    void onUpdateProgressBarCallBack(float percent);
    void onUpdateStarCallBack(int stars);

    // GameSceneLives.cpp
    void createLife(std::optional<Vec2> flyFrom = std::nullopt);
    void createGetLifeBtn();
    void askForExtraLives();
    void grantExtraLives();
    bool onLoseLifeCallBack(int count);
    void onResetLifeCallBack();
    void updataLife(bool shown);

    // GameSceneEnding.cpp
    void onBackHomeScene();
    void onGameOverCallBack();
    bool canOfferRevive() const;
    void createReliveLayers();
    void leaveForResults();
    void hideUi();

    MusicRecordTemplate* song_;
    bool isFirstGame_ = false;
    int backgroundMode_; // 1 or 2: which of the two mirrored strips slides behind the field
    bool stageLit_;
    int lives_;
    int livesLost_ = 0;
    int revivesUsed_ = 0;
    float progress_ = 0;

    Node* slidingBackground_ = nullptr;
    Node* particles_ = nullptr; // null on a device that is low on memory
    ShowLayer* field_ = nullptr;
    std::vector<Sprite*> hearts_; // from the right
    GuiProgressBar* progressBar_ = nullptr;
    std::array<StarMark, 3> starMarks_;
    BitmapLabel* scoreLabel_ = nullptr;
    CSprite* extraLivesButton_ = nullptr; // null in the first game
    Node* songPanel_ = nullptr;
    CSprite* backButton_ = nullptr;
};

} // namespace tunorra
