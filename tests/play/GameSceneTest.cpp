/*
 * Drives the whole play scene through its buttons, the Back key and scripted video ads, and checks
 * the hearts, the revive offer and the scene that comes next. Outcomes are read from the running
 * scene and its named nodes, because the field goes away with the play scene. Whether a tap comes
 * before or after the start tap matters, so the order of opening, tapping and beginning is part of
 * each check.
 */
#include "play/GameScene.h"
#include "app/ui/Kit.h"
#include "data/MusicListData.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "play/Play.h"
#include "results/GameOverScene.h"

namespace tunorra::test {
namespace {

class PlayScene : public Play {
public:
    // From the left: true for a full one.
    std::vector<bool> hearts() const {
        std::vector<bool> full;
        for (const auto* name : {"life2", "life1", "life0"}) {
            // A heart that is not in the scene is skipped, not counted as empty, so the length of
            // the list tells one life from three.
            if (const auto* heart = find<Sprite>(name)) full.push_back(heart->getPictureName() == "bg/aixin1.png");
        }
        return full;
    }
    template <class T>
    static bool isShown() {
        return dynamic_cast<T*>(runningScene()) != nullptr;
    }

    static constexpr auto kExtraLives = "bg/block.png";
    static constexpr auto kBack = "btn/backBtn3.png";
};

using testing::ElementsAre;

TEST_F(PlayScene, TheFirstGameOpensUnderTheGuideAndForgivesTwoMisses) {
    constexpr int kFirstSong = 1112;
    ads.videoLoaded = false;
    player.open(kFirstSong, /*isFirstGame=*/true);
    tap(kBack);
    tap(ScriptedPlayer::aimAt(*field()->getRows().front()->getTiles().front()) + Vec2{0, 100});
    ASSERT_TRUE(ScriptedPlayer::fieldIs(State::Waiting)) << "the guide takes every touch";
    EXPECT_EQ(find(kExtraLives), nullptr);

    player.begin();
    EXPECT_EQ(find("mNewGuideLayer"), nullptr);
    ASSERT_TRUE(waitUntil([this] { return shows("mArmatureMiss"); }));
    EXPECT_THAT(hearts(), ElementsAre(false, true, true));
    player.die();
    EXPECT_THAT(hearts(), ElementsAre(false, false, false));
    ASSERT_TRUE(waitUntil(isShown<GameOverScene>, 1));

    player.open(kFirstSong);
    EXPECT_EQ(find("mNewGuideLayer"), nullptr);
    EXPECT_THAT(hearts(), ElementsAre(true));
    // The video is still not loaded here and the button is there all the same, so its absence
    // above comes from the first game.
    EXPECT_NE(find(kExtraLives), nullptr);
}

TEST_F(PlayScene, AVideoBuysTwoLivesAndMayBeTriedAgainAfterAFailure) {
    open(singles(8));
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    tap(kExtraLives);
    wait(1);
    EXPECT_THAT(hearts(), ElementsAre(true));

    ads.nextVideo = ScriptedAds::Video::Watched;
    tap(kExtraLives);
    wait(2);
    EXPECT_THAT(hearts(), ElementsAre(true, true, true));
    EXPECT_FALSE(shows(kExtraLives));
}

TEST_F(PlayScene, ItsButtonsWorkOnlyBeforeTheStartTap) {
    // The opening rest keeps the tiles away, so that the wait below costs no life.
    start("O[J]," + singles(8));
    tap(kExtraLives);
    tap(kBack);
    input().keyReleased(Key::Back);
    wait(0.2f);
    EXPECT_EQ(ads.videosShown, 0);
    EXPECT_TRUE(isShown<GameScene>());

    // The counterpart: while the scene still waits for its start tap, the same tap on the same
    // button does leave.
    player.open(kSong);
    tap(kBack);
    EXPECT_TRUE(isShown<HomeScene>());
}

TEST_F(PlayScene, ADeathOffersAReviveWithOneLifeAndTheResultWhenItIsLetPass) {
    hasThreeLives = true;
    start(singles(40), {.tiles = 40});
    player.die();
    ASSERT_TRUE(waitUntil([this] { return shows("btn/newreliveBtn.png"); }, 2));
    wait(0.5f);
    tap("btn/newreliveBtn.png");
    player.begin();
    EXPECT_THAT(hearts(), ElementsAre(true));
    EXPECT_EQ(sound.state, RecordingAudio::State::Playing);
    EXPECT_GT(sound.position, 1);

    player.die();
    ASSERT_TRUE(waitUntil([this] { return find("relive") != nullptr; }, 1));
    EXPECT_TRUE(waitUntil(isShown<GameOverScene>));
}

TEST_F(PlayScene, ASongThatRunsOutEarlyEndsWithTheStarsItHasAndNoOffer) {
    start(singles(20), {.tiles = 40});
    // Stops at the end of the play scene or at a revive offer, whichever comes first; the check of
    // the scene then tells them apart.
    ASSERT_TRUE(player.playUntil([this] { return !field() || find("relive"); }, 30));
    EXPECT_TRUE(isShown<GameOverScene>());
    // Twenty of 40 tiles are past the first third, 13.3, but not the second, 26.7.
    EXPECT_EQ(song(kSong).getCurStarCount(), 1);
}

TEST_F(PlayScene, ATitleOfTwoHundredCharactersIsCutToFitItsRowAndTheWindow) {
    std::string title;
    while (title.size() < 200) title += "Moonlight Sonata ";
    // Twelve repeats of 17 characters make 204, cut back to 200. The text is plain ASCII, so the
    // cut cannot split a character.
    title.resize(200);
    open(singles(8), {.name = title, .author = title, .songType = SongType::Hot});
    const auto box = [](const Node* node) {
        const Vec2 low = worldPoint(node, 0, 0);
        return Rect{low, Size{worldPoint(node, 1, 1).x - low.x, worldPoint(node, 1, 1).y - low.y}};
    };
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return outer.contains(inner.origin) && outer.contains(inner.origin + Vec2{inner.size.width, inner.size.height});
    };
    const auto expectCut = [](const Label* label) {
        EXPECT_TRUE(label->getString().ends_with("…")) << label->getString();
        // Shrinking comes first, down to its limit, and characters are dropped only for what still
        // does not fit.
        EXPECT_FLOAT_EQ(label->getScaleX(), kSmallestShrink);
    };

