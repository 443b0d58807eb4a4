/*
 * Tests the hidden developer panel, which changes the wallet, stars, switches, channel and
 * language of the running game. The fixture installs its own catalogue, opens the home scene and
 * reaches the panel by tapping the star quickly. Most tests then press a button by name and
 * compare the text the panel reports, or look at what the game does afterwards. Runs wrapped in
 * inEarlierRun separate what is saved from what lasts until the restart.
 */
#include <set>

#include "app/MoreLangueCtrl.h"
#include "home/ListMusicSelectItem.h"
#include "store/SpecialCodeLayer.h"
#include "store/StoreFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;
using Row = ListMusicSelectItem;

class DeveloperPanel : public StoreFixture {
protected:
    // The catalogue is installed in the constructor, so it is in place before a test opens the
    // home scene.
    DeveloperPanel() {
        auto rows = plainCatalogue(2);
        rows[2].tiles = kTiles;
        rows.push_back({.id = kPricedSong, .unlock = UnLockType::Coins, .price = 100});
        // More than a screen of songs, free, in coins and in diamonds by turns.
        for (int song = 1; song <= 12; ++song) {
            // Ids run from 2001 to 2012, and song % 3 gives each of the three unlock types four
            // times.
            rows.push_back({.id = kPricedSong + song, .unlock = UnLockType{song % 3}, .price = 10});
        }
        installCatalogue(*this, rows);
    }

    // The pause follows each tap, the last one included, so it also separates this series from the
    // next.
    void tapStar(int times, float pause) {
        for (int i = 0; i < times; ++i) {
            tap(find("homeScene/starSmall.png", find("mStarBg")));
            wait(pause);
        }
    }
    // A failed assertion here ends just this helper, not the test that called it.
    void open() {
        openHome();
        tapStar(8, 0.1f);
        ASSERT_NE(panel(), nullptr);
    }
    Node* panel() { return findFirst<SpecialCodeLayer>(); }
    // Over the screen that is open, which the panel then covers.
    void pressOnce(std::string_view button) {
        tapStar(8, 0.1f);
        press(button);
        tap(find("closeBtn", panel()));
    }
    // Gives what the panel then reports.
    std::string press(std::string_view button) {
        // The button is looked up inside the panel, since the screen below stays in the tree. The
        // wait lets the press take effect and keeps the next one from being dropped as a double
        // tap.
        tap(find(button, panel()));
        wait(0.25f);
        return textsOf(find("info", panel())).at(0);
    }

    static constexpr int kPricedSong = 2000;
    static constexpr int kTiles = 40;
};

