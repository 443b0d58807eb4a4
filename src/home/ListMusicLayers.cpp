/*
 * Builds the scrolling list of records that pass isListed for one list type and keeps that type in
 * step with the section in view. A rebuild refills records_, gives each row its depth, reloads the
 * table and then picks the opening offset; the table's callbacks read records_ by index, so a
 * refill has to be followed by a reload. On each frame the offset is compared with the last one
 * seen, and a move into another section updates the type and tells the rest of the home page.
 * Offsets are saved per list type in gameData(), when a rebuild changes the type and when the
 * layer exits.
 */
#include "home/ListMusicLayers.h"

#include <algorithm>

#include "app/ui/GuiTableView.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "home/ListMusicSelectItem.h"
#include "home/SongListRules.h"

namespace tunorra {
namespace {

constexpr float kTopMargin = 150;
constexpr float kBottomMargin = 95;
// addOrUpdateItem finds the row inside a reused cell by this name, so each row has to be placed
// under it.
constexpr std::string_view kRowName = "content";

bool isHeader(const MusicRecordTemplate* record) { return record->getItemType() == ItemType::SectionHeader; }

float rowHeight(const MusicRecordTemplate* record) { return isHeader(record) ? kHeaderRowHeight : kSongRowHeight; }

Handle<ListMusicSelectItem> makeRow(MusicRecordTemplate* record) {
    if (isHeader(record))
        return make<ListMusicSelectItem>(record, Size{686, 162}, LIST_ITEM_TYPE::SectionHeader, false);
    return make<ListMusicSelectItem>(record, Size{680, 146}, LIST_ITEM_TYPE::Song, false);
}

} // namespace

bool ListMusicLayers::init() {
    // The table takes what the margins and the top inset leave: with a window 1334 high and no
    // inset, 1334 - 150 - 95 = 1089.
    const Size size{winSize().width, winSize().height - kTopMargin - kBottomMargin - topInset()};
    table_ = place(this, make<GuiTableView>(size, kSongRowHeight),
                   {.at = {0, kBottomMargin + 2}, .z = 1, .anchor = anchor::kBottomLeft});
    table_->setCellProcessCallback([this](Node& cell, int index) { addOrUpdateItem(cell, records_[index]); });
    table_->setTabelViewNonFixCellSizeCallback([this](int index) { return rowHeight(records_[index]); });

    observe(notice::kListRebuild, [this](const Ref* payload) {
        if (payload) upDateItenLiset(LIST_MUSIC_TYPE{IntRef::valueOr(payload, 0)});
    });
    observe(notice::kFavouritesChanged, [this](const Ref* payload) { updataCollectList(payload); });
    observe(notice::kListType, [this](const Ref* payload) { upDataViewType(payload); });
    timers().everyFrame("followScrolling", [this] { followScrolling(); });
    // Passes the current type, so the rebuild does not save an offset from the still unfilled
    // table over the remembered one.
    upDateItenLiset(type_);
    slideIn();
    return true;
}

void ListMusicLayers::onExit() {
    // Saved before the base class runs its own exit.
    rememberOffset();
    Layer::onExit();
}

void ListMusicLayers::setOpacity(int opacity) {
    Layer::setOpacity(opacity);
    setChildrenOpacity(this, opacity);
}

TableView* ListMusicLayers::view() const { return table_->getTableView(); }

// Starts one layer width to the right, runs 100 past the resting place and comes back: for a width
// of 750, x goes 750, -100, 0.
void ListMusicLayers::slideIn() {
    constexpr float kOvershoot = 100;
    table_->setPositionX(width());
    table_->run(sequence(delay(0.05f), moveBy(0.15f, {-width() - kOvershoot, 0}), moveBy(0.05f, {kOvershoot, 0})));
}

// The order matters: the old offset is saved while type_ still names the old list, placeRecords
// filters by the new type_, and the container height is read only after reloadData has set up the
// new rows.
void ListMusicLayers::upDateItenLiset(LIST_MUSIC_TYPE type) {
    if (type != type_) rememberOffset();
    type_ = type;
    placeRecords();
    // Before any row is built: the row of the last game's song forgets that song as it starts its preview.
    const MusicRecordTemplate* anchor = takeAnchorRow();
    table_->reloadData(static_cast<int>(records_.size()));

    ListOpening opening{type, view()->height(), view()->getContainer()->height(), gameData().getHomeListPos(type)};
    if (anchor) opening.anchorBottom = anchor->getCurItemPosY();
    // Noted before the view is moved, so that followScrolling does not take this jump for
    // scrolling by the player.
    followedOffset_ = openingOffset(opening);
    view()->setContentOffset({0, followedOffset_});
    // The anchor row may belong to another section than the requested one; then its section
    // becomes the current type.
    if (isSection(type)) announceSection(anchor ? anchor->getSceneType() : static_cast<int>(type));
}

void ListMusicLayers::updataCollectList(const Ref* payload) {
    const bool tapped = IntRef::valueOr(payload, 0) == notice::kFavouriteTapped;
    if (tapped && type_ == LIST_MUSIC_TYPE::Favorites) upDateItenLiset(type_);
}

// Changes the type alone, without rebuilding or announcing anything. A notice without a payload
// leaves it as it is.
void ListMusicLayers::upDataViewType(const Ref* payload) {
    if (payload) type_ = LIST_MUSIC_TYPE{IntRef::valueOr(payload, 0)};
}

void ListMusicLayers::placeRecords() {
    records_.clear();
    for (MusicRecordTemplate& record : MusicDataCtrl::getInstance().getRecords()) {
        if (!isListed(record, type_)) continue;
        // Has to come before push_back, because it takes the last element of records_ as the row
        // above.
        setListItemPosY(record);
        records_.push_back(&record);
        if (!isHeader(&record)) ListMusicSelectItem::prepare(record);
        // Set after push_back, so numbering starts at 1, and headers count too: a song right under
        // the first header gets 2.
        record.setSerialNumber(static_cast<int>(records_.size()));
    }
}

// Under the rows placed so far.
void ListMusicLayers::setListItemPosY(MusicRecordTemplate& record) const {
    // The position is the depth of the row's bottom edge below the top of the list, growing
    // downwards. followScrolling relies on that ascending order for its binary search.
    record.setCurItemPosY((records_.empty() ? 0 : records_.back()->getCurItemPosY()) + rowHeight(&record));
}

// Picks the row to open on, or null to use the saved offset. focus_ is used up by the first call,
// whatever the result; later calls go by the current song. A song that is not found or not listed
// under type_ gives way to the section's header.
const MusicRecordTemplate* ListMusicLayers::takeAnchorRow() {
    MusicDataCtrl& songs = MusicDataCtrl::getInstance();
    const MusicRecordTemplate* song = focus_ ? std::exchange(focus_, nullptr) : songs.getCurPlayMusic();
    const MusicRecordTemplate* header = songs.getSceneRecord(static_cast<int>(type_));
    if (!header || !gameData().getIsToTop()) return nullptr;
    // A song can stand in several sections; the start index picks the row that was started.
    const auto* row = song ? songs.getRecordByIdOrIndex(song->getID(), gameData().getIsStartIndex()) : nullptr;
    return row && isListed(*row, type_) ? row : header;
}

void ListMusicLayers::addOrUpdateItem(Node& cell, MusicRecordTemplate* record) {
    auto* row = cell.getChildByName<ListMusicSelectItem>(kRowName);
    // Only a song row showing another song is updated in place. A change between banner and song,
    // or from banner to banner, removes the old row and builds a new one.
    if (row && row->getItemType() == LIST_ITEM_TYPE::Song && !isHeader(record)) return row->updateRecord(record);
    cell.removeChildByName(kRowName);
    place(&cell, makeRow(record),
          {.at = within(&cell, 0.5f, 0), .anchor = anchor::kBottom, .name = kRowName, .tag = isHeader(record) ? 2 : 1});
}

void ListMusicLayers::rememberOffset() const { gameData().setHomeListPos(type_, view()->getContentOffset().y); }

// The player is looking at the section in the middle of the view. A short first or last section never gets
// there, so at an end of the list it is that end's.
void ListMusicLayers::followScrolling() {
    const float offset = view()->getContentOffset().y;
    if (std::exchange(followedOffset_, offset) == offset || !isSection(type_) || records_.empty()) return;
    // Depth of the view's bottom edge below the top of the list. With a container of 3000 and a
    // view of 1000, offset -2000 gives 1000 (at the top), -500 gives 2500 and 0 gives 3000 (at the
    // end).
    const float viewBottom = view()->getContainer()->height() + offset;
    const bool atTop = viewBottom < view()->height() + 1;
    const bool atEnd = offset > -1;
    // In the same example, offset -500 looks at depth 2500 - 500 = 2000, the middle of the view.
    const float depth = atTop ? 0 : atEnd ? viewBottom : viewBottom - view()->height() / 2;
    // Finds the first row whose bottom edge reaches the depth. Leaving the last row out of the
    // search makes it the answer when no earlier row reaches that far, so the iterator can be
    // dereferenced as long as records_ is not empty.
    const auto row =
        std::ranges::lower_bound(records_.begin(), records_.end() - 1, depth, {}, &MusicRecordTemplate::getCurItemPosY);
    if (const int section = (*row)->getSceneType(); LIST_MUSIC_TYPE{section} != type_) announceSection(section);
}

// Without a header record, or for a type that is not a section, nothing changes. The scene index
// is stored before kHomeSkin is posted, so that receivers can already read the new one.
void ListMusicLayers::announceSection(int section) {
    const MusicRecordTemplate* header = MusicDataCtrl::getInstance().getSceneRecord(section);
    if (!header || !isSection(LIST_MUSIC_TYPE{section})) return;
    type_ = LIST_MUSIC_TYPE{section};
    gameData().setCurSceneIndex(header->getBgIndex());
    postNotification(notice::kHomeSkin);
    if (!gameData().getIcClickEvent()) postNotification(notice::kHomeTopTag, IntRef(section));
}

} // namespace tunorra
