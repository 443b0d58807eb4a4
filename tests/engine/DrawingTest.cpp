/*
 * Builds small scenes and checks the pixels they draw, or the finished list's draw calls and
 * vertices. Pictures are made of letters, each a square cell, 10 pixels wide unless a test gives a
 * size, with the top row first. Positions count upwards, and sprites sit by their centre, so edges
 * lie half the size away.
 */
#include "Canvas.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Drawing : public Canvas {
public:
    Handle<Sprite> block(Color color, Size size = {100, 100}) const {
        auto sprite = make<Sprite>(white);
        sprite->setColor(color);
        sprite->setContentSize(size);
        return sprite;
    }

    const FrameHandle white = loadPicture(picture("white.png", {"w"}));
};

class Clipping : public Node {
public:
    // The rectangle goes in without parentToWorld, so a nested Clipping at 0,0 clips from the
    // window's corner even when its parent has moved. Without the pop, nodes drawn later would be
    // clipped too.
    void visit(DrawList& list, const Affine& parentToWorld) override {
        list.pushClip({getPosition(), getContentSize()});
        Node::visit(list, parentToWorld);
        list.popClip();
    }
};

TEST_F(Drawing, GoesByZOrderAndPassesOnHidingButNotOpacity) {
    // Children count from the parent's lower left corner, 50,50. At 83,70 blue (55 to 85) covers
    // green, which has the same z but was added earlier; at 88 blue has ended and green shows.
    Sprite* parent = put(block(kRed), {100, 100});
    parent->addChild(block(kGreen), -1)->setPosition({100, 50});
    parent->addChild(block(kWhite, {20, 20}), 1)->setPosition({20, 20});
    parent->addChild(block(kGreen, {40, 40}))->setPosition({20, 20});
    parent->addChild(block(kBlue, {30, 30}))->setPosition({20, 20});
    expectPixels({{{70, 70}, kWhite}, {{83, 70}, kBlue}, {{88, 70}, kGreen}, {{125, 100}, kRed}, {{175, 100}, kGreen}});

    // Red at half strength over the green child gives 128 and 127; the white child stays full
    // white.
    parent->setOpacity(128);
    expectPixels({{{70, 70}, kWhite}, {{125, 100}, {128, 127, 0}}, {{175, 100}, kGreen}});
    parent->setVisible(false);
    expectPixels({{{70, 70}, kBlack}, {{175, 100}, kBlack}});
}

TEST_F(Drawing, ContentSizeStretchesAPictureWithItsClearBorderUntilANewFrame) {
    Sprite* sprite = put(make<Sprite>(), {200, 200});
    EXPECT_EQ(drawFrame().drawCalls(), 0);
    ASSERT_TRUE(sprite->initWithFile(picture("flag.png", {".r..", ".gb.", "....", "...."})));
    sprite->setContentSize({400, 200});
    // The 4 by 4 cells, clear ones included, share 400 by 200, so red covers x 100 to 200 and y
    // 250 to 300.
    expectPixels(
        {{{150, 275}, kRed}, {{150, 225}, kGreen}, {{250, 225}, kBlue}, {{50, 225}, kBlack}, {{150, 175}, kBlack}});

    sprite->setSpriteFrame(white);
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 10}));
}

TEST_F(Drawing, SheetFramesComeFromTheSharperTwinAndKeepTheirSizeInPoints) {
    picture("sheet.png", {"ww", "ww"});
    picture("sheet@2x.png", {"rg", "wb"}, 20);
    addSpriteSheet(plist("sheet.plist", "<key>texture</key><string>sheet.png</string>"
                                        "<key>frames</key><dict><key>right</key><string>10,0,10,20</string></dict>"));
    // The twin's 40 pixels count as 20 points, so this frame is its right column, green over blue.
    // Scaled by 20 it begins at x 100, where colour from the left column would show.
    Sprite* sprite = put(make<Sprite>(findSpriteFrame("right")), {200, 200});
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 20}));
    sprite->setScale(20);
    expectPixels({{{100, 399}, kGreen}, {{100, 0}, kBlue}});
}

