#pragma once

#include <string>
#include <vector>

#include "data/GCCsvPrase.h"

namespace tunorra {

// A catalogue may hold other numbers than the ones named here.
enum class ItemType { FirstGame = -1, Song = 0, SectionHeader = 1, EventSong = 2 };
enum class SongType { Plain = 0, Hot = 1, New = 2 };
enum class SongDfType { Normal = 0, Hard = 1, Expert = 2 };
// Any other kind is paid in diamonds too.
enum class UnLockType { Free = 0, Coins = 1, Diamonds = 2 };
enum class LoadType { Packaged = 0, Downloaded = 1 };
enum class RemmendType { Unset = -1, Listed = 0, NeverGifted = 1 };

// One row of the song catalogue.
class MusicTemplate {
public:
    MusicTemplate(const GCCsvPrase& table, size_t row);

    int getIndex() const { return index_; }
    int getID() const { return id_; }
    // On a section header, the key of a text.
    const std::string& getSongName() const { return songName_; }
    const std::string& getAuthorName() const { return authorName_; }
    // The number of tiles.
    int getTitles() const { return titles_; }
    float getSpeedBpm() const { return speedBpm_; }
    void setSpeedBpm(float bpm) { speedBpm_ = bpm; }
    // The highest score that the song can give.
    int getAllGrade() const { return allGrade_; }
    float getNewSpeedBpm() const { return newSpeedBpm_; }
    ItemType getItemType() const { return itemType_; }
    // The section.
    int getSceneType() const { return sceneType_; }
    int getStartType() const { return startType_; }
    SongType getSongType() const { return songType_; }
    SongDfType getSongDfType() const { return songDfType_; }
    UnLockType getUnLockType() const { return unLockType_; }
    LoadType getSongLoadType() const { return songLoadType_; }
    LoadType getAuditionLoadType() const { return auditionLoadType_; }
    RemmendType getRemmendType() const { return remmendType_; }
    int getBgIndex() const { return bgIndex_; }
    int getIconIndex() const { return iconIndex_; }
    std::string getCoverPicture() const { return "songIcon/" + std::to_string(iconIndex_) + ".png"; }
    // The price.
    int getUseCurrency() const { return useCurrency_; }
    // Of the full song's audio; may be empty.
    const std::string& getMd5Str() const { return md5Str_; }
    // The turn on which the song is recommended.
    int getRemmendIndex() const { return remmendIndex_; }

    // A song that can be chosen, unlike a header or the first-game row.
    bool isRegular() const { return static_cast<int>(itemType_) % 2 == 0; }
    LoadType getLoadType(bool preview) const { return preview ? auditionLoadType_ : songLoadType_; }

private:
    int index_ = 0;
    int id_ = 0;
    std::string songName_;
    std::string authorName_;
    int titles_ = 0;
    float speedBpm_ = 0;
    int allGrade_ = 0;
    float newSpeedBpm_ = 0;
    ItemType itemType_ = ItemType::Song;
    int sceneType_ = 0;
    int startType_ = 0;
    SongType songType_ = SongType::Plain;
    SongDfType songDfType_ = SongDfType::Normal;
    UnLockType unLockType_ = UnLockType::Free;
    LoadType songLoadType_ = LoadType::Packaged;
    LoadType auditionLoadType_ = LoadType::Packaged;
    RemmendType remmendType_ = RemmendType::Unset;
    int bgIndex_ = 0;
    int iconIndex_ = 0;
    int useCurrency_ = 0;
    std::string md5Str_;
    int remmendIndex_ = -1;
};

inline constexpr size_t kMaxCatalogueRows = 300;
// The rows below the header.
std::vector<MusicTemplate> readCatalogue(const GCCsvPrase& table);

} // namespace tunorra
