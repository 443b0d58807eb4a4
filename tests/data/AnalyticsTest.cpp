/*
 * Checks what reaches the analytics services when events are tracked and advertising revenue is
 * booked. Calls into Java are recorded by the harness instead of being carried out; sentTo turns
 * the recorded arguments into text, and book isolates the calls of one impression. Revenue builds
 * up in GameData from one book call to the next within a test, so the order of those calls
 * matters.
 */
#include "data/GameData.h"
#include "data/TaiChiCtrl.h"
#include "platform/JavaClasses.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct Analytics : Harness {
    // Thresholds run from dearest to cheapest, and a tier is the position, counted from one, of
    // the first threshold reached. For BR, 2.5 misses 5.0 but reaches 2, which is tier 2. Whole
    // and fractional numbers are mixed to show that both are read.
    Analytics() { replaceAsset("localFile/Taichi.json", R"({"BR": [5.0, 2, 1.0]})"); }

    // The arguments of each call to that service so far, joined by bars.
    std::vector<std::string> sentTo(std::string_view service) const {
        // An argument that was passed as null is recorded as monostate and becomes empty text, so
        // it still shows up between the bars.
        const auto toText = []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::string();
            else
                return fmt::to_string(value);
        };
        std::vector<std::string> lines;
        for (const auto& call : javaSide.calls) {
            std::vector<std::string> texts;
            for (const auto& argument : call.arguments) texts.push_back(std::visit(toText, argument));
            if (call.className == service) lines.push_back(fmt::to_string(fmt::join(texts, "|")));
        }
        return lines;
    }

    // The revenue events that one impression sends to ThinkingData.
    std::vector<std::string> book(double revenue, const std::string& country = "XX") {
        // Earlier calls are dropped, so a later sentTo for another service also sees this
        // impression alone. The booked totals are left untouched.
        javaSide.calls.clear();
        gameData().updataADLvInfo("a", "b", "c", country, revenue);
        return sentTo(javaClass::kThinkingData);
    }
};

TEST_F(Analytics, EachEventReachesBothServicesInTheirOwnForms) {
    // Firebase gets one name with the parts joined by underscores and empty parts written as null,
    // while ThinkingData gets separate arguments. An event without a name reaches Firebase under a
    // substitute name and ThinkingData not at all. The text "%s{}" must pass through without being
    // taken as a format.
    gameData().trck_event_string("device_active", "", "");
    gameData().trck_event_bool("adi_isready", "value", true);
    gameData().trck_event_Shushu("game_finish", 1, "%s{}", "", 2, 3.5f, 4.5f);
    gameData().trck_event_Ad("ads_show", "result", 6, 1, "x");
    gameData().trck_event_Ad(nullptr, "result", 6, 1, "x");

    EXPECT_THAT(sentTo(javaClass::kFireBase), ElementsAre("device_active_null_null", "adi_isready_value_1",
                                                          "game_finish", "ads_show", "trck_event_Ad_File"));
    EXPECT_THAT(sentTo(javaClass::kThinkingData),
                ElementsAre("device_active||", "adi_isready|value|true", "game_finish|%s{}|null|1|2|3.5|4.5",
                            "ads_show|result|x|6|1"));
}

TEST_F(Analytics, SmallRevenuesAddUpToTheirThresholds) {
    EXPECT_THAT(book(0.004), ElementsAre());
    EXPECT_THAT(sentTo(javaClass::kFireBase),
                ElementsAre("Ad_Impression_Revenue|a|b|c|0.004", "ad_impression|a|b|c|0.004"));
    EXPECT_THAT(sentTo(javaClass::kAppsFlyer), ElementsAre("Ad_Impression_Revenue|0.004"));
    EXPECT_EQ(javaSide.callsTo("logEvent").at(0).signature, "(Ljava/lang/String;D)V");

    // The running total goes 0.004, 0.008, 0.012, and the third step passes 0.01. The event
    // carries the total, which then restarts from zero.
    EXPECT_THAT(book(0.004), ElementsAre());
    EXPECT_THAT(book(0.004), ElementsAre("total_ads_revenue_001|a|b|c|0.012"));
    EXPECT_EQ(gameData().getADLvOneDayOO1(), 0);
    // The two totals restart independently: the smaller one had been emptied and holds 0.05, while
    // the larger still carries the earlier 0.012 and reaches 0.062.
    EXPECT_THAT(book(0.05), ElementsAre("total_ads_revenue_001|a|b|c|0.05", "total_ads_revenue_005|a|b|c|0.062"));
}

TEST_F(Analytics, AnImplausibleRevenueIsReportedAndNotBooked) {
    for (const double revenue : {4.0, double(NAN), double(-INFINITY)}) {
        // The two services format the number differently: 4.0 is sent as 4 to one and as 4.000000
        // to the other.
        EXPECT_THAT(book(revenue), ElementsAre(fmt::format("tachi_error|value|{}", revenue)));
        EXPECT_THAT(sentTo(javaClass::kFireBase), ElementsAre("tachi_error_value_" + std::to_string(revenue)));
    }
    EXPECT_EQ(gameData().getADLvOneDayAll(), 0);
}

TEST_F(Analytics, OnlyAHigherTierNumberIsReported) {
    // An amount of 1.5 reaches just the third threshold, so tier 3 is stored and reported. The
    // next impression brings no number above 3 and is therefore silent.
    EXPECT_THAT(book(1.5, "BR"), Contains("AdLTV_OneDay_Top30Percent|a|b|c|1.5"));
    EXPECT_THAT(book(1, "BR"), testing::Not(Contains(testing::StartsWith("AdLTV"))));
    EXPECT_EQ(gameData().getADLvOneTopIndex(), 3);
}

TEST_F(Analytics, TheDeveloperSwitchesAddAnAmountAndExplainTheBooking) {
    // The added 2 turns 0.5 into 2.5, which is what moves this impression into tier 2.
    gameData().setOpenMaxAdRevenue(true);
    gameData().setMaxAddVlue(2);
    gameData().setIsOpenDebug(true);
    book(0.5, "BR");
    EXPECT_THAT(sentTo(javaClass::kEquipment),
                IsSupersetOf({"Revenue_everyOne|2.5", "Revenue_005_event|total_ads_revenue_005",
                              "Revenue_getPercentByCtry| :: 2", "Revenue_Top_Percent|AdLTV_OneDay_Top20Percent"}));
}

TEST_F(Analytics, ATierTableOfTheWrongShapeGivesNoTier) {
    for (const char* table : {"", "[1]", R"({"BR": 1})", R"({"br": [1]})"}) {
        EXPECT_EQ(TaiChiCtrl(table).getPercentByCtry("BR", 9), 0) << table;
    }
    // An entry that is not a number is passed over but keeps its position, so the 1 behind it is
    // still tier 2.
    EXPECT_EQ(TaiChiCtrl(R"({"BR": ["1", 1]})").getPercentByCtry("BR", 9), 2);
}

} // namespace
} // namespace tunorra::test
