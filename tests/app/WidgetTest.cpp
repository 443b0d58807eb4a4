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

TEST_F(Widgets, MissingPicturesGiveHarmlessNodes) {
    EXPECT_EQ(CreateSprite("nowhere.png")->getContentSize(), (Size{1, 1}));
    EXPECT_EQ(CreateCbSprite("nowhere.png", [] {})->getTouchAreaSize(), Size{});
    EXPECT_EQ(CreateScale9Sprite("nowhere.png", {10, 10}), nullptr);
    const auto bar = make<GuiProgressBar>("nowhere.png", "");
    bar->setPercentage(140);
    EXPECT_EQ(bar->getPercentage(), 100);
}

TEST_F(Widgets, IconAndTextAreCentredTogetherAndOnlyTheTextShrinks) {
    const struct {
        float parentScale, textWidth, pairLeft, textScale;
    } cases[] = {{1, 80, 37.5f, 1}, {1, 310, 19.375f, 0.375f}, {0.01f, 80, 37.5f, 1}, {2, 310, 19.375f, 0.375f}};
    for (const auto& c : cases) {
        Node* parent = place(scene, make<Node>(), {.scale = c.parentScale, .size = {200, 60}});
        Node* icon = place(parent, make<Node>(), {.size = {40, 40}});
        Node* text = place(parent, make<Node>(), {.size = {c.textWidth, 30}});
        alignCenterPosX(parent, icon, text, 5);
        EXPECT_EQ(icon->getPosition(), (Vec2{c.pairLeft + 40, 30}));
        EXPECT_EQ(text->getPosition(), (Vec2{c.pairLeft + 45, 30}));
        EXPECT_FLOAT_EQ(text->getScaleX(), c.textScale);
        EXPECT_EQ(icon->getScaleX(), 1);
    }
}

TEST_F(Widgets, FadingATreeStopsItsAnimationsAndSparesTheRoot) {
    Node* root = scene->addChild(make<Node>());
    Node* leaf = root->addChild(make<Node>())->addChild(make<Node>());
    leaf->run(moveBy(1, {100, 0}));
    setChildrenOpacityAtc(root, 10, 0.2f);
    wait(0.3f);
    EXPECT_EQ(leaf->getOpacity(), 10);
    EXPECT_EQ(leaf->getPosition(), Vec2{});
    EXPECT_EQ(root->getOpacity(), kOpaque);
}

TEST_F(Widgets, TextsAreCutBetweenCharacters) {
    EXPECT_THAT(splitSelf("aé音🎵\x80\xE9\x9F"), ElementsAre("a", "é", "音", "🎵", "\x80", "\xE9\x9F"));
    const float room = 2.5f * plainLabel("é", 30)->width();
    EXPECT_EQ(createNewStr("éééééé", room, 30), "ééé...");
    EXPECT_EQ(createNewStr("ééé", room, 30), "ééé");
    EXPECT_EQ(createNewStr("é", 0, 30), "é");
    EXPECT_EQ(createNewStr("é", -1, 30), "...");
    EXPECT_EQ(createNewStr("", -1, 30), "");
}

TEST_F(Widgets, TableRefillsOnlyTheRowsInSightWhereTheyAre) {
    auto* list = place(scene, make<GuiTableView>(Size{720, 300}, 10), {.at = windowCentre()});
    std::vector<int> filled;
    list->setCellProcessCallback([&](Node&, int index) { filled.push_back(index); });
    list->setTabelViewNonFixCellSizeCallback([](int index) { return index == 0 ? 200.0f : 100.0f; });
    list->reloadData(9);
    EXPECT_THAT(filled, ElementsAre(0, 1));

    list->getTableView()->setContentOffset({0, -50});
    filled.clear();
    list->refreshTable();
    EXPECT_THAT(filled, ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(list->getTableView()->getContentOffset().y, -50);
}

TEST_F(Widgets, RatingShowsStarsThenCrowns) {
    const std::string star = "homeScene/starSmall.png", noStar = "homeScene/starSmallBg.png";
    const std::string crown = "homeScene/starNumBg.png", noCrown = "layers/StarBg.png";
    auto* rating = scene->addChild(make<StarCrownView>(0, star, noStar, crown, noCrown, true));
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
        seedRandom(7);
        equaliser->startPlay();
        wait(2);
        return heights();
    };
    const auto first = playFromSeed();
    EXPECT_THAT(first,
                testing::AllOf(testing::SizeIs(9), testing::Each(testing::Ge(0.2f)), testing::Each(testing::Le(1.2f))));
    EXPECT_EQ(playFromSeed(), first);

    equaliser->stopPlay();
    wait(1);
    EXPECT_THAT(heights(), testing::Each(0));
}

} // namespace
} // namespace tunorra::test
