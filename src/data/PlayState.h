#pragma once

#include "data/SongClock.h"

namespace tunorra {

class MusicRecordTemplate;

// What the play scene, its tiles and the screens after it share. None of it is saved.
class PlayState {
public:
    // The run in progress; null outside one.
    MusicRecordTemplate* getCurMuicRecord() const { return curMuicRecord_; }
    void setCurMuicRecord(MusicRecordTemplate* record) { curMuicRecord_ = record; }
    // The tiles are in motion.
    bool getIsStartGame() const { return isStartGame_; }
    void setIsStartGame(bool on) { isStartGame_ = on; }
    // The music is to go on when the app comes back to the foreground.
    bool getIsResetMusic() const { return isResetMusic_; }
    void setIsResetMusic(bool on) { isResetMusic_ = on; }
    // The first-game guide is open.
    bool getIsOpenFirstLayer() const { return isOpenFirstLayer_; }
    void setIsOpenFirstLayer(bool on) { isOpenFirstLayer_ = on; }

    // Where the game is in its song. The tile field advances it; its rows, the holds and the coin rain follow.
    SongClock& songClock() { return songClock_; }

    // The tile field, in points and points a second.
    float getStartHeiht() const { return startHeiht_; }
    void setStartHeiht(float height) { startHeiht_ = height; }
    float getNodeUnitWidth() const { return nodeUnitWidth_; }
    void setNodeUnitWidth(float width) { nodeUnitWidth_ = width; }
    float getNodeUnitHeight() const { return nodeUnitHeight_; }
    void setNodeUnitHeight(float height) { nodeUnitHeight_ = height; }
    float getNodeMoveSpeed() const { return nodeMoveSpeed_; }
    void setNodeMoveSpeed(float speed) { nodeMoveSpeed_ = speed; }
    // The speed factor of the next row to be built.
    float getIsAddMoved() const { return isAddMoved_; }
    void setIsAddMoved(float factor) { isAddMoved_ = factor; }
    // The faster special mode, and its effect.
    bool getIsStartSpecModel() const { return isStartSpecModel_; }
    void setIsStartSpecModel(bool on) { isStartSpecModel_ = on; }
    bool getIsStartSpecModelTx() const { return isStartSpecModelTx_; }
    void setIsStartSpecModelTx(bool on) { isStartSpecModelTx_ = on; }

    // Chooses the next tile's column from the previous one; `second` is for the second tile of a pair.
    int getNodePosX(bool second);
    // Stores the previous column. 0 is ignored.
    void setNodePosX(int column);
    // The row being built is a transition row, which keeps to the middle columns.
    void setIsTrantionNode(bool on) { isTrantionNode_ = on; }

    // Where the run failed.
    int getLastCollIndex() const { return lastCollIndex_; }
    void setLastCollIndex(int column) { lastCollIndex_ = column; }
    float getDathCollIndex() const { return dathCollIndex_; }
    void setDathCollIndex(float column) { dathCollIndex_ = column; }
    float getLastCollPosY() const { return lastCollPosY_; }
    void setLastCollPosY(float y) { lastCollPosY_ = y; }

    // Revives: the allowance, the offers since the launch, and 1 once this game's offer has tried an interstitial.
    int getReliveCount() const { return reliveCount_; }
    void setReliveCount(int count) { reliveCount_ = count; }
    int getCurGameReliveCount() const { return curGameReliveCount_; }
    void setCurGameReliveCount(int count) { curGameReliveCount_ = count; }
    int getCruGameIsHaveRelive() const { return cruGameIsHaveRelive_; }
    void setCruGameIsHaveRelive(int tried) { cruGameIsHaveRelive_ = tried; }

    // The finished run, for the result scene.
    void setDataForSettlement(int score, int stars, int coins, int diamonds, bool newRecord, bool showFullAd,
                              float progress, int time);
    int getScoreCount() const { return scoreCount_; }
    int getStarCount() const { return starCount_; }
    int getGlodCount() const { return glodCount_; }
    int getDiamondCount() const { return diamondCount_; }
    bool getNewRecord() const { return newRecord_; }
    bool getShowFullAd() const { return showFullAd_; }
    float getProgressNum() const { return progressNum_; }
    float getGameTimeNum() const { return gameTimeNum_; }
    // The result scenes shown since the launch.
    int getPlayGameCount() const { return playGameCount_; }
    void setPlayGameCount(int count) { playGameCount_ = count; }

private:
    int previousColumn_ = 0;
    bool isTrantionNode_ = false;
    MusicRecordTemplate* curMuicRecord_ = nullptr;
    bool isStartGame_ = false;
    bool isResetMusic_ = false;
    bool isOpenFirstLayer_ = false;
    SongClock songClock_;
    float startHeiht_ = 0;
    float nodeUnitWidth_ = 0;
    float nodeUnitHeight_ = 0;
    float nodeMoveSpeed_ = 0;
    float isAddMoved_ = 1;
    bool isStartSpecModel_ = false;
    bool isStartSpecModelTx_ = false;
    int lastCollIndex_ = 0;
    float dathCollIndex_ = -1;
    float lastCollPosY_ = 0;
    int reliveCount_ = 99;
    int curGameReliveCount_ = 0;
    int cruGameIsHaveRelive_ = 0;
    int scoreCount_ = 0;
    int starCount_ = 0;
    int glodCount_ = 0;
    int diamondCount_ = 0;
    bool newRecord_ = false;
    bool showFullAd_ = false;
    float progressNum_ = 0;
    float gameTimeNum_ = 0;
    int playGameCount_ = 0;
};

} // namespace tunorra
