#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/scene/Scene.h"
#include "play/ShowRow.h"

namespace tunorra {

class JudgementDisplay;
class Label;
class MusicRecordTemplate;
class MusicsDataTemplate;

// The tile field. From the tap on its start tile it runs one game of the song that was started last: it
// scrolls the rows in time with the music, keeps the score, and ends with a death or with the coin rain.
class ShowLayer : public Layer {
public:
    enum class State { Waiting, Playing, Dead, SongOver };

    ShowLayer(int width, int height, int columns, int rows);

    bool init() override;

    // Is told the lives lost, and answers whether the player is still alive. Without it, a miss costs nothing.
    void setLoseLifeCallback(std::function<bool(int)> callback) { loseLife_ = std::move(callback); }
    void setUpdateScoreCallback(std::function<void(int)> callback) { onScore_ = std::move(callback); }
    void setUpdateProgressBarCallback(std::function<void(float)> callback) { onProgress_ = std::move(callback); }
    void setUpdateStarCountCallback(std::function<void(int)> callback) { onStar_ = std::move(callback); }
    // Called at the first start tap only. A tap that finds none resumes the song.
    void setGameStartCallback(std::function<void()> callback) { onGameStart_ = std::move(callback); }
    void setReliveLifeCallback(std::function<void()> callback) { onRelive_ = std::move(callback); }
    // Called once the settlement has been stored.
    void setGameOverCallback(std::function<void()> callback) { onGameOver_ = std::move(callback); }
    // In the first game the song fades out before the coin rain.
    void setIsFirstGame(bool first) { isFirstGame_ = first; }

    State getState() const { return state_; }
    // Lowest first.
    const std::vector<ShowRow*>& getRows() const { return rows_; }
    // After a death: clears the screen and waits for a tap on a new start tile.
    void reliveGame();

private:
    // At this tempo the field scrolls one screen a second.
    static constexpr float kPlainTempo = 120;
    static constexpr float kSpecialFactor = 1.2f;
    static constexpr std::string_view kLoopTimer = "loop";

    // ShowLayer.cpp: setting up and starting.
    void initView();
    void createLines();
    void prepareMusic();
    void onTouchNodeStarted(const ShowNode& tile);
    void startGame();
    void startMusic();
    void setInMotion(bool moving);
    void updataLine(bool lit);
    void updataNodeCount() { ++rowsPassed_; }
    void createTopPlist(bool on);

    // ShowLayerRows.cpp: building and removing rows.
    void createStartNode();
    void createReliveNode();
    void addStartRow(int column);
    bool createNextNode();
    void addNoteRow(NODE_TYPE kind, float length, float multiple);
    void addTile(ShowRow& row, float length, bool second);
    ShowRow* addRow(NODE_TYPE kind, float length, float multiple, double startHeight, int z);
    FirstTile firstTileSetting(NODE_TYPE kind) const;
    void setSpecialMode(bool on);
    double nextStartHeight(float multiple) const;
    void refill();
    void buildRowsBelow(float height);
    void removeRow(ShowRow* row);
    bool isMeantForAnotherTile(const ShowNode& tile, Vec2 point) const;

    // ShowLayerLoop.cpp: a frame of play.
    static SongClock& clock() { return gameData().songClock(); }
    // The frame's time has gone by: the clock listens to the music, if it plays.
    static void tickClock(float dt);
    double scrolled() const { return clock().now() * speed_; }
    void updateMove(float dt);
    void scrollRowsTo(double distance);
    void passLine(ShowRow& row, float from);
    float reachOf(const ShowRow& row) const;
    void miss(ShowRow& row);
    void followTransition(ShowRow& row);
    void announceTransition(ShowRow& row);
    void replaceRowsThatLeft();
    void checkSongEnd();

    // ShowLayerDeath.cpp
    void die(ShowRow& missed);
    void createDeathAtc(ShowRow& missed);
    void blink(ShowRow& missed);

    // ShowLayerScore.cpp
    void onTouchNodeBeginPerfect(CLICK_EVENT_TYPE judgement);
    void onTouchNodeScore(const ShowNode& tile);
    // The points are given at the touch: how long it lasts makes no difference.
    void onTouchNodeEnded() {}
    void awardStar();
    void overGameAfter(float seconds);
    void overGame();

    // ShowLayerCoinRain.cpp
    void startSpecialModel();
    void createReword();
    void createShowUI();
    void createRewordGlod();
    void dropCoin(int column);
    // By the song's clock, which runs on from the last row to the last coin.
    void updataGlodMove();
    void collectCoin(Node* coin);

    MusicRecordTemplate* song_; // may be null
    std::string musicPath_;
    int bestScoreBefore_ = 0;
    bool isFirstGame_ = false;

    int columns_;
    std::size_t rowsKept_;
    Size unit_;
    float lineHeight_;
    float tempo_ = 1;
    float speed_ = 0; // points a second

    State state_ = State::Waiting;
    double rowsRanOutAt_ = 0;  // by the song's clock: a won game's time, which the rain does not add to
    bool specialMode_ = false; // of the next row to be built, well ahead of the one being played
    bool topBurstState_ = false;

    std::vector<ShowRow*> rows_;
    double nextRowPosition_ = 0; // before any scrolling
    int nextRowZ_ = 1000;
    int rowsBuilt_ = 0; // the start row too, but no revive row
    int rowsSinceTransition_ = 0;
    bool transitionHold_ = false; // rows that leave call for no new ones
    bool notesLeft_ = true;

    int totalRows_ = 0;
    int rowsPassed_ = 0;
    int score_ = 0;
    int stars_ = 0;
    float pgBarPercent_ = 0;

    std::vector<Node*> coins_;
    float nextWaveHeight_ = 0;
    int coinsToDrop_ = 50;
    int coinsCollected_ = 0;

    Node* plainLine_ = nullptr;
    Node* litLine_ = nullptr;
    JudgementDisplay* judgement_ = nullptr;
    Label* coinCounter_ = nullptr;

    std::function<bool(int)> loseLife_;
    std::function<void(int)> onScore_;
    std::function<void(float)> onProgress_;
    std::function<void(int)> onStar_;
    std::function<void()> onGameStart_;
    std::function<void()> onRelive_;
    std::function<void()> onGameOver_;
};

} // namespace tunorra
