/*
 * Keeps the tiles of one row and passes each request on to them. createNode fills tiles_ in the
 * order of the calls, and the other methods walk that list, so its order decides which tile counts
 * as the first one waiting.
 */
#include "play/ShowRow.h"

#include <algorithm>

#include "app/NotificationNames.h"
#include "app/ui/Layout.h"
#include "data/GameData.h"

namespace tunorra {

ShowRow::ShowRow(Size size, NODE_TYPE kind) : titlsType_(kind) { setContentSize(size); }

void ShowRow::onExit() {
    if (titlsType_ != NODE_TYPE::Start) postNotification(notice::kRowLeft);
    Node::onExit();
}

// With a row 640 wide and tiles of 160, column 0 lands at 160 - 320 = -160 and column 3 at 320.
void ShowRow::createNode(const Handle<ShowNode>& tile, int column, bool counted) {
    tile->setColIndex(column);
    // The row's origin is at the middle of the screen, and the tile's anchor on its column's right edge.
    const float x = tile->width() * static_cast<float>(column + 1) - width() / 2;
    // The number is taken before the tile is added, so a pair gets ShowNode1 and ShowNode2.
    const std::string number = titlsType_ == NODE_TYPE::Pair ? std::to_string(tiles_.size() + 1) : "";
    tiles_.push_back(place(this, tile, {.at = {x, 0}, .z = 1, .name = "ShowNode" + number}));
    if (counted) ++titlsCount_;
}

// An empty row counts as played.
bool ShowRow::getIsPlayed() const { return std::ranges::all_of(tiles_, &ShowNode::getIsPlayed); }

void ShowRow::setIsPlayed(bool played) {
    for (ShowNode* tile : tiles_) tile->setIsPlayed(played);
}

bool ShowRow::getIsCanClick() const { return std::ranges::all_of(tiles_, &ShowNode::getIsCanClickNode); }

void ShowRow::setIsCanClick(bool clickable) {
    for (ShowNode* tile : tiles_) tile->setIsCanClickNode(clickable);
}

int ShowRow::getIsNoPlayCollIndex() const {
    const auto waiting = std::ranges::find(tiles_, false, &ShowNode::getIsPlayed);
    return waiting == tiles_.end() ? gameData().getLastCollIndex() : (*waiting)->getColIndex();
}

void ShowRow::addListeners() {
    for (ShowNode* tile : tiles_) {
        if (!tile->getIsPlayed()) tile->addListener();
    }
}

void ShowRow::removeListeners() {
    for (ShowNode* tile : tiles_) {
        if (!tile->getIsPlayed()) tile->removeListener();
    }
}

void ShowRow::autoPlay() {
    for (ShowNode* tile : tiles_) {
        // judge works out 0 below the line's height, which is the line itself, so the result is
        // Perfect. A hold starts from the tile's foot.
        if (!tile->getIsPlayed()) tile->TouchBeginImp(0, gameData().getStartHeiht());
    }
}

void ShowRow::closeNodeTx() {
    for (ShowNode* tile : tiles_) tile->closeNodeTx();
}

} // namespace tunorra
