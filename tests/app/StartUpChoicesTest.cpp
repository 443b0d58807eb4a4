/*
 * Checks three decisions made at start-up: the size the screens are laid out in, the channel and
 * the song catalogue. Inputs go straight to free functions and the answers are compared with
 * tables of cases, without a game running. Channel rows first pass through the CSV reader, because
 * ChannelCtrl is built from a parsed table.
 */
#include "app/StartUpChoices.h"

#include "app/InitGame.h"
#include "app/MoreLangueCtrl.h"
#include "data/ChannelCtrl.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

ChannelCtrl channelsOf(const std::string& rows) {
    GCCsvPrase table;
    table.resolveText("index,id,description,name,weight\n" + rows);
    return ChannelCtrl(table);
}

TEST(StartUpChoices, DesignSizeKeepsTheScreensShape) {
    // The smaller of the two frame-to-design ratios divides both sides, so neither side drops
    // below 720 by 1280. For 1536 by 2048 the ratios are 2.13 and 1.6, and dividing by 1.6 gives
    // 960 by 1280.
    const std::pair<Size, Size> cases[] = {{{1080, 1920}, {720, 1280}},
                                           {{1440, 3120}, {720, 1560}},
                                           {{1536, 2048}, {960, 1280}},
                                           {{1080, 2281}, {720, 1520.6667f}}};
    for (const auto& [frame, expected] : cases) {
        const Size design = designSizeFor(frame, {720, 1280});
        EXPECT_FLOAT_EQ(design.width, expected.width);
        EXPECT_FLOAT_EQ(design.height, expected.height);
    }
}

TEST(StartUpChoices, ChannelIsDrawnOnceAndKeptWhileTheTableHasIt) {
    // Weights of 100 and 0 leave the draw a single outcome, so the first case needs no seed.
    const ChannelCtrl channels = channelsOf("0,1,,testers,100\n1,2,,defaultnew,0\n");
    const struct {
        std::string saved;
        bool firstStart;
        std::string chosen;
    } cases[] = {{"", true, "testers"},         {"testers", true, "defaultnew"},
                 {"testers", false, "testers"}, {"defaultnew", false, "default"},
                 {"default", false, "default"}, {"retired", false, "default"}};
    for (const auto& c : cases) EXPECT_EQ(chooseChannel(channels, c.saved, c.firstStart), c.chosen) << c.saved;
    EXPECT_EQ(chooseChannel(channelsOf(""), "", true), "defaultnew");
}

TEST(StartUpChoices, CatalogueFollowsTheFirstRuleThatApplies) {
    // The SIM's BR outranks the network's RU, and a network country that is filled in, even with
    // the unmatched ESP, keeps the language from being consulted.
    const std::pair<Whereabouts, std::string_view> cases[] = {
        {{"GB", "ES"}, "musiclist_ip"},
        {{"ES", "US", "CN"}, "musiclist_ip"},
        {{"RU", "BR"}, "musiclist_pt"},
        {{"ES", "US"}, "musiclist_es"},
        {{"US", "", "", language::kRussian}, "musiclist"},
        {{"es"}, "musiclist"},
        {{"ESP", "", "", language::kSpanish}, "musiclist"},
        {{"", "US", "ES", language::kRussian}, "musiclist_ru"},
        {{"", "", "ES"}, "musiclist"},
    };
    for (const auto& [device, catalogue] : cases) {
        EXPECT_EQ(chooseCatalogue(device), catalogue) << device.networkCountry << '/' << device.simCountry;
    }
    // When a key occurs twice the later value wins, and the empty city still takes its place as a
    // value.
    EXPECT_EQ(networkCountryIn(R"({"country": "JP", "city": "", "country": "RU"})"), "RU");
}

} // namespace
} // namespace tunorra::test
