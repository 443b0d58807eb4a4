/*
 * Leads the game through its screens by touch, draws each step, and fails if anything was logged
 * as missing. Each test is one route: see() checks a landmark at every stop and can save a
 * picture, and the fixture's destructor reads the log at the end. Apart from the first game and
 * the download, the routes begin with comeBackAnotherDay(), which puts a returning player on the
 * home scene with its opening dialog closed.
 */
#include <set>

#include <fmt/format.h>

#include "game/WholeGame.h"
#include "home/DownLoadLayers.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "platform/ServerSettings.h"
#include "play/GameScene.h"
#include "results/GameOverScene.h"
#include "store/LanguageItemNode.h"
#include "store/SettingItem.h"
#include "support/SongFixtures.h"

// Every screen, opened by touches and drawn, to find a picture, a sound or a text that is not there.
// With TUNORRA_SCREENSHOTS set to a folder, each sight is saved in it.
namespace tunorra::test {
namespace {

using Row = ListMusicSelectItem;

class Tour : public WholeGame {
protected:
    Tour() {
        // Pictures are looked for when they are drawn, so without this a missing one could stay
        // unnoticed.
        afterStep = [](float) { drawFrame(); };
    }
    // Checked here, every route is covered without a line of its own. It has to be an EXPECT,
    // since the fatal kind cannot be used in a destructor.
    ~Tour() override { EXPECT_THAT(missingThings(), testing::IsEmpty()); }

    // `landmark` names a node that only the expected screen has.
    void see(std::string_view sight, std::string_view landmark) {
        // Not fatal, so the screenshot is still saved when the landmark is absent, and the tour
        // goes on.
        EXPECT_NE(find(landmark), nullptr) << sight << ": " << whereabouts();
        if (const char* folder = std::getenv("TUNORRA_SCREENSHOTS")) {
            saveScreenshot(fmt::format("{}/{}.png", folder, sight));
        }
    }

    void comeBackAnotherDay() {
        // The flags have to be set before switchOn(): a first game goes to the play scene, as
        // TheFirstGame shows, and not to the home scene awaited here.
        gameData().setIsFirstGame(false);
        gameData().setIsHavedOpenNewGuideLayer(false);
        switchOn();
        arriveAt<HomeScene>();
        leave();
    }

    // By a dialog's cross, or by the play scene's back button.
    void leave() {
        EXPECT_TRUE(closeDialog()) << whereabouts();
        wait(1);
    }

    // The types count from 1 and the list from 0, so type 1 is the item at 0.
    void chooseSetting(SETTING_ITEM_TYPE type) { choose(findAll<SettingItem>().at(static_cast<size_t>(type) - 1)); }

