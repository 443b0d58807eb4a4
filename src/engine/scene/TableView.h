#pragma once

#include <map>

#include "engine/scene/ScrollView.h"

namespace tunorra {

// A vertical list, row 0 at the top, that holds a cell only for each row in sight and reuses the others.
class TableView : public ScrollView {
public:
    struct Source {
        std::function<int()> rowCount;
        std::function<float(int row)> rowHeight;
        // The cell is a plain node of the row's size: empty when new, else as the last row left it.
        std::function<void(Node& cell, int row)> fillCell;
    };

    TableView(Size window, Source source) : ScrollView(window, Direction::Vertical), source_(std::move(source)) {}

    // Asks for the count and the heights again, and shows the top.
    void reloadData();
    const std::map<int, Node*>& getCellsInUse() const { return cells_; }

protected:
    void didScroll() override;

private:
    void showRow(int row);
    void recycleRowsOutside(int first, int end);

    Source source_;
    std::vector<float> rowBottoms_; // measured down from the top of the content
    std::map<int, Node*> cells_;
    std::vector<Handle<Node>> spareCells_;
};

} // namespace tunorra
