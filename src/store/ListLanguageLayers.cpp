/*
 * Lays out a page with a title, a close button and a table of languages on a panel. The table has
 * fillCell fill a cell by its index, with the names from MoreLangueCtrl, and the row itself
 * handles the tap that picks a language. Title, button and list are all placed down from pageTop,
 * which allows for the inset at the top.
 */
#include "store/ListLanguageLayers.h"

#include "app/ui/GuiTableView.h"
#include "app/ui/Kit.h"
#include "store/LanguageItemNode.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr float kTopMargin = 80;
constexpr float kTitleArea = 120;
constexpr float kBottomMargin = 95;
// Between the panel's edge and the list, above and below.
constexpr float kListPadding = 20;
constexpr float kRowHeight = 106;
constexpr std::string_view kRowName = "content";

float pageTop() { return winSize().height - kTopMargin - topInset(); }

void fillCell(Node& cell, int index) {
    // A cell that already holds a row keeps it and only gets a new language, so a cell that is
    // used again shows the entry of its new index.
    auto* row = cell.getChildByName<LanguageItemNode>(kRowName);
    if (!row) {
        row = place(&cell, make<LanguageItemNode>(),
                    {.at = within(&cell, 0.5f, 0), .anchor = anchor::kBottom, .name = kRowName});
    }
    if (row) row->updateView(MoreLangueCtrl::getInstance().getShowNameList()[index]);
}

} // namespace

bool ListLanguageLayers::init() {
    addBlockingMask(this, 0, "mMaskLayer");
    place(this, CreateCbSprite("btn/closeBtn.png", [this] { onCloseBtn(); }),
          {.at = {width() - 25, pageTop()}, .z = 10, .anchor = anchor::kTopRight})
        ->setIsOnlyOnceClick(true);
    addTitle();
    addList();
    return true;
}

void ListLanguageLayers::addTitle() {
    Node* underline = place(this, CreateSprite("layers/yuyan_di.png"),
                            {.at = {20, pageTop() - 65}, .z = 1, .anchor = anchor::kLeft, .name = "tileBg"});
    Node* title = place(underline, boldLanguageLabel("language_Key", 60), {.z = 2, .name = "titleLabel"});
    // The title's width changes with the language, so the underline, 30 wider than the title, has
    // to be measured again.
    layOutInEveryLanguage(this, [=] {
        underline->setContentSize({title->width() + 30, underline->height()});
        title->setPosition(within(underline, 0.5f, 1) - Vec2{0, 5});
    });
}

void ListLanguageLayers::addList() {
    const Node* panel = addListPanel(this, kBottomMargin, pageTop() - kTitleArea - kBottomMargin);
    auto* table = place(this, make<GuiTableView>(Size{width(), panel->height() - 2 * kListPadding}, kRowHeight),
                        {.at = {0, kBottomMargin + kListPadding + 2}, .z = 1, .anchor = anchor::kBottomLeft});
    // Has to be in place before reloadData, which fills the cells through it.
    table->setCellProcessCallback(fillCell);
    table->reloadData(MoreLangueCtrl::getInstance().getSupportCount());

    // The table is as wide as the window, but only its part on the panel is to be dragged.
    Node* guard = addChild(make<Node>(), 1);
    // Takes the touches that begin off the panel and leaves those on it to the table.
    guard->setTouchListener(
        {.swallows = true, .began = [panel](const Touch& touch) { return !panel->contains(touch.location); }});
}

void ListLanguageLayers::onCloseBtn() {
    if (onClose_) onClose_();
    playClick();
}

} // namespace tunorra