    // Whether an unplayed tile of this kind is in the middle of the screen.
    bool playOnTo(NODE_TYPE kind, bool special, bool isLong) {
        const auto matches = [&](const ShowRow* row) {
            return row->getTitlsType() == kind && (row->getTiles().front()->getTilesCount() > 1) == isLong &&
                   std::abs(row->getPositionY() - gameData().getStartHeiht() + (isLong ? 100 : -100)) < 50;
        };
        const auto inSight = [&] {
            return gameData().getIsStartSpecModelTx() == special &&
                   std::ranges::any_of(player.field()->getRows(), matches);
        };
        // The field may vanish when the game ends. That stops the playing too, keeps inSight()
        // from using a null field, and makes the result false.
        return player.playUntil([&] { return !player.field() || inSight(); }) && player.field();
    }
};

TEST_F(Tour, TheFirstGame) {
    switchOn();
    wait(2);
    see("loading", "bg/logo.png");
    arriveAt<GameScene>();
    see("guide", "mNewGuideLayer");
    choose("goButton");
    see("start-tile", "life2");
    player.collectsCoins = true;
    player.begin();
    player.playFor(8);
    see("play", "mScore");
    // The coins are awaited only once the song is over, and playing goes on meanwhile, so that the
    // rain is met under way.
    ASSERT_TRUE(player.playUntil([] { return ScriptedPlayer::fieldIs(ShowLayer::State::SongOver); }));
    ASSERT_TRUE(player.playUntil([&] { return find("glodNode") != nullptr; }));
    player.playFor(2);
    see("coin-rain", "glodNode");
    player.playToEnd();
    arriveAt<GameOverScene>();
    see("free-song", "mHomeRecommendSong");
    leave();
    see("result", "mNewJiluBg");
    // The home scene keeps its own offer for a visit that no other has just preceded.
    choose("reliveBtn");
    leave();
    see("daily-gift", "mThreeSongLayers");
    choose("videoTxt");
    wait(2);
    scrollTo(1112);
    see("home", "mListLayers");
}

TEST_F(Tour, EveryTileInBothModesThenADeath) {
    // The same rows come twelve times over, so that a kind missed in one mode comes round again in
    // the other.
    const std::string everyKind = repeated("c[L],", 6) + "a[L],c[L],c[K],c[L],c[J],c[L],c[M],c[M],O[L],c[L],";
    // The special mode draws one of several sets of tiles each time.
    installBeatmap(*this, 1120, repeated(everyKind + "e[J],", 12));
    comeBackAnotherDay();
    tapInRow(1120, Row::kPlayButton);
    arriveAt<GameScene>();
    see("prepare", "mAddHpCount");
    choose("bg/block.png");
    wait(2);
    see("extra-lives", "life2");
    player.begin();
    // The calm mode goes first. Each call plays on from where the last one stopped, until its kind
    // of tile turns up in the mode wanted.
    for (const bool special : {false, true}) {
        const std::string mode = special ? "special" : "calm";
        ASSERT_TRUE(playOnTo(NODE_TYPE::Pair, special, false));
        see(mode + "-pair", "mShowLayer");
        ASSERT_TRUE(playOnTo(NODE_TYPE::Single, special, true));
        see(mode + "-hold", "mShowLayer");
        ASSERT_TRUE(playOnTo(NODE_TYPE::Transition, special, true));
        see(mode + "-transition", "mShowLayer");
    }
    player.playFor(20);
    player.die();
    wait(2);
    see("revive", "relive");
}

TEST_F(Tour, EverySkinAndEveryCover) {
    comeBackAnotherDay();
    std::set<int> skins;
    for (const auto& record : songs().getRecords()) {
        if (!record.isRegular()) continue;
        scrollTo(record.getID());
        // Every regular song must show its cover exactly once in its row, also when its skin has
        // been seen before.
        EXPECT_EQ(std::ranges::count(findAll<Sprite>(rowOf(record.getID())), record.getCoverPicture(),
                                     &Sprite::getPictureName),
                  1);
        // The walk through the pages is made once for each skin: insert() reports false for one
        // already in the set.
        if (!skins.insert(gameData().getCurSceneIndex()).second) continue;
        // A skin has its own icon for each page, and a new visit takes its background from it too.
        for (const auto name : {page::kStore, page::kSong, page::kSettings, page::kHome}) choose(name);
        see(fmt::format("section-{}", gameData().getCurSceneIndex()), "mListLayers");
        openHome();
    }
    EXPECT_EQ(skins.size(), 7u);
    choose(page::kSong);
    for (const auto* tab : {"mHaveComplete", "mDountComplete", "mCollect", "mHaveUnLock"}) choose(tab);
    see("my-songs", "mHaveUnLock");
}

TEST_F(Tour, TheStoreAndItsDialogs) {
    comeBackAnotherDay();
    choose(page::kStore);
    see("store", "mListStoresLayers");
    choose("mGetBtn");
    // choose() has waited only half a second, so the coins are still in flight. The 2 seconds
    // after it let them land.
    see("fly-in", "btnIcon/coin.png");
    wait(2);
    choose("mSkinBtn");
    see("toast", "infoTxt");
    wait(1);
    choose("mGoldBg");
    see("coin-dialog", "mGetCoinsByDiamondLayers");
    // Looked for inside the dialog, because buttons behind it may show the same picture.
    choose(buttonShowing("btn/startBtn1.png", find("mGetCoinsByDiamondLayers")));
    see("diamond-dialog", "mGetDiamondByAdLayers");
    // Taken away only now, so that the button has to wait for a video, and after 5 seconds more
    // the prompt must be there.
    ads.videoLoaded = false;
    choose("adBtn");
    see("waiting-for-video", "ProgressLayers");
    wait(5);
    see("no-video", "mPromptNode");
}

TEST_F(Tour, TheSettingsInEveryLanguage) {
    comeBackAnotherDay();
    choose(page::kSettings);
    chooseSetting(SETTING_ITEM_TYPE::Vibration);
    see("settings", "mListSettingLayers");
    chooseSetting(SETTING_ITEM_TYPE::Rating);
    choose("layers/StarPf2.png");
    wait(3);
    see("rating", "mEvaluationLayers");
    leave();
    chooseSetting(SETTING_ITEM_TYPE::Language);
    see("languages", "tileBg");
    // The first round takes the list as it opened, the second after turning the wheel 30 notches
    // towards its end. In both, each language row found is tapped.
    for (const float notches : {0.0f, -30.0f}) {
        input().wheelTurned(winSize().centre(), notches);
        wait(1);
        for (const Node* row : findAll<LanguageItemNode>()) tap(row);
    }
    see("last-language", "tileBg");
}

TEST_F(Tour, TheDeveloperPanelAndTheRewardBox) {
    comeBackAnotherDay();
    // The star is looked up anew for every knock. Eight of them open the developer panel.
    for (int knock = 0; knock < 8; ++knock) tap(buttonShowing("homeScene/starSmall.png"));
    for (int song = 0; song < 5; ++song) choose("addStarBtn");
    see("developer-panel", "mSpecialCodeLayer");
    leave();
    tapInRow(1120, Row::kPlayButton);
    arriveAt<GameScene>();
    leave();
    see("recommended-song", "mHomeRecommendSong");
    // Only tapped, since choose() would wait half a second and the chest is looked for after 0.2.
    tap("btn/X3.png");
    wait(0.2f);
    see("chest", "chest");
    wait(1);
    see("reward-box", "getBtn");
}

TEST_F(Tour, ADownloadThatStallsAndFails) {
    installCatalogue(*this, {{.id = 7, .audio = LoadType::Downloaded}});
    serverSettings().SongDownloadBaseUrl = "https://songs.invalid/Music/";
    openHome();
    tapInRow(7, Row::kPlayButton);
    // Progress stops at 40 of 100. The 13 seconds of silence bring up the slow sight, and
    // finishing without a file brings up the failed one.
    net.downloads.at(0).onProgress(40, 100);
    see("download", DownLoadLayers::kName);
    wait(13);
    see("download-slow", DownLoadLayers::kName);
    net.finishDownload(std::nullopt);
    see("download-failed", DownLoadLayers::kName);
}

} // namespace
} // namespace tunorra::test
