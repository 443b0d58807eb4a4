/*
 * Checks the comma-separated tables and the two readers built on them, the song catalogue and the
 * channel list. Text goes through GCCsvPrase into rows of strings, and the readers turn those into
 * typed records, replacing unusable fields and dropping rows past a limit. The channel tests then
 * draw by weight, step through the list and look channels up by name. Several tests expect exactly
 * one logged error, so additional logging in the readers would fail them.
 */
#include <climits>

#include "data/ChannelCtrl.h"
#include "data/MusicListData.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using testing::SizeIs;
using Csv = Harness;
using Catalogue = Harness;
using Channels = Harness;

GCCsvPrase tableOf(std::string_view text) {
    GCCsvPrase table;
    table.resolveText(text);
    return table;
}

// Channel n is named "n".
ChannelCtrl channelsWeighing(const std::vector<int>& weights) {
    // The reader skips the first line, so without this header channel 0 would be lost.
    std::string text = "header\n";
    for (size_t index = 0; index < weights.size(); ++index)
        text += fmt::format("{0},0,,{0},{1}\n", index, weights[index]);
    return ChannelCtrl(tableOf(text));
}

std::map<std::string, int> tallyPicks(const ChannelCtrl& channels) {
    std::map<std::string, int> picks;
    // The pick is used without a null check, so the table must hold at least one channel. For 3000
    // independent draws the margin of 100 used below is nearly four standard deviations.
    for (int draw = 0; draw < 3000; ++draw) ++picks[channels.getChannelIdByWeiht()->getName()];
    return picks;
}

TEST_F(Csv, FollowsTheDialect) {
    // A line counts only once its newline arrives, so an unfinished last line is dropped. Spaces
    // are kept, and a blank line is a row without fields. A field that opens with a quote loses
    // that quote and its last character, whatever it is, so an unclosed "ab reads as a; a quote
    // inside a field is ordinary text.
    const std::pair<const char*, std::vector<GCCsvPrase::Row>> cases[] = {
        {"a,b,c\nx, y\n", {{"a", "b", "c"}, {"x", " y"}}},
        {"a,b\nunfinished", {{"a", "b"}}},
        {"\na\r\n\n\r\nb,\r\n", {{"a"}, {}, {"b", ""}}},
        {"\"x,y\",z\n", {{"x,y", "z"}}},
        {"z,\"x\"\n", {{"z", "x"}}},
        {"a,\"\"\n", {{"a", ""}}},
        {"a\"b,\"\n", {{"a\"b", ""}}},
        {"\"ab\n", {{"a"}}},
        {"\"a\",\n", {{"a", ""}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(tableOf(text).rows, rows) << text;
}

TEST_F(Csv, WhatIsNotThereIsEmptyAndAFailedReadEmptiesTheTable) {
    GCCsvPrase table = tableOf("a,b,c\nx,y\n");
    EXPECT_EQ(table.maxColumns, 3);
    // The first cell lies past the end of a short row and the second in a row that does not exist;
    // both read as empty.
    EXPECT_EQ(table.getData(1, 2) + table.getData(2, 0), "");

    EXPECT_FALSE(table.openAndResolveFile("excleFile/absent.csv"));
    EXPECT_EQ(table.getData(0, 0), "");
    EXPECT_EQ(table.maxColumns, 0);
}

TEST_F(Catalogue, EachColumnReachesItsProperty) {
    // From column 8 on, nearly every value is its own column number, so two swapped columns show
    // up at once. The title contains a comma and format marks that must come through untouched,
    // 6abc reads as 6, and the surplus last column is ignored.
    const auto rows = readCatalogue(
        tableOf("header\n30,31,\"Ode, {} %s\",Bach,4,128.5,6abc,7.5,8,9,10,11,12,13,14,15,16,17,18,19,ff,21,x\n"));
    ASSERT_THAT(rows, SizeIs(1));
    const MusicTemplate& r = rows[0];
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {} {}", r.getIndex(), r.getID(), r.getSongName(), r.getAuthorName(),
                          r.getTitles(), r.getSpeedBpm(), r.getAllGrade(), r.getNewSpeedBpm()),
              "30 31 Ode, {} %s Bach 4 128.5 6 7.5");
    EXPECT_THAT((std::vector{int(r.getItemType()), r.getSceneType(), r.getStartType(), int(r.getSongType()),
                             int(r.getSongDfType()), int(r.getUnLockType()), int(r.getSongLoadType()),
                             int(r.getAuditionLoadType()), int(r.getRemmendType()), r.getBgIndex(), r.getIconIndex(),
                             r.getUseCurrency(), r.getRemmendIndex()}),
                testing::ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21));
    EXPECT_EQ(r.getMd5Str(), "ff");
}

