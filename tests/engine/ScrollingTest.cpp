/*
 * Drives a table of numbered rows with drags, taps and the wheel, and checks how far it has
 * scrolled. Tests build the scene with showTable(), then read scrolled(), the distance from the
 * top, and touchedRows, the rows on which a touch began. Heights run upward, so a drag to a
 * greater y moves on to later rows.
 */
#include <set>

#include "engine/scene/TableView.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

// A window from y = 100 to 600 onto rows that are 100 high.
class Scrolling : public Harness {
public:
    void showTable(int rows) {
        const auto fill = [this](Node& cell, int row) {
            cellsMade.insert(&cell);
            cell.setTouchListener({.began = [this, &cell, row](const Touch& touch) {
                if (cell.contains(touch.location)) touchedRows.push_back(row);
                return false;
            }});
        };
        const TableView::Source source{[=] { return rows; }, [](int) { return 100.0f; }, fill};
        table = showEmptyScene()->addChild(make<TableView>(Size{720, 500}, source));
        table->setPosition({0, 100});
        table->reloadData();
    }
    // Zero at the top: 8 rows make 800 of content, whose offset runs from -300 to 0, so this runs
    // from 0 to 300.
    float scrolled() const { return table->getContentOffset().y + table->getContainer()->height() - 500; }

    TableView* table = nullptr;
    std::set<Node*> cellsMade;
    std::vector<int> touchedRows;
};

TEST_F(Scrolling, AFlingGlidesOnOverAFewReusedCells) {
    showTable(300);
    drag({360, 150}, {360, 550}, 0.1f);
    const float released = scrolled();
    wait(0.1f);
    // The drag itself began on a row, which must not count as the tap's.
    touchedRows.clear();
    tap(Vec2{360, 350});
    EXPECT_THAT(touchedRows, testing::IsEmpty()) << "a tap that brakes the glide presses nothing";
    EXPECT_GT(scrolled(), released + 200);

    const float braked = scrolled();
    wait(1);
    EXPECT_EQ(scrolled(), braked);
    EXPECT_EQ(table->getCellsInUse().begin()->first, static_cast<int>(braked / 100));
    // A window 500 high meets at most six rows of 100, as from 50 to 550.
    EXPECT_LE(cellsMade.size(), 6u);
}

TEST_F(Scrolling, ContentSpringsBackToItsEnds) {
    for (const auto& [rows, drop, rest] :
         {std::tuple{8, -400.f, 0.f}, {8, 450.f, 300.f}, {2, 400.f, 0.f}, {0, 99.f, 0.f}}) {
        showTable(rows);
        drag({360, 350}, {360, 350 + drop});
        EXPECT_NE(scrolled(), rest);
        wait(2);
        EXPECT_EQ(scrolled(), rest) << rows << " rows";
    }
}

TEST_F(Scrolling, ClippedContentTakesNoTouch) {
    showTable(20);
    // Row 0 now spans y = 550 to 650, so the window's edge at 600 cuts through it.
    table->setContentOffset(table->getContentOffset() + Vec2{0, 50});
    tap(Vec2{360, 620});
    tap(Vec2{360, 580});
    EXPECT_THAT(touchedRows, testing::ElementsAre(0));
}

TEST_F(Scrolling, TheWheelScrollsWithinTheEndsUnlessADialogIsInFront) {
    showTable(8);
    // Each turn starts where the last one rested: five more notches from 140 stop at 300.
    for (const auto& [notches, rest] : {std::pair{-1.f, 140.f}, {-5.f, 300.f}, {9.f, 0.f}}) {
        input().wheelTurned({360, 350}, notches);
        wait(1);
        EXPECT_NEAR(scrolled(), rest, 0.5);
    }
    runningScene()->addChild(make<Layer>())->setTouchListener(TouchListener::blockingEverything());
    input().wheelTurned({360, 350}, -1);
    wait(1);
    EXPECT_NEAR(scrolled(), 0, 0.5);
}

} // namespace
} // namespace tunorra::test
