/*
 * Sets up a list row and builds the section banner, while the song's look and taps are implemented
 * apart from it. The constructor only stores the record and size; init() creates the children,
 * choosing banner or song by itemType_. A banner draws its star count once and afterwards changes
 * only its box picture, on a notice carrying its record's id. A song row can be handed another
 * record through updateRecord, which redraws the existing children.
 */
#include "home/ListMusicSelectItem.h"

#include <fmt/format.h>

#include "app/ui/GuiProgressBar.h"
#include "app/ui/Kit.h"
#include "data/MusicDataCtrl.h"

namespace tunorra {
namespace {

std::string_view boxPicture(const MusicRecordTemplate& header) {
    return header.getCurIsOpen() ? "homeScene/boxOpen.png" : "homeScene/boxClose.png";
}

// Stopping the running action and resetting the scale lets quick taps restart the bounce from
// normal size instead of piling up.
void clickStarBtn(Node* star) {
    playSound(sounds::kResultStars[0]);
    star->stopAllActions();
    star->setScale(1);
    star->run(sequence(scaleTo(0.1f, 1.25f), scaleTo(0.2f, 1)));
}

void addSectionName(Node* sceneBg, std::string_view key) {
    const Vec2 at = within(sceneBg, 0.3f, 0.5f) + Vec2{-35, 10};
    const Node* name =
        place(sceneBg, boldLanguageLabel(key, 36), {.at = at, .z = 2, .anchor = anchor::kLeft, .name = "mSceneName"});
    Node* frame = place(sceneBg, CreateSprite("homeScene/frame_bthd.png"),
                        {.at = at - Vec2{5, 0}, .anchor = anchor::kLeft, .name = "starNumBg"});
    // The frame starts 5 left of the name and is 10 wider, which leaves 5 on either side: a name
    // 120 wide gets a frame of 130.
    frame->setContentSize({name->width() + 10, frame->height()});
}

void addStarProgress(Node* sceneBg, int section) {
    const int got = MusicDataCtrl::getInstance().getCurSceneStarGetCount(section);
    const int all = MusicDataCtrl::getInstance().getCurSceneStarAllCount(section);
    const Vec2 at = within(sceneBg, 0.5f, 0.3f) - Vec2{15, 5};
    // Integer division rounds down, so 7 of 30 stars gives 23. A section without stars shows an
    // empty bar instead of dividing by zero.
    const int percent = all > 0 ? got * 100 / all : 0;
    place(sceneBg, plainLabel(fmt::format("{}/{}", got, all), 24), {.at = at, .z = 1});
    place(sceneBg, make<GuiProgressBar>("homeScene/progressBg1.png", "homeScene/progressBg2.png"),
          {.at = at, .name = "mStarProgressBar"})
        ->setPercentage(static_cast<float>(percent));
}

} // namespace

ListMusicSelectItem::ListMusicSelectItem(MusicRecordTemplate* record, Size itemSize, LIST_ITEM_TYPE type,
                                         bool isOverLayer)
    : itemType_(type), isOverLayer_(isOverLayer) {
    setRecord(record);
    setItemSize(itemSize);
}

bool ListMusicSelectItem::init() {
    // The size goes first, because the children are placed relative to the centre of this node.
    setContentSize(getItemSize());
    if (getRecord()) createItemNode();
    return true;
}

void ListMusicSelectItem::createItemNode() {
    if (itemType_ == LIST_ITEM_TYPE::SectionHeader) buildBanner();
    if (itemType_ == LIST_ITEM_TYPE::Song) buildSongRow();
}

void ListMusicSelectItem::updateRecord(MusicRecordTemplate* record) {
    // songBg_ is null on a banner and on a row made without a record; neither has song children to
    // redraw.
    if (!record || !songBg_) return;
    BaseMusicSelectItem::updateRecord(record);
    // From now on showPlayButton gives unlocked songs the smaller label font.
    reused_ = true;
    showSong();
}

void ListMusicSelectItem::buildBanner() {
    const MusicRecordTemplate* header = getRecord();
    Node* sceneBg =
        place(this, CreateSprite("homeScene/bannerBg/8.png"), {.at = centre(this) - Vec2{5, 0}, .name = "mSceneBg"});
    CSprite* star = place(sceneBg, CreateCbSprite("homeScene/starNumBg.png", {}),
                          {.at = within(sceneBg, 0.15f, 0.5f) - Vec2{0, 10}, .name = "starNumBg"});
    star->setCallback([star] { clickStarBtn(star); });
    addSectionName(sceneBg, header->getSongName());
    addStarProgress(sceneBg, header->getSceneType());

    const Vec2 right = within(sceneBg, 1, 0.5f);
    place(sceneBg, CreateSprite("homeScene/boxBg.png"),
          {.at = right - Vec2{30, 38}, .anchor = anchor::kRight, .name = "mBoxBg"});
    box_ = place(sceneBg, CreateSprite(boxPicture(*header)),
                 {.at = right - Vec2{40, 0}, .anchor = anchor::kRight, .name = "mBoxBgIdel"});
    // Registered once box_ exists, as the handler changes its picture. A notice without a payload
    // counts as id -1.
    observe(notice::kBoxOpened, [this](const Ref* payload) { updataBoxOpen(IntRef::valueOr(payload, -1)); });
}

// Each banner receives the notice, so the id decides whose box is meant.
void ListMusicSelectItem::updataBoxOpen(int headerId) {
    if (headerId == getRecord()->getID()) setPicture(box_, boxPicture(*getRecord()));
}

} // namespace tunorra