TEST_F(DeveloperPanel, OpensOnTheEighthQuickTapOnly) {
    openHome();
    // A pause of 0.6 seconds is too slow, so even 12 taps open nothing. At 0.4 the count goes on,
    // but it starts anew with the first quick tap: seven are not enough and the eighth opens the
    // panel.
    tapStar(12, 0.6f);
    tapStar(7, 0.4f);
    ASSERT_EQ(panel(), nullptr);
    tapStar(1, 0);
    ASSERT_NE(panel(), nullptr);
    tap(find("closeBtn", panel()));
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(DeveloperPanel, ChangesTheWalletAndTheStars) {
    giveCoins(300);
    open();
    // Followed at once by a second tap from press. Only one adds its 1000, so 300 becomes 1300 and
    // not 2300.
    tap("addGlodBtn");
    EXPECT_EQ(press("addGlodBtn"), "glod:: 1300") << "a double tap counts once";
    EXPECT_EQ(press("addDiamondBtn"), "diamond:: 10");
    expectBalance({.coins = 1300, .diamonds = 10});
    EXPECT_EQ(press("deleteGlodBtn"), "glod:: 300");
    // Taking 1000 from 300 stops at 0 instead of going negative.
    EXPECT_EQ(press("deleteGlodBtn"), "glod:: 0");
    EXPECT_EQ(press("deleteDiamondBtn"), "diamond:: 0");
    expectBalance({});

    EXPECT_EQ(press("addStarBtn"), "scene::1_3");
    EXPECT_EQ(press("addStarBtn"), "scene::1_6");
    EXPECT_EQ(press("deleteStrBtn"), "scene::1_3");
    EXPECT_THAT(textsOf(find("mStarBg")), ElementsAre("3"));
    for (int section = 2; section <= 7; ++section) {
        EXPECT_EQ(press("changeStrBtn"), "scene::" + std::to_string(section) + "_0");
    }
    // After section 7 comes section 1 again, with the 3 stars it was left with.
    EXPECT_EQ(press("changeStrBtn"), "scene::1_3");
}

TEST_F(DeveloperPanel, ReportsEachSwitchAndSavesOnlySome) {
    inEarlierRun([&] {
        open();
        // The order matters, as each report builds on the presses before it. The seven list
        // presses, for example, run through all six states and end on the first one again.
        const std::pair<std::string_view, std::string_view> steps[] = {
            {"openSelfMoveBtn", "open:: true"},
            {"closeSelfMoveBtn", "open:: false"},
            {"openVipBtn", "openVipBtn:: true"},
            {"openDebugBtn", "openDebugBtn:: true"},
            {"openADErrorBtn", "openADErrorBtn:: true"},
            {"deleteAdVlueBtn", "MaxAddVlue::  -0.500000"},
            {"addAdVlueBtn", "MaxAddVlue::  0.000000"},
            {"upAbTestBtn", "show channerl:: defaultnew"},
            {"upAbTestBtn", "show channerl:: testers"},
            {"downAbTestBtn", "show channerl:: defaultnew"},
            {"changeIpListBtn", "musiclist_ip"},
            {"changeIpListBtn", "musiclist_es"},
            {"changeIpListBtn", "musiclist_pt"},
            {"changeIpListBtn", "musiclist_ru"},
            {"changeIpListBtn", "musiclist"},
            {"changeIpListBtn", "no start"},
            {"changeIpListBtn", "musiclist_ip"},
        };
        for (const auto& [button, report] : steps) EXPECT_EQ(press(button), report);
        EXPECT_FALSE(gameData().getIsSelfPlay());
        tap("openADDebugBtn");
        EXPECT_EQ(javaSide.callsTo("openAdDebug").size(), 1);
        EXPECT_EQ(panel(), nullptr);
    });
    // From here on a new run is under way. The debug switch is the one that was saved; VIP, the
    // channel and the list are back at their starting values, and VIP has left no unlock behind
    // for the priced song.
    EXPECT_FALSE(gameData().getIsOpenVip());
    EXPECT_EQ(song(kPricedSong).getSaveLockType(), 0);
    EXPECT_TRUE(gameData().getIsOpenDebug());
    EXPECT_EQ(gameData().getLocalChannelName(), "default");
    EXPECT_EQ(gameData().getRecordIpListIndex(), 0);
}

TEST_F(DeveloperPanel, VipLeavesEveryRowOfTheListShowingWhatItsSongNowCosts) {
    // Collects the rows afresh on each call, because scrolling changes which rows are shown and
    // which songs they carry.
    const auto songRows = [this] {
        std::vector<ListMusicSelectItem*> shown;
        std::ranges::copy_if(findAll<ListMusicSelectItem>(), std::back_inserter(shown), [](const auto* row) {
            return row->isShown() && row->getItemType() == LIST_ITEM_TYPE::Song;
        });
        return shown;
    };
    const auto expectRealLockStates = [&](std::string_view when) {
        const auto rows = songRows();
        // Without a minimum the loop could pass by checking nothing.
        ASSERT_GE(rows.size(), 4) << when;
        for (ListMusicSelectItem* row : rows) {
            const MusicRecordTemplate& song = *row->getRecord();
            SCOPED_TRACE(testing::Message() << when << ", song " << song.getID());
            // A locked song of type Free has the lock but no price, and its play button keeps the
            // free tag.
            const bool priced = song.isLocked() && song.getUnLockType() != UnLockType::Free;
            EXPECT_EQ(find("homeScene/suo.png", row)->isShown(), song.isLocked());
            EXPECT_EQ(find(Row::kPriceButton, row)->isShown(), priced);
            EXPECT_EQ(find(Row::kPlayButton, row)->getTag(), priced ? Row::kVideo : Row::kFree);
        }
    };
    // Enough to buy songs at these prices, so a purchase made by mistake would show in the final
    // balance.
    giveCoins(1000);
    giveDiamonds(100);
    openHome();
    pressOnce("openVipBtn");
    expectRealLockStates("on");
    pressOnce("openVipBtn");
    expectRealLockStates("off");

    // Remembers the songs shown before the drag. The last check is meaningful only if the
    // scrolling has brought up others.
    std::set<int> before;
    for (const auto* row : songRows()) before.insert(row->getRecord()->getID());
    const Vec2 list = centreOf(find("mListLayers"));
    drag(list - Vec2{0, 300}, list + Vec2{0, 300});
    wait(2);
    EXPECT_TRUE(
        std::ranges::any_of(songRows(), [&](const auto* row) { return !before.contains(row->getRecord()->getID()); }));
    expectRealLockStates("off, after scrolling");
    EXPECT_EQ(wallet(), (Wallet{1000, 100}));
}

TEST_F(DeveloperPanel, WithoutChannelsItKeepsTheSavedOne) {
    // An empty channel list leaves the buttons nothing to step through, so both must keep the
    // saved name.
    replaceAsset("excleFile/channellist.csv", "");
    gameData().setLocalChannelName("testers");
    open();
    press("upAbTestBtn");
    press("downAbTestBtn");
    EXPECT_EQ(gameData().getLocalChannelName(), "testers");
}

TEST_F(DeveloperPanel, SelfPlayCarriesASongThrough) {
    // The map has kTiles tiles, the same number the fixture writes into a catalogue row.
    installBeatmap(*this, kFirstSongId, repeated("c[L],", kTiles));
    open();
    press("openSelfMoveBtn");
    ScriptedPlayer{*this}.start(kFirstSongId);
    // The game plays the song without any taps; the field disappears when it is over, for which
    // 120 seconds are allowed.
    ASSERT_TRUE(waitUntil([] { return !ScriptedPlayer::field(); }, 120));
    EXPECT_GE(song(kFirstSongId).getCurStarCount(), 3);
}

TEST_F(DeveloperPanel, ItsLanguageButtonFloatsOverAUsableScreen) {
    open();
    tap("changeLanguageBtn");
    tap("btnLanguage");
    const int last = MoreLangueCtrl::getInstance().getShowNameList().back().type;
    // One tap on the floating button moves from the starting language to the last one in the list.
    EXPECT_EQ(MoreLangueCtrl::getInstance().getCurLanguageType(), last);
    EXPECT_THAT(textsOf(panel()), ElementsAre(MoreLangueCtrl::toString(last)));

    // The button follows the finger to the right, but its height ends at 880 although the finger
    // stops at 1170. The coin dialog must still open afterwards.
    drag({10, 1270}, {700, 1170});
    const Vec2 position = find("btnLanguage")->getPosition();
    EXPECT_THAT(position.x, testing::AllOf(testing::Gt(600), testing::Lt(720)));
    EXPECT_NEAR(position.y, 880, 0.1f);
    tap("mGoldBg");
    EXPECT_NE(find("mGetCoinsByDiamondLayers"), nullptr);
}

} // namespace
} // namespace tunorra::test
