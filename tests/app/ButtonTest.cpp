/*
 * Feeds touches to sprite buttons in an empty scene and counts the clicks that come out. The
 * fixture's buttons add to one shared counter unless a test sets another callback, so a button
 * behind can reveal that the one in front let a touch through. Except for the gray effect, a click
 * comes some frames after the release, so tests that send raw touches let time pass before they
 * count.
 */
#include "app/ui/ClickGate.h"
#include "app/ui/GuiTableView.h"
#include "app/ui/Kit.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

constexpr Vec2 kMiddle{360, 640};

class Button : public Harness {
protected:
    CSprite* addButton(EClickEffect effect, Node* parent = nullptr, Vec2 at = kMiddle) {
        return place(parent ? parent : scene,
                     CreateCbSprite(
                         "btn/startBtn2.png", [this] { ++clicks; }, effect),
                     {.at = at});
    }
    // Twenty rows of 100 points, each with a button that lets the list hear its touches.
    GuiTableView* addList() {
        auto* list = place(scene, make<GuiTableView>(Size{720, 400}, 100), {.at = kMiddle});
        list->setCellProcessCallback([this](Node& cell, int) {
            // A recycled cell still has its button. Without this test each reuse would stack
            // another one on top.
            if (cell.getChildren().empty()) addButton(ClickEffectScale, &cell, centre(&cell))->setIsSwallowTouch(false);
        });
        list->reloadData(20);
        return list;
    }

    Scene* scene = showEmptyScene();
    int clicks = 0;
};

TEST_F(Button, ShrinksUnderTheFingerAndAnswersAfterTheRelease) {
    CSprite* button = addButton(ClickEffectScale);
    button->setScale(2);
    input().touchBegan(0, kMiddle);
    wait(0.1f);
    // The press scales relative to the button's own scale: 0.95 * 2 = 1.9. The release has to lead
    // back to 2, not to 1.
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.9f);
    input().touchEnded(0, kMiddle);
    EXPECT_EQ(clicks, 0);
    wait(2 * kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 2);
}

TEST_F(Button, GrayOneAnswersWithinTheRelease) {
    CSprite* button = addButton(ClickEffectGray);
    input().touchBegan(0, kMiddle);
    EXPECT_EQ(button->getColor(), kGray);
    input().touchEnded(0, kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->getColor(), kWhite);
}

TEST_F(Button, TouchAreaIsCentredAndIndependentOfTheContentSize) {
    CSprite* button = addButton(ClickEffectNone);
    // With w as the original width, the point lies 0.9w from the middle. The touch area keeps its
    // reach of 0.5w when the content grows, so the first tap misses. Half of the new width 4w
    // reaches 1w, so the second tap hits.
    const Vec2 beside = kMiddle + Vec2{0.9f * button->width(), 0};
    button->setContentSize(button->getContentSize() * 4);
    tap(beside);
    EXPECT_EQ(clicks, 0);
    button->setTouchAreaSizeScale(0.5f);
    tap(beside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, RefusedTouchesReachWhatLiesBehind) {
    addButton(ClickEffectNone);
    Node* group = scene->addChild(make<Node>());
    CSprite* front = addButton(ClickEffectNone, group);
    int frontClicks = 0;
    front->setCallback([&] { ++frontClicks; });
    front->setIsOnlyOnceClick(true);

    group->setVisible(false);
    tap(kMiddle);
    group->setVisible(true);
    front->setEnabled(false);
    tap(kMiddle);
    EXPECT_EQ(frontClicks, 0);
    // Showing the button also makes it answer again after setEnabled(false).
    front->setVisible(true);
    tap(kMiddle);
    tap(kMiddle);
    EXPECT_EQ(frontClicks, 1);
    // The button behind got the tap on the hidden group, the one on the disabled button and the
    // one after the single allowed click.
    EXPECT_EQ(clicks, 3);
}

TEST_F(Button, PressIsLostForGoodWhenItLeavesTheAreaOrIsWithdrawn) {
    CSprite* button = addButton(ClickEffectScaleSlight);
    input().touchBegan(0, kMiddle);
    input().touchMoved(0, {0, 0});
    input().touchEnded(0, kMiddle);
    wait(0.1f);
    input().touchBegan(0, kMiddle);
    wait(0.1f);
    input().cancelAllTouches();
    wait(0.1f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1);

    // A drag of 20 points that stays inside the area still counts as a click.
    drag(kMiddle, kMiddle + Vec2{0, 20});
    step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, HiddenJustAfterTheReleaseStaysSilent) {
    CSprite* button = addButton(ClickEffectNone);
    input().touchBegan(0, kMiddle);
    input().touchEnded(0, kMiddle);
    button->setVisible(false);
    wait(0.1f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Button, InAListOnlyAScrollingDragCancels) {
    addList();
    // The list covers y from 440 to 840, so 690 is the middle of its second row. The drags that
    // scroll come last, as they move the rows under this point.
    const Vec2 row = kMiddle + Vec2{0, 50};
    for (const Vec2 way : {Vec2{0, 10}, Vec2{50, 0}, Vec2{0, 11}, Vec2{0, 100}}) {
        const int before = clicks;
        drag(row, row + way);
        wait(0.1f);
        EXPECT_EQ(clicks - before, way.y <= 10 ? 1 : 0) << way.y;
    }
}

TEST_F(Button, RowRecycledInMidPressWorksAgain) {
    GuiTableView* list = addList();
    const Vec2 row = kMiddle + Vec2{0, 50};
    input().touchBegan(0, row);
    wait(0.1f);
    list->reloadData(20);
    input().touchEnded(0, row);
    wait(0.1f);
    EXPECT_EQ(clicks, 0);

    const auto buttons = findAll<CSprite>();
    for (const CSprite* button : buttons) {
        EXPECT_FLOAT_EQ(button->getScaleX(), 1);
        tap(button);
    }
    // The list shows 400 / 100 = 4 rows, and each of their buttons clicks once.
    EXPECT_EQ(clicks, 4);
}

TEST_F(Button, GateDropsTheSecondOfTwoQuickTaps) {
    ClickGate gate;
    CSprite* button = addButton(ClickEffectNone);
    // A refused pass adds 0.
    button->setCallback([&] { clicks += gate.pass(); });
    tap(button);
    tap(button);
    EXPECT_EQ(clicks, 1);
    wait(0.2f);
    tap(button);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace tunorra::test
