#pragma once

#include <vector>

#include "data/HomeState.h"
#include "engine/scene/Scene.h"

namespace tunorra {

class GuiTableView;
class TableView;

// The scrolling list of the home page and of the song page.
class ListMusicLayers : public Layer {
public:
    // `focus`: the song that a list of sections opens on, in place of the section's banner.
    ListMusicLayers(LIST_MUSIC_TYPE type, MusicRecordTemplate* focus) : type_(type), focus_(focus) {}

    bool init() override;
    void onExit() override;
    void setOpacity(int opacity) override;

    LIST_MUSIC_TYPE getViewListType() const { return type_; }

private:
    TableView* view() const;
    void slideIn();
    void upDateItenLiset(LIST_MUSIC_TYPE type);
    void updataCollectList(const Ref* payload);
    void upDataViewType(const Ref* payload);
    void placeRecords();
    void setListItemPosY(MusicRecordTemplate& record) const;
    const MusicRecordTemplate* takeAnchorRow();
    void addOrUpdateItem(Node& cell, MusicRecordTemplate* record);
    void rememberOffset() const;
    void followScrolling();
    void announceSection(int section);

    LIST_MUSIC_TYPE type_;
    MusicRecordTemplate* focus_;
    std::vector<MusicRecordTemplate*> records_;
    GuiTableView* table_ = nullptr;
    float followedOffset_ = 0;
};

} // namespace tunorra
