#pragma once

#include <string_view>

#include "app/ui/BaseMusicSelectItem.h"
#include "app/ui/ClickGate.h"

namespace tunorra {

class AtcionNode;
class CLabelTTF;
class CSprite;
class StarCrownView;

enum class LIST_ITEM_TYPE { Song = 0, SectionHeader = 1 };

// One row of a song list: a song with its buttons, or the banner of a section.
class ListMusicSelectItem : public BaseMusicSelectItem {
public:
    // The tags of the play buttons.
    enum PlayTag { kFree = 0, kVideo = 1, kCoins = 2, kDiamonds = 3 };

    static constexpr std::string_view kPlayButton = "playBtn";
    static constexpr std::string_view kPriceButton = "moneyBtn";
    static constexpr std::string_view kFavouriteButton = "collectBtn";
    static constexpr std::string_view kPreviewButton = "homeScene/musicStartIcon.png";

    // Without a record the row stays empty. `isOverLayer`: the row is on the result page.
    ListMusicSelectItem(MusicRecordTemplate* record, Size itemSize, LIST_ITEM_TYPE type, bool isOverLayer);

    // Decodes the song's cover and shapes its texts, which would hold up the frame in which its row scrolls in.
    static void prepare(const MusicRecordTemplate& song);

    bool init() override;
    // Shows another song, or the same one anew, with the children that the row already has.
    void updateRecord(MusicRecordTemplate* record) override;

    LIST_ITEM_TYPE getItemType() const { return itemType_; }
    bool getIsOverLayer() const { return isOverLayer_; }

private:
    void createItemNode();

    // A section's banner.
    void buildBanner();
    void updataBoxOpen(int headerId);

    // A song's look.
    void buildSongRow();
    void buildCover();
    void buildTexts();
    void buildProgress();
    void buildPlayButtons();
    void showSong();
    void showTags();
    void showLockState();
    void showPlayButton(bool byVideo);
    void showPreviewState();
    void updataItemPlayIdel();
    void onLoadFinshCallBack(int songId);

    // A song's taps.
    void clickPlayBtn(PlayTag tag);
    void clickIconPlaySongBtn();
    void clickCollectionBtn();

    LIST_ITEM_TYPE itemType_;
    bool isOverLayer_;
    bool reused_ = false;
    ClickGate clickable_;

    Sprite* box_ = nullptr;
    Node* songBg_ = nullptr;
    Node* switchBg_ = nullptr;
    Sprite* icon_ = nullptr;
    Node* playIcon_ = nullptr;
    AtcionNode* equalizer_ = nullptr;
    Sprite* typeTag_ = nullptr;
    Sprite* hardTag_ = nullptr;
    CLabelTTF* hardLabel_ = nullptr;
    CLabelTTF* nameLabel_ = nullptr;
    CLabelTTF* authorLabel_ = nullptr;
    StarCrownView* stars_ = nullptr;
    Node* lockIcon_ = nullptr;
    CSprite* collectBtn_ = nullptr;
    CSprite* moneyBtn_ = nullptr;
    Sprite* currencyIcon_ = nullptr;
    CLabelTTF* priceLabel_ = nullptr;
    CSprite* playBtn_ = nullptr;
    Node* adIcon_ = nullptr;
    CLabelTTF* playLabel_ = nullptr;
    Node* sweep_ = nullptr;
};

} // namespace tunorra
