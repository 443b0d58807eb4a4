#include "app/ui/GuiTableView.h"

namespace tunorra {

GuiTableView::GuiTableView(Size viewSize, float cellHeight) : cellHeight_([cellHeight](int) { return cellHeight; }) {
    setContentSize(viewSize);
    setAnchorPoint(anchor::kCentre);
    TableView::Source source{.rowCount = [this] { return cellCount_; },
                             .rowHeight = [this](int index) { return cellHeight_(index); },
                             .fillCell = [this](Node& cell, int index) { fill(cell, index); }};
    table_ = addChild(make<TableView>(viewSize, std::move(source)));
}

void GuiTableView::reloadData(int cellCount) {
    cellCount_ = cellCount;
    table_->reloadData();
}

void GuiTableView::refreshTable() {
    for (const auto& [index, cell] : table_->getCellsInUse()) fill(*cell, index);
}

void GuiTableView::fill(Node& cell, int index) const {
    if (process_) process_(cell, index);
}

} // namespace tunorra