    const Rect window{{}, winSize()};
    for (const auto* name : {"songName", "authorName"}) {
        const auto* label = find<Label>(name);
        expectCut(label);
        EXPECT_TRUE(inside(box(label), window)) << name;
    }

    const auto row = make<ListMusicSelectItem>(&song(kSong), Size{680, 146}, LIST_ITEM_TYPE::Song, false);
    const Rect card = box(find("mBg", row.get()));
    const auto tags = findAll<Sprite>(row.get());
    const auto hot = std::ranges::find(tags, "homeScene/hotTag.png", &Sprite::getPictureName);
    ASSERT_NE(hot, tags.end());
    int texts = 0;
    for (const auto* label : findAll<Label>(row.get())) {
        // Other labels of the row are passed over. The count at the end proves that both title and
        // author were checked.
        if (!label->getString().starts_with("Moonlight")) continue;
        ++texts;
        expectCut(label);
        EXPECT_TRUE(inside(box(label), card));
        EXPECT_LT(box(label).right(), box(*hot).left());
    }
    EXPECT_EQ(texts, 2);
}

TEST_F(PlayScene, RunsWithoutARecord) {
    launch();
    installBeatmap(*this, 1112, singles(8));
    // The scene is made directly and not through player.open, so its notes have to be loaded
    // beforehand.
    MusicListData::getInstance().praseMusic(1112);
    show(make<GameScene>());
    player.begin();
    // Without a tempo the rows crawl.
    step(600);
    EXPECT_TRUE(waitUntil(isShown<GameOverScene>));
}

} // namespace
} // namespace tunorra::test
