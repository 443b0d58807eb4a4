/*
 * Plays through the store page as a player would: tests open it, tap its offers, let rewards
 * arrive and compare the saved wallet with the numbers in the top bar. claim() joins a double tap
 * to the wait for the reward, so a purchase made through it also checks that the second tap
 * neither pays nor counts again. The scripted ads decide how the next video ends, and
 * trackedButtons() reads back the click codes reported. Tests about restarts play the earlier
 * session in a child process, then read what it saved.
 */
#include "app/MoreLangueCtrl.h"
#include "app/ui/PromptNode.h"
#include "store/ListStoreLayers.h"
#include "store/StoreFixture.h"
#include "store/StoreSections.h"

namespace tunorra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StorePage : public StoreFixture {
protected:
    void openStore() { openPage(page::kStore); }
    // Both sections tag their offers from 1 to 3, so the search has to start at the right section:
    // tag 1 is a video in one and an exchange in the other.
    CSprite* videoOffer(int offer) { return buttonTagged(offer, findFirst<FreeGetDiamondByAd>()); }
    CSprite* exchangeOffer(int offer) { return buttonTagged(offer, findFirst<FreeGetCoinByDiamond>()); }
    void scrollToExchanges() {
        drag({360, 500}, {360, 900});
        wait(1);
    }
    void doubleTap(const Node* button) {
        tap(button);
        tap(button);
    }
    // Keeps the number after the last '|' of each click event, so one ending in "|601" gives 601.
    // Reading empties the record, so a second call reports later clicks alone.
    std::vector<int> trackedButtons() {
        std::vector<int> ids;
        for (const std::string& event : takeScreenEvents()) {
            if (event.starts_with("button_click|")) ids.push_back(std::stoi(event.substr(event.rfind('|') + 1)));
        }
        return ids;
    }
    void claim(const Node* button) {
        doubleTap(button);
        letRewardLand();
    }
};

TEST_F(StorePage, CoinsAreFreeOnceAndThenCostAVideo) {
    openStore();
    claim(find("mGetBtn"));
    expectBalance({.coins = 100});
    EXPECT_EQ(ads.videosShown, 0);
    EXPECT_FALSE(find("mGetBtn")->isVisible());

    ads.nextVideo = ScriptedAds::Video::Cancelled;
    claim(find("mGetAdBtn"));
    expectBalance({.coins = 100});
    ads.nextVideo = ScriptedAds::Video::Watched;
    claim(find("mGetAdBtn"));
    claim(find("mGetAdBtn"));
    // The free 100 plus two watched videos at 100 each. The cancelled video counts as shown, which
    // makes three, but pays nothing.
    expectBalance({.coins = 300});
    EXPECT_EQ(ads.videosShown, 3);
    EXPECT_THAT(trackedButtons(), ElementsAre(600));
}

TEST_F(StorePage, EachVideoOfferPaysUpToItsLimit) {
    openStore();
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    claim(videoOffer(1));
    expectBalance({});
    ads.nextVideo = ScriptedAds::Video::Watched;

    int diamonds = 0;
    for (const auto& [offer, reward, limit] : {std::tuple{1, 2, 1}, {2, 6, 2}, {3, 10, 3}}) {
        for (int watched = 1; watched <= limit; ++watched) {
            claim(videoOffer(offer));
            // The running total grows inside the argument: 2, then 8 and 14, then 24, 34 and 44.
            expectBalance({.diamonds = diamonds += reward});
            EXPECT_THAT(textsOf(findFirst<FreeGetDiamondByAd>()),
                        Contains("(" + std::to_string(watched) + "/" + std::to_string(limit) + ")"));
        }
        tap(videoOffer(offer));
        EXPECT_THAT(textsOf(find(kPromptName)), Contains("No more diamonds today"));
        letRewardLand();
    }
    expectBalance({.diamonds = 44});
    // One cancelled video and 1 + 2 + 3 paid ones; a tap beyond the limit shows none.
    EXPECT_EQ(ads.videosShown, 7);
    // A refused tap is reported too, so the offers give 1 + 1, 2 + 1 and 3 + 1 clicks, and offer 1
    // has one more from its cancelled video.
    EXPECT_THAT(trackedButtons(), ElementsAre(601, 601, 601, 602, 602, 602, 603, 603, 603, 603));
}