TEST_F(Drawing, NineSliceKeepsItsCapsUntilThereIsNoRoomForThem) {
    const FrameHandle frame = loadPicture(picture("panel.png", {"rwg", "www", "bww"}));
    put(make<Scale9Sprite>(frame), {100, 100})->setContentSize({200, 200});
    // Two caps of 10 do not fit into 10, so each shrinks to 5: red from 295 to 300, green to 305.
    put(make<Scale9Sprite>(frame), {300, 100})->setContentSize({10, 200});
    // The rectangle is the part that stretches, measured from the picture's top left. It lies in
    // the red cell, so red fills the middle, and green is the end of a right cap 26 wide.
    put(make<Scale9Sprite>(frame, Rect{{2, 2}, {2, 2}}), {500, 100})->setContentSize({200, 200});
    put(make<Scale9Sprite>(frame->part({{2, 22}, {2, 2}})), {100, 400})->setContentSize({200, 200});
    expectPixels({{{8, 192}, kRed}, {{192, 192}, kGreen}, {{8, 8}, kBlue}, {{15, 192}, kWhite}, {{8, 15}, kWhite}});
    expectPixels({{{297, 195}, kRed}, {{302, 195}, kGreen}, {{293, 195}, kBlack}});
    expectPixels({{{500, 100}, kRed}, {{595, 100}, kGreen}, {{500, 5}, kBlue}, {{5, 495}, kBlue}, {{195, 305}, kBlue}});
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
    using enum ProgressTimer::Type;
    // Packed beside the ring, where a sector that left the ring's ink would pick it up.
    loadPicture(picture("neighbour.png", {"r"}, 82));
    const FrameHandle ring = loadPicture(picture("ring.png", {"....", ".ww.", ".ww.", "...."}, 40));
    // 62.5 percent is 225 degrees clockwise from the top: 90,70 lies at about 198 degrees and is
    // drawn, 70,90 at about 252 and is not.
    put(make<ProgressTimer>(ring), {100, 100})->setPercentage(62.5f);
    put(make<ProgressTimer>(ring, RadialReversed), {300, 100})->setPercentage(25);
    ProgressTimer* bar = put(make<ProgressTimer>(ring, Bar), {500, 100});
    // The share counts the clear border: 60 percent of 160 is 96, so the bar ends at 420 + 96 =
    // 516, or reversed at 580 - 96 = 484.
    bar->setPercentage(60);
    expectPixels(
        {{{130, 130}, kWhite}, {{90, 70}, kWhite}, {{70, 90}, kBlack}, {{90, 130}, kBlack}, {{45, 30}, kBlack}});
    expectPixels({{{270, 130}, kWhite}, {{270, 70}, kBlack}, {{330, 130}, kBlack}, {{230, 110}, kBlack}});
    expectPixels({{{514, 100}, kWhite}, {{518, 100}, kBlack}});
    bar->setType(BarReversed);
    expectPixels({{{486, 100}, kWhite}, {{482, 100}, kBlack}});

    for (const auto& [given, kept] : {std::pair{250.0f, 100.0f}, {-1, 0}, {NAN, 0}}) {
        bar->setPercentage(given);
        EXPECT_EQ(bar->getPercentage(), kept);
    }
}

TEST_F(Drawing, ClipsNestAndEndAlsoInASmallerWindow) {
    // Half the design size, so clips must be scaled to the window. The two overlap in x 100 to 200
    // and y 100 to 300.
    director().setFrameSize({360, 640});
    Node* outer = put(make<Clipping>(), {100, 100});
    outer->setContentSize({200, 200});
    Node* inner = outer->addChild(make<Clipping>());
    inner->setContentSize({200, 600});
    inner->addChild(block(kRed, {2000, 3000}));
    put(block(kGreen), {500, 500});
    expectPixels({{{101, 101}, kRed},
                  {{199, 299}, kRed},
                  {{99, 150}, kBlack},
                  {{201, 150}, kBlack},
                  {{150, 301}, kBlack},
                  {{500, 500}, kGreen}});
}

TEST_F(Drawing, SmallPicturesShareADrawCallAndWhatCannotBeSeenIsLeftOut) {
    put(block(kGreen), {100, 100});
    put(block(kBlue, winSize()), winSize().centre());
    for (const char* name : {"a.png", "b.png", "c.png"}) put(make<Sprite>(loadPicture(picture(name, {"r"}))), {50, 50});
    put(block(kRed), {-51, 100});
    put(block(kRed), {100, 100})->setOpacity(0);

    const DrawList& list = drawFrame();
    EXPECT_TRUE(list.coversScreen());
    ASSERT_EQ(list.drawCalls(), 2);
    EXPECT_FALSE(list.batches()[0].blended);
    EXPECT_EQ(list.vertices().size(), 4 * 6);
    expectPixels({{{50, 50}, kRed}, {{100, 100}, kBlue}});
}

TEST_F(Drawing, ANewBackgroundDropsOnlyTheLargePicturesThatNothingHolds) {
    const std::string kept = picture("kept.png", {"rgb"}, 300);
    keepPicture(kept, /*visibleWidth=*/320);
    const std::weak_ptr unused = loadPicture(picture("unused.png", {"r"}, 500));
    const std::weak_ptr small = loadPicture(picture("small.png", {"r"}));
    const FrameHandle shown = loadPicture(picture("shown.png", {"r"}, 500));

    loadPicture(picture("background.png", {"b"}, 1000));
    EXPECT_TRUE(unused.expired());
    EXPECT_FALSE(small.expired());
    EXPECT_EQ(loadPicture(shown->name), shown);
    // It shows 320 wide around 360, from 200 to 520.
    put(make<Sprite>(loadPicture(kept)), {360, 640});
    expectPixels({{{195, 640}, kBlack}, {{205, 640}, kRed}, {{360, 640}, kGreen}, {{515, 640}, kBlue}});
}

TEST_F(Drawing, AMissingOrDamagedPictureIsReportedOnce) {
    const std::string damaged = file("damaged.png", "\x89PNG\r\n\x1a\n and no more");
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(make<Sprite>()->initWithFile("absent.png"));
        EXPECT_FALSE(make<Scale9Sprite>(findSpriteFrame(damaged)));
        EXPECT_FALSE(findSpriteFrame(""));
    }
    EXPECT_THAT(loggedErrors, ElementsAre("missing file 'absent.png'", HasSubstr("damaged.png")));
}

} // namespace
} // namespace tunorra::test
