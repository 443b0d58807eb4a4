/*
 * Tests the three dialogs that fill the wallet: coins for diamonds, diamonds for videos, and the
 * reward box. Each fixture opens its dialog over the home scene and taps its buttons, often twice,
 * to show that a payment is made once. The wallet is compared apart from the figures on screen,
 * because the two can change at different moments. Several tests close the dialog or the game
 * early, since what was earned has to survive that.
 */
#include "app/ui/PromptNode.h"
#include "store/BoxLayers.h"
#include "store/GetCoinsByDiamondLayers.h"
#include "store/GetDiamondByAdLayers.h"
#include "store/StoreFixture.h"

namespace tunorra::test {
namespace {

using testing::Contains;

class CoinDialog : public StoreFixture {
protected:
    void open() {
        openHome();
        openDialog("mGoldBg");
    }
    Node* dialog() { return findFirst<GetCoinsByDiamondLayers>(); }
    void exchange(int index) { tap(buttonTagged(index, dialog())); }
};

// The three offers are 1 diamond for 50 coins, 3 for 160 and 10 for 1000. Indices 1, 0, 0 and 2
// thus use up 15 diamonds and give 160 + 50 + 50 + 1000 = 1260 coins.
TEST_F(CoinDialog, EveryTapMovesBothBalancesAtOnce) {
    giveDiamonds(15);
    open();
    exchange(1);
    EXPECT_EQ(wallet(), (Wallet{.coins = 160, .diamonds = 12}));
    // The top bar shows the diamonds at once, while its coins still read 0 and catch up later.
    EXPECT_EQ(walletInTopBar(), (Wallet{.coins = 0, .diamonds = 12}));
    exchange(0);
    exchange(0);
    exchange(2);
    wait(1);
    expectBalance({.coins = 1260, .diamonds = 0});
    EXPECT_THAT(textsOf(dialog()), testing::IsSupersetOf({"1260", "0"}));
}

TEST_F(CoinDialog, ClosedBeforeItsCounterPulsesItStillUpdatesTheTopBar) {
    giveDiamonds(1);
    open();
    exchange(0);
    tap("btn/X4.png");
    ASSERT_EQ(dialog(), nullptr);
    expectBalance({.coins = 50});
}

// Offer 1 costs 3 diamonds and the player has 2. With no videos left today a prompt appears; with
// one left the video dialog takes the place of this one.
TEST_F(CoinDialog, TooFewDiamondsLeadToTheVideosWhileAnyAreLeft) {
    giveDiamonds(2);
    gameData().setDiamondByADCount(0);
    open();
    exchange(1);
    EXPECT_THAT(textsOf(find("promptNode")), Contains("Not enough diamonds"));

    gameData().setDiamondByADCount(1);
    exchange(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_NE(findFirst<GetDiamondByAdLayers>(), nullptr);
    expectBalance({.diamonds = 2});
}

class DiamondDialog : public StoreFixture {
protected:
    void open() {
        openHome();
        openDialog("mDiamondBg");
    }
    void watch() {
        tap("adBtn");
        // Falls into the video already asked for and must not start a second one.
        tap("adBtn");
        letRewardLand();
    }
    std::string videosLeft() { return find<Label>("playAdNumberTxt")->getString(); }
};

TEST_F(DiamondDialog, GivesADiamondForEachOfSixWatchedVideosADay) {
    inEarlierRun([&] {
        open();
        ads.nextVideo = ScriptedAds::Video::Cancelled;
        // A cancelled video uses up none of the six.
        watch();
        EXPECT_EQ(videosLeft(), "6");
        ads.nextVideo = ScriptedAds::Video::Watched;
        for (int watched = 1; watched <= 6; ++watched) {
            watch();
            expectBalance({.diamonds = watched});
            EXPECT_EQ(videosLeft(), std::to_string(6 - watched));
        }
    });
    inEarlierRun([&] {
        open();
        tap("adBtn");
        EXPECT_THAT(textsOf(find(kPromptName)), Contains("No more diamonds today"));
        EXPECT_EQ(ads.videosShown, 0);
        // Makes the saved day differ from the current one, so the next run starts with a fresh
        // allowance: 6 diamonds plus 1 give 7.
        store().set(saveKey::kDay, 0);
    });
    open();
    watch();
    expectBalance({.diamonds = 7});
}

TEST_F(DiamondDialog, ClosedRightAfterAVideoItPaysAndCanAskAgain) {
    open();
    tap("adBtn");
    // Closes the dialog before the reward has landed. The diamond must be paid all the same, and
    // the count must be down to 5 when the dialog is opened again.
    tap("btn/X4.png");
    ASSERT_EQ(findFirst<GetDiamondByAdLayers>(), nullptr);
    letRewardLand();
    expectBalance({.diamonds = 1});

    openDialog("mDiamondBg");
    EXPECT_EQ(videosLeft(), "5");
    watch();
    expectBalance({.diamonds = 2});
}

class RewardBox : public StoreFixture {
protected:
    static constexpr Wallet kSingle{.coins = 60, .diamonds = 5};

    void open(float seconds = 0.7f) {
        openHome()->addChild(make<BoxLayers>(), 999);
        wait(seconds);
    }
    void leaveBy(std::string_view button) {
        // The point is taken once, because the button may be gone by the second tap, which must
        // not pay again.
        const Vec2 point = centreOf(find(button));
        tap(point);
        tap(point);
        letRewardLand();
        EXPECT_EQ(findFirst<BoxLayers>(), nullptr);
    }
};

TEST_F(RewardBox, TakesNoTapBeforeItsPanelIsUp) {
    // At 0.48 seconds the panel does not take touches yet, and the box stays open. After 0.3 more
    // the same button works.
    open(0.48f);
    tap("closeBtn");
    wait(0.3f);
    EXPECT_TRUE(gameData().getIsShowSecondLayer());
    leaveBy("closeBtn");
    expectBalance(kSingle);
    EXPECT_FALSE(gameData().getIsShowSecondLayer());
}

TEST_F(RewardBox, OnlyAWatchedVideoDoublesIt) {
    open();
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    tap("adBtn");
    letRewardLand();
    // The single reward is already in the wallet while the box is open. The watched video adds the
    // same again: 60 and 5 become 120 and 10.
    EXPECT_EQ(wallet(), kSingle);

    ads.nextVideo = ScriptedAds::Video::Watched;
    leaveBy("adBtn");
    expectBalance({.coins = 120, .diamonds = 10});
    EXPECT_EQ(ads.videosShown, 2);
}

TEST_F(RewardBox, PaysWithoutItsChest) {
    replaceAsset("plist/kaixiangdohua.ExportJson", std::nullopt);
    open();
    leaveBy("getBtn");
    expectBalance(kSingle);
    loggedErrors.clear();
}

TEST_F(RewardBox, WhatWasSpentMeanwhileIsNotGivenAgain) {
    open();
    // The 60 coins came with the opening, so 10 are left. Leaving must not add them again or set
    // the balance back to 60.
    giveCoins(-50);
    leaveBy("getBtn");
    expectBalance({.coins = 10, .diamonds = 5});
}

TEST_F(RewardBox, ClosingTheGameOnItForfeitsNothing) {
    // Ended after 0.1 seconds, before the panel is up, so the reward has to be saved right at the
    // opening.
    inEarlierRun([&] { open(0.1f); });
    EXPECT_EQ(wallet(), kSingle);
}

} // namespace
} // namespace tunorra::test
