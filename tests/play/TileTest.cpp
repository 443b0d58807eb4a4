/*
 * Checks tiles under exact touches: which points hit, what a tap earns at which height, how a long
 * tile's bar follows a held finger, and which effects come and go. Tests bring a row to a height
 * in one frame and then send touches straight to the input; press takes them in the tile's own
 * coordinates, with x from its middle and y from its bottom. The pieces of a long tile are checked
 * apart, as plain numbers without a game.
 */
#include "engine/effects/Armature.h"
#include "engine/effects/ParticleSystem.h"
#include "play/LongTileLayout.h"
#include "play/Play.h"

namespace tunorra::test {
namespace {

using Tiles = Play;

TEST_F(Tiles, ATapIsJudgedAndScoredBeforeTheNextFrame) {
    struct Case {
        float bottom;
        int points;
        std::string combo; // empty for a Great
    };
    // A tile of one unit earns 3 and raises the combo while the line crosses it, that is, with its
    // bottom between kLine - 320 and kLine. One point outside either end it earns 2 and the combo
    // is lost, so the fifth tap shows X1 again. The last two tiles, a K and an M, earn 1 each. The
    // score runs 3, 6, 8, 10, 13, 14, 15.
    const Case cases[] = {
        {kLine - 1, 3, "X1"}, {kLine - kUnit + 1, 3, "X2"}, {kLine + 1, 2, ""},   {kLine - kUnit - 1, 2, ""},
        {kLine - 1, 3, "X1"}, {kLine + 1, 1, ""},           {kLine - 1, 1, "X1"},
    };
    start("O[J]," + repeated("c[L],O[K],", 5) + "c[K],O[K],c[M]");
    for (int index = 0, total = 0; const Case& tap : cases) {
        SCOPED_TRACE(index);
        bring(index, tap.bottom);
        press(1, tile(index++), {0, 100});
        EXPECT_EQ(score(), total += tap.points);
        wait(2 * kFrame);
        EXPECT_EQ(shows("mArmatureGreat"), tap.combo.empty());
        EXPECT_EQ(shows("combo") ? find<BitmapLabel>("combo")->getString() : "", tap.combo);
    }
}

TEST_F(Tiles, TakeTouchesWithinTheirMarginOnceTheSongRuns) {
    open("O[K]," + repeated("c[L],O[K],", 6));
    press(1, tile(0), {0, 100});
    EXPECT_FALSE(tile(0)->getIsPlayed());
    player.begin();

    // These points enclose the margin. Sideways it reaches 54 points past the half width of 90 but
    // not 72; below the tile 89 points still hit, and above it 91 no longer do.
    const std::pair<Vec2, bool> cases[] = {
        {{90 + 54, 100}, true}, {{-90 - 72, 100}, false}, {{0, -89}, true}, {{0, kUnit + 91}, false}};
    for (int index = 0; const auto& [point, hits] : cases) {
        press(1, tile(index), point);
        EXPECT_EQ(tile(index++)->getIsPlayed(), hits) << point.x << ", " << point.y;
    }
}

TEST_F(Tiles, AMarginNeverStealsATapThatLiesInsideAnotherTile) {
    // With this seed the first three tiles stand in neighbouring columns.
    start("O[K]," + singles(8));
    // 80 points sideways and 10 up is inside the tile itself, but also only 10 points beyond the
    // side and the top of the tile before it, well within that one's margin. Going by margins
    // alone, the earlier tile could take the tap.
    const auto cornerTowards = [](int from, int to) {
        EXPECT_EQ(std::abs(tile(to)->getColIndex() - tile(from)->getColIndex()), 1);
        return Vec2{tile(to)->getColIndex() > tile(from)->getColIndex() ? 80.0f : -80.0f, 10};
    };
    press(1, tile(1), cornerTowards(1, 0));
    EXPECT_FALSE(tile(0)->getIsPlayed());
    EXPECT_TRUE(tile(1)->getIsPlayed());

    // The first finger is still down on its tile.
    press(2, tile(2), cornerTowards(2, 1));
    EXPECT_TRUE(tile(2)->getIsPlayed());
}

TEST_F(Tiles, TwoFingersPlayAPairInOneFrame) {
    start("a[L]," + singles(6));
    const auto& pair = row(0)->getTiles();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(std::abs(pair[0]->getColIndex() - pair[1]->getColIndex()), 2);
    bring(0, kLine - 50);
    for (const ShowNode* half : pair)
        input().touchBegan(half->getColIndex(), {90 + 180.0f * half->getColIndex(), kLine});
    EXPECT_EQ(score(), 6);
}

class Hold : public Play {
public:
    // A tile of four units, held from 100 points up for a quarter of a second.
    void SetUp() override {
        start("c[J],O[J]," + singles(6));
        bring(0, kLine - 100);
        input().touchBegan(1, finger());
        // A frame of no length lets the hold begin before time passes. The quarter second then
        // adds 320 points to the 100 below the finger, so 420 of 1280 are used up and 860, or 0.67
        // seconds, are left.
        step(0);
        wait(0.25f);
    }
    Vec2 finger() const { return {ScriptedPlayer::aimAt(*tile(0)).x, kLine}; }
    const Node* bar() const { return find("pBar", tile(0)); }
    bool hasEndLook() const { return bar()->height() == 4 * kUnit && bar()->getOpacity() == 50 && !find("pBarTop"); }
};

TEST_F(Hold, TheBarStaysUnderTheFingerUntilTheTileIsUsedUp) {
    EXPECT_NEAR(bar()->convertToWorldSpace({0, bar()->height()}).y, kLine, 0.1);
    EXPECT_TRUE(shows("mLineShowAtcBg"));
    wait(0.7f);
    EXPECT_TRUE(hasEndLook());
    EXPECT_FALSE(shows("mLineShowAtcBg"));
    EXPECT_EQ(score(), 1);
}

TEST_F(Hold, TheBarKeepsToTheSongWhenTheDeviceFallsBehindOrStops) {
    sound.pace = 0.8;
    wait(0.15f);
    sound.pace = 0;
    step(3);
    sound.pace = 1;
    step();
    // A bar that grew by frame time would gain 3840 points in the three seconds, three times the
    // length of the tile.
    EXPECT_NEAR(bar()->convertToWorldSpace({0, bar()->height()}).y, kLine, 0.5);
    EXPECT_TRUE(shows("pBarTop"));
}

TEST_F(Hold, LiftingEndsItAtOnce) {
    input().touchEnded(1, finger());
    EXPECT_TRUE(hasEndLook());
}

TEST_F(Hold, SlidingOffFreezesIt) {
    const float reach = bar()->height();
    input().touchMoved(1, finger() + Vec2{160, 0});
    wait(0.25f);
    input().touchEnded(1, finger());
    EXPECT_EQ(bar()->height(), reach);
    EXPECT_TRUE(shows("pBarTop"));
}

// What a death does to every row on the screen, to a long tile whose hold has been completed.
TEST_F(Play, ADeathHidesAllFourCornersOfACompletedHoldsFrameButNotItsOutline) {
    start("c[J],O[J]," + singles(6), {.startType = 1});
    bring(0, kLine - 100);
    input().touchBegan(1, {ScriptedPlayer::aimAt(*tile(0)).x, kLine});
    step(0);
    // From 100 points up the hold takes 1180 / 1280 = 0.92 seconds, and the top piece goes when it
    // is complete.
    ASSERT_TRUE(waitUntil([this] { return !find("pBarTop", tile(0)); }, 1.5f));
    const std::string corners[] = {"cornerTL", "cornerTR", "cornerBL", "cornerBR"};
    for (const auto& corner : corners) {
        ASSERT_NE(find(corner, tile(0)), nullptr) << corner;
        EXPECT_TRUE(find(corner, tile(0))->isVisible()) << corner;
    }

    row(0)->closeNodeTx();
    for (const auto& corner : corners) EXPECT_FALSE(find(corner, tile(0))->isVisible()) << corner;
    EXPECT_TRUE(find("pBar", tile(0))->isVisible());
}

TEST(LongTileLayout, ItsPiecesReachTheTopWithoutAGap) {
    using enum LongTilePiece::Kind;
    // After its kind, each piece gives where it begins and how tall it is, in units. The two add
    // up to the next beginning and finally to the length: for 1.75, 1 + 0.25 = 1.25 and 1.25 + 0.5
    // = 1.75.
    const std::pair<float, std::vector<LongTilePiece>> cases[] = {
        {1.25f, {}},
        {1.5f, {{Cap, 1, 0.5f, 2}}},
        {1.75f, {{Filler, 1, 0.25f, 1}, {Cap, 1.25f, 0.5f, 2}}},
        {2.25f, {{Tip, 1, 1.25f, 1}}},
        {3.5f, {{Body, 1, 1, 1}, {Tail, 2, 1, 2}, {Cap, 3, 0.5f, 3}}},
        {4, {{Body, 1, 1, 1}, {Body, 2, 1, 2}, {Tip, 3, 1, 3}}},
    };
    for (const auto& [length, pieces] : cases) EXPECT_EQ(layOutLongTile(length), pieces) << length;
}

TEST_F(Tiles, AMissingBodyPictureDoesNotMakeASpriteForEveryPoint) {
    for (const auto* name : {"gameScene/R1_wf1_pic_1_2.png", "gameScene/R1_wf1_pic_1_2@2x.png"}) replaceAsset(name, {});
    open("c[J]," + singles(6));
    EXPECT_LT(findAll<Sprite>(tile(0)).size(), 10u);
}

TEST_F(Tiles, SpecialModeShowsTheTapAnimationAndLeavesNoEffectsBehind) {
    start(singles(40), {.tiles = 40, .startType = 1});
    ASSERT_TRUE(player.playUntil([] { return tile(0)->getIsPlayed(); }));
    const Armature* animation = findFirst<Armature>(tile(0));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getAnimationName(), "wanfa_dj_3");
    EXPECT_NE(find("plist"), nullptr);

    ASSERT_TRUE(player.playUntil([] { return field()->getState() == State::SongOver; }));
    // The effects of the 40 taps have to be gone by now.
    EXPECT_EQ(findAll<ParticleSystem>().size(), 2u) << "the stage's and the line's";
    EXPECT_FLOAT_EQ(find("BgP3")->getScaleX(), 1) << "where a pulse ends";
}

} // namespace
} // namespace tunorra::test
