/*
 * Checks the player's saved progress and the state that lives for one run. Saved values go through
 * the store, where some have their own encoding, and are read again when a PlayerState or GameData
 * is built. Daily counters depend on the day handed to resetTime, so tests can step between days
 * without touching the clock. The run-state tests cover list positions, the preview mark,
 * vibration, tile columns and the parsing of network text.
 */
#include <climits>

#include "data/Codecs.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using SavedState = Harness;
using RunState = Harness;

// The setters do not all work alike: the play count adds its argument, so 2 and 9 make 11, while
// the diamond count is replaced by 5. The offer setter takes an offer's number and adds one to
// that offer, and the unknown offers 4 and -1 must leave the other three alone.
void spendTheDay(PlayerState& state) {
    state.setCurDayPlaySongCount(2);
    state.setCurDayPlaySongCount(9);
    state.setRewordShowCount(12);
    state.setFullShowCount(13);
    state.setAdiShowCount(14);
    state.setAdvShowCount(15);
    state.setCurDayOpenCount(16);
    state.setCurDayOpenRecomondCount(17);
    state.setFreeGetCoinCount(-1);
    state.setDiamondByADCount(5);
    for (const int offer : {1, 2, 2, 3, 3, 3, 4, -1}) state.setFreeGetDianmondByAdCount(offer);
}

std::vector<int> dailyCounters(const PlayerState& state) {
    return {state.getCurDayPlaySongCount(),
            state.getRewordShowCount(),
            state.getFullShowCount(),
            state.getAdiShowCount(),
            state.getAdvShowCount(),
            state.getCurDayOpenCount(),
            state.getCurDayOpenRecomondCount(),
            state.getFreeGetCoinCount(),
            state.getDiamondByADCount(),
            state.getFreeGetDianmondByAdCount(1),
            state.getFreeGetDianmondByAdCount(2),
            state.getFreeGetDianmondByAdCount(3)};
}

const std::vector kSpentDay = {11, 12, 13, 14, 15, 16, 17, 0, 5, 1, 2, 3};
// Two counters start above zero because they hold what is left for the day instead of what has
// been used.
const std::vector kFreshDay = {0, 0, 0, 0, 0, 0, 0, 1, 6, 0, 0, 0};

TEST_F(SavedState, ANewPlayerHasEverythingAhead) {
    const GameData& data = gameData();
    EXPECT_TRUE(data.getIsFirstOpenGame() && data.getIsFirstGame() && data.getIsHavedOpenNewGuideLayer() &&
                data.getFirstOpenGame() && data.getIsNewGrideGame());
    EXPECT_EQ(data.getGlodNum() + data.getDiamondNum(), 0);
    EXPECT_EQ(data.getRecordIpListIndex(), -1);
    EXPECT_EQ(dailyCounters(data), kFreshDay);
    // Characters 8 and 9 of the time text are the day of the month, which a first start must
    // already have saved.
    EXPECT_EQ(store().get("key_save_game_CurDay", 0), std::stoi(data.getAppTipsTime().substr(8, 2)));
}

TEST_F(SavedState, SurvivesARestartInItsStoredForms) {
    inEarlierRun([] {
        GameData& data = gameData();
        data.setGlodNum(1250);
        data.setDiamondNum(7);
        data.setIsFirstGame(false);
        data.setRemmondIndex(4);
        data.setADLvOneDayAll(0.1);
        data.setLocalChannelName("testers");
        data.setIsVoiceEnable(false);
    });
    // Balances are stored as Base64 of their decimal digits, so 1250 becomes MTI1MA== and 7
    // becomes Nw==.
    EXPECT_EQ(store().getString("key_goldNums") + store().getString("key_Diamonds"), "MTI1MA==Nw==");
    EXPECT_FALSE(store().get("key_save_game_FirstGame", true));

    const GameData& data = gameData();
    EXPECT_EQ(std::tuple(data.getGlodNum(), data.getDiamondNum(), data.getRemmondIndex()), std::tuple(1250, 7, 4));
    EXPECT_FALSE(data.getIsFirstGame());
    EXPECT_EQ(data.getADLvOneDayAll(), 0.1);
    EXPECT_EQ(data.getLocalChannelName(), "testers");
    // The voice switch lasts for one run and is on again after a restart.
    EXPECT_TRUE(data.getIsVoiceEnable());
}

TEST_F(SavedState, BalancesStayBetweenZeroAndTheLargestInt) {
    // Reading takes the leading digits, raises negatives to zero and holds numbers too large for
    // an int at INT_MAX.
    const std::pair<const char*, int> stored[] = {{"12abc", 12}, {"-4", 0}, {"99999999999", INT_MAX}, {"300", 300}};
    for (const auto& [digits, coins] : stored) {
        store().set("key_goldNums", vandSaveData(digits));
        EXPECT_EQ(PlayerState().getGlodNum(), coins);
    }
    // The setter adds its argument to the balance. One more than INT_MAX must not overflow, and
    // INT_MAX plus INT_MIN is -1, which is raised to zero.
    const std::pair<int, int> steps[] = {{-500, 0}, {INT_MAX, INT_MAX}, {1, INT_MAX}, {INT_MIN, 0}};
    for (const auto& [delta, coins] : steps) {
        gameData().setGlodNum(delta);
        EXPECT_EQ(gameData().getGlodNum(), coins);
    }
}

