/*
 * Exercises the small interface pieces on an empty scene: picture nodes, fitted labels, the table
 * view, the star and crown rating and the equaliser. A test builds a widget, drives it through its
 * public calls, lets simulated time pass where an animation is involved, and reads the resulting
 * nodes back. Sizes and positions are compared as numbers, so nothing depends on rendered pixels.
 */
#include "app/ui/AtcionNode.h"
#include "app/ui/GuiProgressBar.h"
#include "app/ui/GuiTableView.h"
#include "app/ui/Kit.h"
#include "app/ui/StarCrownView.h"
#include "engine/core/Random.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;

class Widgets : public Harness {
protected:
    Scene* scene = showEmptyScene();
};

// A picture that cannot be found still yields a usable sprite of 1 by 1, but CreateScale9Sprite
// returns null, so its callers have to check the result. The touch area of the tappable sprite
// stays empty, which leaves nothing to hit.
TEST_F(Widgets, MissingPicturesGiveHarmlessNodes) {
    EXPECT_EQ(CreateSprite("nowhere.png")->getContentSize(), (Size{1, 1}));
    EXPECT_EQ(CreateCbSprite("nowhere.png", [] {})->getTouchAreaSize(), Size{});
    EXPECT_EQ(CreateScale9Sprite("nowhere.png", {10, 10}), nullptr);
    const auto bar = make<GuiProgressBar>("nowhere.png", "");
    bar->setPercentage(140);
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(Widgets, IconAndTextAreCentredTogetherAndOnlyTheTextShrinks) {
    // With a gap of 5 the first pair is 40 + 5 + 80 = 125 wide, which leaves 37.5 on either side
    // of a parent 200 wide. The long text is scaled to 116.25, making the pair 161.25 wide and the
    // margin 19.375. The parent's own scale must not enter the sum, which the rows with 0.01 and 2
    // show.
    const struct {
        float parentScale, textWidth, pairLeft, textScale;
    } cases[] = {{1, 80, 37.5f, 1}, {1, 310, 19.375f, 0.375f}, {0.01f, 80, 37.5f, 1}, {2, 310, 19.375f, 0.375f}};
    for (const auto& c : cases) {
        Node* parent = place(scene, make<Node>(), {.scale = c.parentScale, .size = {200, 60}});
        Node* icon = place(parent, make<Node>(), {.size = {40, 40}});
        Node* text = place(parent, make<Node>(), {.size = {c.textWidth, 30}});
        alignCenterPosX(parent, icon, text, 5);
        // The icon is placed by its right edge and the text by its left edge, so the two positions
        // differ by exactly the gap.
        EXPECT_EQ(icon->getPosition(), (Vec2{c.pairLeft + 40, 30}));
        EXPECT_EQ(text->getPosition(), (Vec2{c.pairLeft + 45, 30}));
        EXPECT_FLOAT_EQ(text->getScaleX(), c.textScale);
        EXPECT_EQ(icon->getScaleX(), 1);
    }
}

TEST_F(Widgets, FadingATreeStopsItsAnimationsAndSparesTheRoot) {
    Node* root = scene->addChild(make<Node>());
    Node* leaf = root->addChild(make<Node>())->addChild(make<Node>());
    // The leaf is two levels below the root, so the fade has to reach past direct children. A move
    // left running would have carried it about 30 units by the end of the wait.
    leaf->run(moveBy(1, {100, 0}));
    setChildrenOpacityAtc(root, 10, 0.2f);
    wait(0.3f);
    EXPECT_EQ(leaf->getOpacity(), 10);
    EXPECT_EQ(leaf->getPosition(), Vec2{});
    EXPECT_EQ(root->getOpacity(), kOpaque);
}

TEST_F(Widgets, ATextShrinksToTwoThirdsAndIsThenCutBetweenWholeCharacters) {
    // Widths are measured with the same font size the labels use, so the cases hold whatever the
    // font's real metrics are.
    const auto widthOf = [](std::string_view text) { return plainLabel(text, 30)->width(); };
    const std::string ode = "Ode to Joy", korean = "가나다라마바사", russian = "Песня о далёкой звезде";
    const std::string arabic = "أغنية القمر الطويلة", hindi = "किकिकिकिकि";
    // The slack keeps a rounding error from rejecting a text that fits exactly.
    const float floor = kSmallestShrink, slack = 0.01f;
    // A text that is too wide is first scaled, down to the floor, and is cut only if that is not
    // enough. The cut drops a space left before the ellipsis, so room for "Ode to …" shows "Ode
    // to…". With a room of 1 the ellipsis alone remains, although it is wider than the room.
    const struct {
        std::string text;
        float room;
        std::string shown;
        float scale;
    } cases[] = {
        {ode, widthOf(ode), ode, 1},
        {ode, 0.8f * widthOf(ode), ode, 0.8f},
        {ode, floor * widthOf(ode), ode, floor},
        {ode, floor * widthOf("Ode to …") + slack, "Ode to…", floor},
        {ode, 1, "…", floor},
        {korean, floor * widthOf("가나다…") + slack, "가나다…", floor},
        {russian, floor * widthOf("Песня о…") + slack, "Песня о…", floor},
        {arabic, floor * widthOf("أغنية القمر…") + slack, "أغنية القمر…", floor},
        // Room for a consonant without the vowel sign that belongs to it.
        {hindi, floor * widthOf("किकिक…") + slack, "किकि…", floor},
        // A damaged text, which ends in the middle of a character.
        {"WWWWWWWW\xE9\x9F", floor * widthOf("WWW…") + slack, "WWW…", floor},
    };
    for (const auto& c : cases) {
        const auto label = fittedLabel(c.text, 30, c.room);
        EXPECT_EQ(label->getString(), c.shown) << c.text << " in " << c.room;
        EXPECT_FLOAT_EQ(label->getScaleX(), c.scale) << c.text << " in " << c.room;
        // The lone ellipsis may exceed the room, hence the larger of the two limits.
        EXPECT_LE(label->width() * label->getScaleX(), std::max(c.room, floor * widthOf("…")));
        // A label that was scaled or cut must return to full size when it is given ample room,
        // with no scale left over from the earlier fit. Damaged bytes come back unchanged too.
        label->setFittedString(c.text, 1000);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getScaleX(), 1);
    }
}

