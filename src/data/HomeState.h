#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"

namespace tunorra {

class MusicRecordTemplate;

// Which records a song list shows: a section of the home page, or a filter of the song page.
enum class LIST_MUSIC_TYPE {
    Popular = 1,
    Korea = 2,
    Rhythm = 3,
    Pop = 4,
    Edm = 5,
    Recent = 6,
    Japan = 7,
    New = 101,
    Hot = 102,
    Collected = 103,
    Completed = 104,
    Unlocked = 105,
    All = 106,
    Favorites = 107,
    Undone = 108,
};

enum class LIST_STORETAG_TYPE { HomePage = 3, SongPage = 4 };

// What the home scene, its lists and its dialogs share. None of it is saved.
class HomeState {
public:
    static constexpr float kNoListPos = 99999;

    // Where the home scene was left, for the next one.
    void setLastHomeData(std::string btnName, int sceneType, int topTag, int homeTag, int songTag, float contentPosX);
    const std::string& getLastBtnName() const { return lastBtnName_; }
    int getLastSceneType() const { return lastSceneType_; }
    int getLastTopTag() const { return lastTopTag_; }
    int getLastHomeTag() const { return lastHomeTag_; }
    int getLastSongTag() const { return lastSongTag_; }
    float getLastContentPosX() const { return lastContentPosX_; }
    // A list's scroll offset, or kNoListPos.
    float getHomeListPos(LIST_MUSIC_TYPE kind) const;
    void setHomeListPos(LIST_MUSIC_TYPE kind, float pos) { listPositions_[kind] = pos; }

    // The home scene's theme and its section tab.
    int getCurSceneIndex() const { return curSceneIndex_; }
    void setCurSceneIndex(int index) { curSceneIndex_ = index; }
    int getCurSceneTag() const { return curSceneTag_; }
    void setCurSceneTag(int tag) { curSceneTag_ = tag; }
    LIST_STORETAG_TYPE getCurListSongTage() const { return curListSongTage_; }
    void setCurListSongTage(LIST_STORETAG_TYPE page) { curListSongTage_ = page; }
    // A tap on a tab is being handled.
    bool getIcClickEvent() const { return icClickEvent_; }
    void setIcClickEvent(bool on) { icClickEvent_ = on; }
    // The song list jumps to its anchor at its next refresh.
    bool getIsToTop() const { return isToTop_; }
    void setIsToTop(bool on) { isToTop_ = on; }
    // The catalogue index of the row started last.
    int getIsStartIndex() const { return isStartIndex_; }
    void setIsStartIndex(int index) { isStartIndex_ = index; }

    // The song whose preview is current. Setting null clears the playing mark of the one before.
    MusicRecordTemplate* getCurIsPlayRecord() const { return curIsPlayRecord_; }
    void setCurIsPlayRecord(MusicRecordTemplate* record);

    // A song offer is open; one was shown since the last game began; the reward box is open.
    bool getIsOpenSongLayer() const { return isOpenSongLayer_; }
    void setIsOpenSongLayer(bool on) { isOpenSongLayer_ = on; }
    bool getIsOverOpenSongLayer() const { return isOverOpenSongLayer_; }
    void setIsOverOpenSongLayer(bool on) { isOverOpenSongLayer_ = on; }
    bool getIsShowSecondLayer() const { return isShowSecondLayer_; }
    void setIsShowSecondLayer(bool on) { isShowSecondLayer_ = on; }

    // Where rewards fly to.
    Vec2 getTopGlodIconPos() const { return topGlodIconPos_; }
    void setTopGlodIconPos(Vec2 point) { topGlodIconPos_ = point; }
    Vec2 getTopDiamondIconPos() const { return topDiamondIconPos_; }
    void setTopDiamondIconPos(Vec2 point) { topDiamondIconPos_ = point; }

private:
    std::map<LIST_MUSIC_TYPE, float> listPositions_;
    std::string lastBtnName_ = "home";
    int lastSceneType_ = 1;
    int lastTopTag_ = 1;
    int lastHomeTag_ = 1;
    int lastSongTag_ = 105;
    float lastContentPosX_ = 0;
    int curSceneIndex_ = 1;
    int curSceneTag_ = 1;
    LIST_STORETAG_TYPE curListSongTage_ = LIST_STORETAG_TYPE::HomePage;
    bool icClickEvent_ = false;
    bool isToTop_ = true;
    int isStartIndex_ = 0;
    MusicRecordTemplate* curIsPlayRecord_ = nullptr;
    bool isOpenSongLayer_ = false;
    bool isOverOpenSongLayer_ = false;
    bool isShowSecondLayer_ = false;
    Vec2 topGlodIconPos_;
    Vec2 topDiamondIconPos_;
};

} // namespace tunorra
