#pragma once

#include <functional>

#include "engine/scene/TableView.h"

namespace tunorra {

// A vertical list that its screen fills through a callback. It is anchored at its centre.
class GuiTableView : public Node {
public:
    // The cell has the row's size. It is empty when new, and otherwise holds what an earlier row put there.
    using CellProcess = std::function<void(Node& cell, int index)>;
    using CellHeight = std::function<float(int index)>;

    GuiTableView(Size viewSize, float cellHeight);

    void setCellProcessCallback(CellProcess process) { cellProcessCallback_ = std::move(process); }
    // Replaces the fixed height.
    void setTabelViewNonFixCellSizeCallback(CellHeight height) { sizeFunction_ = std::move(height); }

    // Shows the top of a list of this many rows.
    void reloadData(int cellCount);
    // Fills the rows in sight again, from the top down, where they are.
    void refreshTable();
    TableView* getTableView() const { return tableView_; }

private:
    void fill(Node& cell, int index) const;

    int cellCount_ = 0;
    CellHeight sizeFunction_;
    CellProcess cellProcessCallback_;
    TableView* tableView_ = nullptr;
};

} // namespace tunorra
