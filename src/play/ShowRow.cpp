#include "play/ShowRow.h"

#include <algorithm>

#include "app/NotificationNames.h"
#include "app/ui/Layout.h"
#include "data/GameData.h"

namespace tunorra {

ShowRow::ShowRow(Size size, NODE_TYPE kind, Course course) : kind_(kind), course_(course) { setContentSize(size); }

void ShowRow::onExit() {
    if (kind_ != NODE_TYPE::Start) postNotification(notice::kRowLeft);
    Node::onExit();
}

void ShowRow::createNode(const Handle<ShowNode>& tile, int column) {
    tile->setColIndex(column);
    // The row's origin is at the middle of the screen, and the tile's anchor on its column's right edge.
    const float x = tile->width() * static_cast<float>(column + 1) - width() / 2;
    const std::string number = kind_ == NODE_TYPE::Pair ? std::to_string(tiles_.size() + 1) : "";
    tiles_.push_back(place(this, tile, {.at = {x, 0}, .z = 1, .name = "ShowNode" + number}));
}

ShowNode* ShowRow::getWaitingTile() const {
    const auto found = std::ranges::find(tiles_, false, &ShowNode::getIsPlayed);
    return found != tiles_.end() ? *found : nullptr;
}

void ShowRow::markPlayed() {
    for (ShowNode* tile : tiles_) tile->markPlayed();
}

void ShowRow::autoPlay() {
    while (ShowNode* tile = getWaitingTile()) tile->TouchBeginImp(0, gameData().getStartHeiht());
}

} // namespace tunorra
