/*
 * Plays a whole session, from the home screen through a song and back, on extreme content. The
 * fixture plants the same number in the catalogue, the saved record and the recommendation turn,
 * and puts odd notes into the first song. ScriptedPlayer then plays that song as a user would, so
 * the check is that the session completes rather than what any screen shows.
 */
#include <climits>

#include "data/ContentFiles.h"
#include "support/ScriptedPlayer.h"
#include "support/SongFixtures.h"

// The readers let any number through that fits its type. These show that the screens cope with all of them.
namespace tunorra::test {
namespace {

struct Absurdity {
    const char* name;
    int number; // in every column that counts something, and in the saved record
    const char* tempo;
    const char* notes;
};

class AbsurdData : public Game, public testing::WithParamInterface<Absurdity> {
public:
    // The content is replaced in the constructor because it has to be in place before the test
    // body opens the home screen.
    AbsurdData() {
        const auto& [name, number, tempo, notes] = GetParam();
        std::string catalogue = catalogueText(plainCatalogue(0));
        // The third song takes the absurd number as its id as well, and is the one marked as
        // locked.
        for (const int id : {kFirstSongId, kFirstSongId + 1, number}) {
            const int locked = id == number;
            catalogue += fmt::format("{0},{1},Song,,{0},{2},{0},{2},0,{0},{0},{0},{0},{3},0,0,0,{0},{0},{0},,{0}\n",
                                     number, id, tempo, locked);
        }
        catalogue += fmt::format("{0},2,Header,,,,,,1,{0},,,,,,,,{0},{0}\n", number);
        replaceAsset(packagedCataloguePath("musiclist.csv"), catalogue);
        // Ten ordinary notes on both sides put the odd ones in mid-song, with play having to carry
        // on after them.
        installBeatmap(*this, kFirstSongId, repeated("c[L],", 10) + notes + repeated("c[L],", 10));
        store().set(fmt::format("{}{}", saveKey::kSongRecord, kFirstSongId), fmt::format("{0};0;1;{0};", number));
        store().set(saveKey::kRecommendTurn, number);
    }
};

TEST_P(AbsurdData, StillLeadsFromHomeThroughAGameAndBack) {
    openHome(Offers::Shown);
    ScriptedPlayer player{*this};
    player.start(kFirstSongId);
    // A fatal failure inside the helper returns only from the helper, so it has to be caught here
    // to end the test.
    ASSERT_NO_FATAL_FAILURE(player.playToEnd());
    wait(5);
    openHome(Offers::Shown);
    wait(1);
}

INSTANTIATE_TEST_SUITE_P(, AbsurdData,
                         testing::Values(Absurdity{"Highest", INT_MAX, "3e38", "c[QQQQQQQQ],a[Q],e[L],"},
                                         Absurdity{"Lowest", INT_MIN, "1e-40", "c[],a[O],e[],c[L],"},
                                         Absurdity{"Zero", 0, "0", "c,O[],[L],c[L],"}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace tunorra::test
