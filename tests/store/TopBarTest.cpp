/*
 * Tests the top bar's coin and diamond counters and the reward icons that fly to them. The fly-in
 * tests launch 70 coins directly and record the wallet each time the finish callback runs, which
 * shows both the number of callbacks and whether the credit came first. They then let the flight
 * land, cut it short with another scene, or end the process, and expect one payment each time.
 */
#include <unistd.h>

#include "app/NotificationNames.h"
#include "store/GetCoinsByDiamondLayers.h"
#include "store/GetDiamondByAdLayers.h"
#include "store/StoreFixture.h"

namespace tunorra::test {
namespace {

using TopBar = StoreFixture;

TEST_F(TopBar, AShortageOpensItsDialog) {
    openHome();
    postNotification(notice::kGoldCreate);
    EXPECT_NE(findFirst<GetCoinsByDiamondLayers>(), nullptr);
    EXPECT_EQ(findFirst<GetDiamondByAdLayers>(), nullptr);
    postNotification(notice::kDiamondCreate);
    EXPECT_NE(findFirst<GetDiamondByAdLayers>(), nullptr);
}

TEST_F(TopBar, ALongBalanceStaysBetweenTheIconAndThePlus) {
    giveCoins(1234567);
    openHome();
    Node* item = find("mGoldBg");
    const Node* number = findFirst<Label>(item);
    const Node* plus = find("homeScene/topBarLayer/addIcon.png", item);
    // The label's position is taken as its middle, so half its width is subtracted for the left
    // edge here and added for the right edge below.
    EXPECT_GE(number->getPositionX() - number->width() / 2, find("btnIcon/coinSamll.png", item)->width() / 2);
    EXPECT_LE(number->getPositionX() + number->width() / 2, plus->getPositionX() - plus->width());
}

class FlyIn : public StoreFixture {
protected:
    void launchCoins() {
        CollectRewordLayers::launch(COLLECT_REWARD_TYPE::Coins, 70, {360, 640},
                                    [this] { finished.push_back(wallet()); });
    }

    std::vector<Wallet> finished;
};

TEST_F(FlyIn, BlocksTouchesAndCreditsOnceOnReachingTheCoinIcon) {
    openHome();
    launchCoins();
    const auto icons = findAll<Sprite>(findFirst<CollectRewordLayers>());
    // Held weakly, so that the test does not keep the icon alive after its layer goes.
    const Weak<Sprite> lastIcon = icons.back();
    // The flying layer covers the counter, so this tap must not open the coin dialog.
    tap("mGoldBg");
    EXPECT_EQ(findFirst<GetCoinsByDiamondLayers>(), nullptr);
    wait(1.1f);
    expectBalance({});

    // Stops on the frame in which the callback is first seen, while the last icon is still where
    // it landed; a tenth of a second later the layer is gone.
    ASSERT_TRUE(waitUntil([&] { return !finished.empty(); }, 0.5f));
    const Vec2 miss = centreOf(lastIcon.get()) - centreOf(find("btnIcon/coinSamll.png", find("mGoldBg")));
    EXPECT_LT(std::hypot(miss.x, miss.y), 1);
    wait(0.1f);
    EXPECT_EQ(findFirst<CollectRewordLayers>(), nullptr);
    EXPECT_THAT(finished, testing::ElementsAre(Wallet{.coins = 70}));
    expectBalance({.coins = 70});
}

TEST_F(FlyIn, CutShortByAnotherSceneItStillCreditsOnce) {
    openHome();
    launchCoins();
    wait(0.5f);
    showEmptyScene();
    letRewardLand();
    EXPECT_EQ(wallet(), Wallet{.coins = 70});
    // The credit does not depend on the callback, which is dropped when the scene goes.
    EXPECT_THAT(finished, testing::IsEmpty());
}

// The three runs share one save: the first lands, the second is shut down in mid-flight, the third
// leaves without any shutdown. A lost or repeated payment would move the total away from 210.
TEST_F(FlyIn, IsSavedOnceWhetherItLandsOrTheGameIsClosedOrKilled) {
    const auto flyFor = [&](float seconds) {
        openHome();
        launchCoins();
        wait(seconds);
    };
    inEarlierRun([&] { flyFor(2); });
    inEarlierRun([&] { flyFor(0.5f); });
    inEarlierRun([&] {
        flyFor(0.5f);
        // The reward must already be in the store here, since _exit skips the director's shutdown
        // that ends the other runs.
        store().flush();
        _exit(EXIT_SUCCESS);
    });
    EXPECT_EQ(wallet(), Wallet{.coins = 3 * 70});
}

} // namespace
} // namespace tunorra::test
