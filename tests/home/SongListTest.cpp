/*
 * Checks where the song list opens, which songs each tab holds and how its rows are reused. The
 * first test calls the rule for the opening offset directly with plain numbers; the others drive a
 * real list in the home scene. An offset of 0 shows the end of the list, and the most negative
 * offset, view height less content height, shows its top.
 */
#include "app/ui/Kit.h"
#include "engine/scene/TableView.h"
#include "home/ListMusicSelectItem.h"
#include "home/SongListRules.h"
#include "support/Game.h"
#include "support/SongFixtures.h"

namespace tunorra::test {
namespace {

using enum LIST_MUSIC_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SongListRules, AListOpensWithinItsEnds) {
    constexpr float kNone = HomeState::kNoListPos;
    // The numbers in each list are the height of the view, that of the content, the offset
    // remembered and the anchor, the lower edge of a row measured from the top. In the first case
    // the top is at 1000 - 5000 = -4000. The row ends at 1162 and is 162 high, so it begins at
    // 1000 and the offset is -3000. For 4800 the same sum gives 638, which is held at 0. A list of
    // 326 can't scroll and rests at 1000 - 326 = 674.
    const struct {
        const char* what;
        ListOpening list;
        float offset;
    } cases[] = {
        {"a banner comes to the top", {Korea, 1000, 5000, -10, 1162}, -3000},
        {"a row in the last screen shows the end", {Japan, 1000, 5000, kNone, 4800}, 0},
        {"without an anchor, where it was left", {Korea, 1000, 5000, -1234}, -1234},
        {"never visited", {Korea, 1000, 5000}, -4000},
        {"much shorter than the view", {Popular, 1000, 326, kNone, 162}, 674},
        {"a little shorter than the view", {Popular, 1000, 900, kNone, 162}, 100},
        {"left while pulled past its end", {Unlocked, 1000, 5000, 80}, 0},
        {"short, and longer than when it was left", {Unlocked, 1000, 492, 672}, 508},
        {"a filter that always opens at its top", {Favorites, 1000, 5000, -1234}, -4000},
    };
    for (const auto& [what, list, offset] : cases) EXPECT_EQ(openingOffset(list), offset) << what;
}

class SongList : public Game {
protected:
    TableView* table() { return findFirst<TableView>(); }
    // Reads only the rows that the table has built at the moment, so a song that is scrolled away
    // is missing here though it is in the list.
    std::vector<int> idsInSight() {
        std::vector<int> ids;
        for (const auto& [index, cell] : table()->getCellsInUse()) {
            ids.push_back(findFirst<ListMusicSelectItem>(cell)->getRecord()->getID());
        }
        return ids;
    }
};

TEST_F(SongList, EachTabOfTheSongPageKeepsItsOwnSongs) {
    installCatalogue(*this, {{.id = kHeaderId, .item = ItemType::SectionHeader},
                             {.id = 10, .item = ItemType::FirstGame},
                             {.id = 11},
                             {.id = 12},
                             {.id = 13, .unlock = UnLockType::Coins, .price = 5},
                             {.id = 14, .recommend = RemmendType::NeverGifted}});
    songs().saveBestStarCount(11, 2);
    songs().saveBestStarCount(12, 3);
    openHome();
    // Song 10, the one of the first game, is not listed. The locked song 13 is listed here but not
    // on the song page.
    EXPECT_THAT(idsInSight(), ElementsAre(kHeaderId, 11, 12, 13, 14));
    EXPECT_EQ(worldPoint(rowOf(kHeaderId), 0, 1).y, 1280 - 148);

    tap("song");
    wait(0.3f);
    EXPECT_THAT(idsInSight(), ElementsAre(11, 12));
    tapInRow(12, ListMusicSelectItem::kFavouriteButton);
    // Marking a favourite changes nothing in this tab. In the tab of favourites, unmarking takes
    // the row away at once.
    EXPECT_THAT(idsInSight(), ElementsAre(11, 12));
    tap("mHaveComplete");
    // Three stars make a song complete. Song 11 with its two belongs to the next tab.
    EXPECT_THAT(idsInSight(), ElementsAre(12));
    tap("mDountComplete");
    EXPECT_THAT(idsInSight(), ElementsAre(11));
    tap("mCollect");
    EXPECT_THAT(idsInSight(), ElementsAre(12));
    tapInRow(12, ListMusicSelectItem::kFavouriteButton);
    EXPECT_THAT(idsInSight(), IsEmpty());
}

TEST_F(SongList, ComesBackFromAnotherPageWhereItWasLeft) {
    openHome();
    drag({250, 300}, {250, 900});
    // The list has to be at rest, or the offset noted below would already be out of date.
    wait(4);
    const Vec2 offset = table()->getContentOffset();
    ASSERT_EQ(rowOf(1112), nullptr);
    tap("song");
    tap("home");
    EXPECT_EQ(table()->getContentOffset(), offset);
}

TEST_F(SongList, ThreeHundredRowsAreShownByAHandfulThatAreReused) {
    installCatalogue(*this, plainCatalogue(298));
    openHome();
    // Weak references, so that a new node at the address of a destroyed one counts as another node
    // and not as the same.
    std::vector<Weak<Node>> everBuilt;
    std::set<int> seen;
    // Turns the wheel step by step until the end of the list, where the offset is 0.
    while (table()->getContentOffset().y < -1) {
        input().wheelTurned({250, 600}, -1);
        step();
        for (auto* row : findAll<ListMusicSelectItem>()) {
            // The ID is recorded before the tag is looked at, so rows with another tag still count
            // towards the 299 seen: 298 songs and the header.
            if (!seen.insert(row->getRecord()->getID()).second || row->getTag() != 1) continue;
            for (Node* part : findAll<Node>(row)) {
                if (std::ranges::find(everBuilt, part, &Weak<Node>::get) == everBuilt.end()) everBuilt.push_back(part);
            }
        }
    }
    EXPECT_EQ(seen.size(), 299u);
    constexpr size_t kMostInSight = 8;
    // The last song's row serves as the measure, since it is in sight at the end. Nodes for eight
    // rows may ever be built; a list that built each row anew would need far more.
    EXPECT_LE(everBuilt.size(), kMostInSight * findAll<Node>(rowOf(kFirstSongId + 297)).size());
}

} // namespace
} // namespace tunorra::test
