/*
 * Feeds a TableView from this object's fields: the table asks for the row count, a row's height
 * and its content.
 */
#include "app/ui/GuiTableView.h"

namespace tunorra {

GuiTableView::GuiTableView(Size viewSize, float cellHeight) : sizeFunction_([cellHeight](int) { return cellHeight; }) {
    setContentSize(viewSize);
    setAnchorPoint(anchor::kCentre);
    // The fields are read at each call, so callbacks set after construction still take effect.
    TableView::Source source{.rowCount = [this] { return cellCount_; },
                             .rowHeight = [this](int index) { return sizeFunction_(index); },
                             .fillCell = [this](Node& cell, int index) { fill(cell, index); }};
    tableView_ = addChild(make<TableView>(viewSize, std::move(source)));
}

void GuiTableView::reloadData(int cellCount) {
    // Stored first, because the table asks for it through rowCount.
    cellCount_ = cellCount;
    tableView_->reloadData();
}

void GuiTableView::refreshTable() {
    for (const auto& [index, cell] : tableView_->getCellsInUse()) fill(*cell, index);
}

void GuiTableView::fill(Node& cell, int index) const {
    if (cellProcessCallback_) cellProcessCallback_(cell, index);
}

} // namespace tunorra