TEST_F(Widgets, TableRefillsOnlyTheRowsInSightWhereTheyAre) {
    auto* list = place(scene, make<GuiTableView>(Size{720, 300}, 10), {.at = windowCentre()});
    std::vector<int> filled;
    list->setCellProcessCallback([&](Node&, int index) { filled.push_back(index); });
    // Row 0 is 200 high and the others 100, so the first two already fill the view's height of
    // 300.
    list->setTabelViewNonFixCellSizeCallback([](int index) { return index == 0 ? 200.0f : 100.0f; });
    list->reloadData(9);
    EXPECT_THAT(filled, ElementsAre(0, 1));

    // The offset is measured from the bottom of the content. At -50 the view spans heights 50 to
    // 350, where row 8 lies at 0 to 100 and row 5 starts at 300, so four rows are partly or wholly
    // in sight.
    list->getTableView()->setContentOffset({0, -50});
    // Scrolling may fill rows itself, so the record is emptied to leave just those that
    // refreshTable fills.
    filled.clear();
    list->refreshTable();
    EXPECT_THAT(filled, ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(list->getTableView()->getContentOffset().y, -50);
}

TEST_F(Widgets, RatingShowsStarsThenCrowns) {
    const std::string star = "homeScene/starSmall.png", noStar = "homeScene/starSmallBg.png";
    const std::string crown = "homeScene/starNumBg.png", noCrown = "layers/StarBg.png";
    auto* rating = scene->addChild(make<StarCrownView>(0, star, noStar, crown, noCrown, true));
    // Up to three, the count is shown as stars. Beyond that the slots change to crowns and the
    // count less three is shown, so 4 gives one crown; the result is held between none and three.
    const auto picturesFor = [&](int count) {
        rating->updateView(count);
        std::vector<std::string> pictures;
        for (const Sprite* slot : findAll<Sprite>(rating)) pictures.push_back(slot->getPictureName());
        return pictures;
    };
    EXPECT_THAT(picturesFor(-7), ElementsAre(noStar, noStar, noStar));
    EXPECT_THAT(picturesFor(2), ElementsAre(star, star, noStar));
    EXPECT_THAT(picturesFor(3), ElementsAre(star, star, star));
    EXPECT_THAT(picturesFor(4), ElementsAre(crown, noCrown, noCrown));
    EXPECT_THAT(picturesFor(99), ElementsAre(crown, crown, crown));
}

TEST_F(Widgets, EqualiserMovesTheSameHoweverOftenItIsStarted) {
    auto* equaliser = scene->addChild(make<AtcionNode>(Size{146, 146}));
    const auto heights = [&] {
        std::vector<float> scales;
        for (const auto& bar : find("bg")->getChildren()) scales.push_back(bar->getScaleY());
        return scales;
    };
    const auto playFromSeed = [&] {
        // The seed is set again before each start, so both runs draw the same random numbers and
        // any difference must come from animation left over from the earlier run.
        seedRandom(7);
        equaliser->startPlay();
        wait(2);
        return heights();
    };
    const auto first = playFromSeed();
    EXPECT_THAT(first,
                testing::AllOf(testing::SizeIs(9), testing::Each(testing::Ge(0.2f)), testing::Each(testing::Le(1.2f))));
    // The equaliser is started again while it is still playing; movements that piled up would
    // change the heights.
    EXPECT_EQ(playFromSeed(), first);

    equaliser->stopPlay();
    wait(1);
    EXPECT_THAT(heights(), testing::Each(0));
}

} // namespace
} // namespace tunorra::test
