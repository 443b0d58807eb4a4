#pragma once

#include <string>
#include <string_view>

#include "data/MusicTemplate.h"

namespace tunorra {

// Lock states. Every other number is locked too.
inline constexpr int kUnlocked = 0;
inline constexpr int kLocked = 1;

enum class PreviewDownload { None = -1, Downloading = 1, Downloaded = 2 };

// A catalogue row with the player's progress on it. Setters change it in memory; MusicDataCtrl saves.
class MusicRecordTemplate : public MusicTemplate {
public:
    static constexpr int kMaxStarCount = 6; // three stars, then three crowns

    explicit MusicRecordTemplate(const MusicTemplate& row)
        : MusicTemplate(row), saveLockType_(static_cast<int>(row.getUnLockType())) {}

    // Saved, once for all the rows of a song ID.
    int getBestScore() const { return bestScore_; }
    void setBestScore(int score) { bestScore_ = score; }
    int getSaveLockType() const { return saveLockType_; }
    void setSaveLockType(int lock) { saveLockType_ = lock; }
    bool isLocked() const { return saveLockType_ != kUnlocked; }
    // Whether it is a favourite.
    bool getCollectionType() const { return collectionType_; }
    void setCollectionType(bool on) { collectionType_ = on; }
    int getCurStarCount() const { return curStarCount_; }
    void setCurStarCount(int stars);
    // On a section header: its reward box was opened.
    bool getCurIsOpen() const { return curIsOpen_; }
    void setCurIsOpen(bool on) { curIsOpen_ = on; }
    void setRecordIsGetReword(bool on) { recordIsGetReword_ = on; }

    std::string toSavedText() const;
    // A text with fewer fields leaves the later properties as they are.
    void readSavedText(std::string_view text);

    // Not saved: what the offers and the lists note on the row.
    bool getCurIsUseIdel() const { return curIsUseIdel_; }
    void setCurIsUseIdel(bool offered) { curIsUseIdel_ = offered; }
    bool getCurIsPlaying() const { return curIsPlaying_; }
    void setCurIsPlaying(bool playing) { curIsPlaying_ = playing; }
    int getSerialNumber() const { return serialNumber_; }
    void setSerialNumber(int number) { serialNumber_ = number; }
    float getCurItemPosY() const { return curItemPosY_; }
    void setCurItemPosY(float y) { curItemPosY_ = y; }
    PreviewDownload getCurLoadingIdel() const { return curLoadingIdel_; }
    void setCurLoadingIdel(PreviewDownload state) { curLoadingIdel_ = state; }

private:
    int bestScore_ = 0;
    int saveLockType_;
    bool collectionType_ = false;
    int curStarCount_ = 0;
    bool firstGetCoinReword_ = false;
    bool curIsOpen_ = false;
    bool recordIsGetReword_ = false;

    bool curIsUseIdel_ = false;
    bool curIsPlaying_ = false;
    int serialNumber_ = 0;
    float curItemPosY_ = 0;
    PreviewDownload curLoadingIdel_ = PreviewDownload::None;
};

} // namespace tunorra
