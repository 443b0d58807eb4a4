#include "engine/scene/TableView.h"

#include <algorithm>

namespace tunorra {

void TableView::reloadData() {
    recycleRowsOutside(0, 0);
    rowBottoms_.clear();
    float depth = 0;
    for (int row = 0, count = source_.rowCount(); row < count; ++row) {
        rowBottoms_.push_back(depth += source_.rowHeight(row));
    }
    getContainer()->setContentSize({width(), depth});
    scrollToTop();
}

void TableView::didScroll() {
    const float windowBottom = getContainer()->height() + getContentOffset().y;
    const auto first = std::ranges::upper_bound(rowBottoms_, windowBottom - height()) - rowBottoms_.begin();
    const auto last = std::ranges::lower_bound(rowBottoms_, windowBottom) - rowBottoms_.begin();
    const auto end = static_cast<int>(std::min(last + 1, std::ssize(rowBottoms_)));
    recycleRowsOutside(static_cast<int>(first), end);
    for (auto row = static_cast<int>(first); row < end; ++row) {
        if (!cells_.contains(row)) showRow(row);
    }
}

void TableView::showRow(int row) {
    if (spareCells_.empty()) spareCells_.push_back(make<Node>());
    const Handle<Node> cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    cell->setContentSize({width(), source_.rowHeight(row)});
    cell->setPosition({0, getContainer()->height() - rowBottoms_[row]});
    cells_[row] = getContainer()->addChild(cell);
    source_.fillCell(*cell, row);
}

void TableView::recycleRowsOutside(int first, int end) {
    std::erase_if(cells_, [&](const auto& entry) {
        const auto [row, cell] = entry;
        if (row >= first && row < end) return false;
        spareCells_.push_back(cell->detachFromParent());
        return true;
    });
}

} // namespace tunorra