TEST_F(Catalogue, OddFieldsGetHarmlessValues) {
    // The number nan becomes 0 and the negative price in column 19 becomes 0. The row ends there,
    // so the recommendation index in column 21 is missing and reads as -1.
    const auto rows = readCatalogue(tableOf("header\n99999999999,../../etc,,,,nan,,,,,,,,,,,,,,-5\n"));
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].getIndex(), INT_MAX);
    EXPECT_EQ(rows[0].getID(), 0);
    EXPECT_EQ(rows[0].getSpeedBpm(), 0);
    EXPECT_EQ(rows[0].getUseCurrency(), 0);
    EXPECT_EQ(rows[0].getRemmendType(), RemmendType::Unset);
    EXPECT_EQ(rows[0].getRemmendIndex(), -1);
}

TEST_F(Catalogue, RowsPastTheLimitAreSkippedWithALogLine) {
    // 298 plain songs fill the table to exactly 300 rows without a complaint. Going past that
    // gives one log line in total, not one for each skipped row.
    EXPECT_THAT(readCatalogue(tableOf(catalogueText(plainCatalogue(298)))), SizeIs(300));
    EXPECT_THAT(loggedErrors, SizeIs(0));
    EXPECT_THAT(readCatalogue(tableOf(catalogueText(plainCatalogue(400)))), SizeIs(300));
    EXPECT_THAT(loggedErrors, SizeIs(1));
}

TEST_F(Channels, ThePickFollowsTheWeightsAndTheSpareDrawGoesToTheFirst) {
    // A total of 2 gives three equally likely draws: one for each channel and a spare that goes to
    // the first, hence 2000 of 3000.
    EXPECT_NEAR(tallyPicks(channelsWeighing({1, 1}))["0"], 2000, 100);
    EXPECT_EQ(tallyPicks(channelsWeighing({0, 0}))["0"], 3000);
    EXPECT_EQ(tallyPicks(channelsWeighing({-9, 3}))["0"], 3000);
    EXPECT_EQ(tallyPicks(channelsWeighing({INT_MAX, INT_MAX}))["0"], 3000);

    const ChannelCtrl channels = channelsWeighing({10, -5, 10});
    auto picks = tallyPicks(channels);
    EXPECT_EQ(picks["1"], 0);
    // The negative weight lowers the total to 15, giving 16 possible draws, but takes no share
    // from its neighbours. The first channel has ten of them and the last the remaining six.
    EXPECT_NEAR(picks["2"], 3000 * 6 / 16, 100);
    EXPECT_FLOAT_EQ(channels.getChannelPercent(channels.getChannelByName("2")), 10.0f / 15);
}

TEST_F(Channels, SteppingGoesRoundTheNineThatFit) {
    const ChannelCtrl channels = channelsWeighing(std::vector(12, 1));
    EXPECT_THAT(loggedErrors, SizeIs(1));
    const auto step = [&](int index, bool next) {
        const ChannelTemplate from{index, "", 0};
        return channels.updataChannelData(&from, next)->getName();
    };
    // Nine channels fit, numbered 0 to 8, so stepping on from 8 gives 0 and stepping back from 0
    // gives 8. The four names are joined into one text.
    EXPECT_EQ(step(3, true) + step(3, false) + step(8, true) + step(0, false), "4208");
    // An index outside the table leads to the first channel in either direction.
    EXPECT_EQ(step(INT_MAX, true) + step(INT_MAX, false) + step(-7, true), "000");
    EXPECT_EQ(channels.updataChannelData(nullptr, false)->getName(), "0");
}

TEST_F(Channels, ThePackagedTableKnowsTheDefaultByItsOldName) {
    const auto* channel = ChannelCtrl::getInstance().getChannelByName("default");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->getName(), "defaultnew");
    EXPECT_THAT(javaSide.textsSentTo("debugLog"), testing::Contains("ChannelLOG"));
}

TEST_F(Channels, AMissingTableYieldsNothing) {
    replaceAsset("excleFile/channellist.csv", std::nullopt);
    const auto& channels = ChannelCtrl::getInstance();
    EXPECT_EQ(channels.getChannelIdByWeiht(), nullptr);
    EXPECT_EQ(channels.updataChannelData(nullptr, true), nullptr);
    EXPECT_EQ(channels.getChannelPercent(nullptr), 0);
}

} // namespace
} // namespace tunorra::test