TEST_F(SavedState, OnlyAnotherDayOfTheMonthRefillsTheCounters) {
    const auto startOn = [](int day) {
        PlayerState state;
        state.resetTime(day);
        return state;
    };
    PlayerState state = startOn(5);
    spendTheDay(state);
    state.setADLvOneDayOO1(0.004);

    // These three checks depend on their order. The first must not refill anything, the second
    // refills and saves, and the third builds a state without naming a day to show that the refill
    // was stored.
    EXPECT_EQ(dailyCounters(startOn(5)), kSpentDay);
    EXPECT_EQ(dailyCounters(startOn(6)), kFreshDay);
    EXPECT_EQ(dailyCounters(PlayerState()), kFreshDay);
    // The advertising revenue total is not among the values a new day resets.
    EXPECT_EQ(PlayerState().getADLvOneDayOO1(), 0.004);
}

TEST_F(RunState, EachListRemembersItsLastPosition) {
    gameData().setHomeListPos(LIST_MUSIC_TYPE::Pop, 10);
    gameData().setHomeListPos(LIST_MUSIC_TYPE::Pop, -40);
    EXPECT_EQ(gameData().getHomeListPos(LIST_MUSIC_TYPE::Pop), -40);
    // A list whose position was not set reports 99999, which callers can tell from a real offset.
    EXPECT_EQ(gameData().getHomeListPos(LIST_MUSIC_TYPE::Edm), 99999);
}

TEST_F(RunState, EndingThePreviewClearsItsPlayingMark) {
    installCatalogue(*this, plainCatalogue(1));
    auto* song = MusicDataCtrl::getInstance().getRecord(kFirstSongId);
    song->setCurIsPlaying(true);
    gameData().setCurIsPlayRecord(song);
    // The mark has to be cleared on the old record before the pointer to it is dropped, since
    // nothing else here would reach that record.
    gameData().setCurIsPlayRecord(nullptr);
    EXPECT_FALSE(song->getCurIsPlaying());
    EXPECT_EQ(gameData().getCurIsPlayRecord(), nullptr);
}

TEST_F(RunState, VibrationObeysItsSwitch) {
    gameData().playShake(10);
    gameData().setIsShakeEnable(false);
    gameData().playShake(20);
    // The first call alone arrives in Java, because the second comes after the switch is turned
    // off.
    EXPECT_EQ(javaSide.calls.size(), 1);
}

TEST_F(RunState, TilesMoveOneColumnPairsTwoAndTransitionsToTheMiddle) {
    GameData& data = gameData();
    std::set<int> singleSteps;
    int previous = 0;
    const auto nextStep = [&](bool second, bool transition) {
        data.setIsTrantionNode(transition);
        const int column = data.getNodePosX(second);
        data.setNodePosX(column);
        // The distance is taken round the four columns, and adding 4 keeps it from going negative:
        // from column 3 to column 0 is -3 + 4 = 1. The exchange also stores the new column as the
        // start of the next step.
        return (column - std::exchange(previous, column) + 4) % 4;
    };
    // Fifty rows give both random directions ample chance to turn up, so the set can be compared
    // exactly at the end.
    for (int row = 0; row < 50; ++row) {
        singleSteps.insert(nextStep(false, false));
        EXPECT_EQ(nextStep(true, false), 2);
        // This is worked out before the step because nextStep overwrites previous. From an even
        // column the tile goes to 1 and from an odd one to 2, so it lands on a middle column next
        // to where it was.
        const int middle = previous % 2 == 0 ? 1 : 2;
        nextStep(false, true);
        EXPECT_EQ(previous, middle);
    }
    EXPECT_EQ(singleSteps, (std::set{1, 3}));
}

TEST_F(RunState, TheNetworkTextPairsItsQuotedStrings) {
    // Text outside quotes is ignored, and quoted strings are paired in the order they appear. An
    // empty string still counts, which keeps city and country in step, while a string without a
    // partner or a closing quote is dropped.
    const std::pair<const char*, std::vector<CountoryCodeKey>> cases[] = {
        {R"({"city":"", "country": "BR"})", {{"city", ""}, {"country", "BR"}}},
        {R"("a" 12 "b" "alone")", {{"a", "b"}}},
        {R"("a":"never closed)", {}},
        {"", {}},
    };
    for (const auto& [text, pairs] : cases) EXPECT_EQ(GameData::splitStr(text), pairs) << text;
}

} // namespace
} // namespace tunorra::test