TEST_F(StorePage, ExchangesMoveExactlyTheirAmounts) {
    giveDiamonds(23);
    openStore();
    scrollToExchanges();
    doubleTap(exchangeOffer(3));
    // The diamonds go at once, 23 - 10 = 13, while the coins wait for the reward to land. A second
    // charge from the double tap would leave 3.
    expectBalance({.coins = 0, .diamonds = 13});
    letRewardLand();
    claim(exchangeOffer(2));
    claim(exchangeOffer(1));
    expectBalance({.coins = 1210, .diamonds = 9});
    EXPECT_THAT(trackedButtons(), ElementsAre(606, 605, 604));

    tap(exchangeOffer(3));
    EXPECT_THAT(textsOf(find(kPromptName)), Contains("Not enough diamonds"));
    letRewardLand();
    expectBalance({.coins = 1210, .diamonds = 9});
}

// The second run finds both offers used up, so its balance must stay at what the first run earned.
// Day 0 in the save then makes the last visit count as a new day, and both offers pay again.
TEST_F(StorePage, LimitsOutlastARestartAndRefillOnANewDay) {
    const auto claimBoth = [&] {
        openStore();
        claim(videoOffer(1));
        if (find("mGetBtn")->isVisible()) claim(find("mGetBtn"));
    };
    inEarlierRun(claimBoth);
    inEarlierRun([&] {
        claimBoth();
        expectBalance({.coins = 100, .diamonds = 2});
        store().set(saveKey::kDay, 0);
    });
    claimBoth();
    expectBalance({.coins = 200, .diamonds = 4});
}

TEST_F(StorePage, AWatchedVideoIsPaidWhateverIsTappedBeforeThePoll) {
    // Uses up the single video of offer 1, so that tapping it raises a prompt while the video of
    // offer 2 is still unpaid.
    gameData().setFreeGetDianmondByAdCount(1);
    openStore();
    tap(videoOffer(2));
    wait(0.25f);
    tap(videoOffer(1));
    ASSERT_NE(find(kPromptName), nullptr);
    letRewardLand();
    expectBalance({.diamonds = 6});

    tap(videoOffer(3));
    // The page that asked for the video is gone before the reward comes, yet its 10 diamonds must
    // still join the 6.
    tap(page::kSettings);
    ASSERT_EQ(findFirst<ListStoreLayers>(), nullptr);
    EXPECT_EQ(find("mAdsMask"), nullptr) << "the request is still open";
    letRewardLand();
    expectBalance({.diamonds = 16});
}

TEST_F(StorePage, AVideoThatEndsAsTheGameClosesIsPaid) {
    inEarlierRun([&] {
        gameData().setFreeGetCoinCount(0);
        openStore();
        // The run shuts down a few frames after this tap, without waiting for the reward to land.
        tap("mGetAdBtn");
    });
    EXPECT_EQ(wallet(), Wallet{.coins = 100});
}

TEST_F(StorePage, OrnamentsAndCaptionsMakeRoomForAnotherLanguage) {
    const auto layout = [&] {
        std::vector<float> lefts;
        for (Node* node : findAll<Node>(findFirst<ListStoreLayers>())) lefts.push_back(node->convertToWorldSpace({}).x);
        return lefts;
    };
    openStore();
    const auto inEnglish = layout();
    MoreLangueCtrl::getInstance().changeLanguage(language::kRussian);
    const auto switched = layout();
    openStore();
    // The switch has to move something, and the page adjusted in place has to match one built
    // afresh in the new language, node by node.
    EXPECT_NE(switched, inEnglish);
    EXPECT_EQ(switched, layout());
}

} // namespace
} // namespace tunorra::test
