/*
 * Plays the whole game at random, in spells of good or bad play, and after each spell demands a
 * way back to the home scene. One dice serves the player, the device and the fickle world, and the
 * game's own random numbers start from the same seed. The checks hang on afterStep, so they run in
 * each step, including those taken while looking for the way home. That hook also counts the
 * frames by which the loops measure their length.
 */
#include <cmath>

#include <fmt/format.h>

#include "data/ContentFiles.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "game/FickleWorld.h"
#include "game/WholeGame.h"
#include "play/GameScene.h"
#include "results/GameOverScene.h"

// scripts/soak.sh runs this at length. TUNORRA_SEED and TUNORRA_FRAMES repeat any run of it.
namespace tunorra::test {
namespace {

// A seed of 0 counts as none chosen, and then seeds 1 to 4 run.
std::vector<int> seeds() {
    const int chosen = numberFromEnvironment("TUNORRA_SEED", 0);
    return chosen ? std::vector{chosen} : std::vector{1, 2, 3, 4};
}

class RandomPlay : public WholeGame, public testing::WithParamInterface<int> {
protected:
    RandomPlay() {
        seedRandom(GetParam());
        afterStep = [this](float dt) {
            world_.pass(dt);
            // The first failure stops the checks, so that it is not reported again in each frame,
            // while the world still gets its time.
            if (HasFailure()) return;
            checkFrame();
            checkMusic();
        };
    }

    void chooseDevice() {
        setScreen(dice_.among<Size>({{720, 1280}, {720, 1560}, {960, 1280}, {1080, 2400}, {480, 800}, {1280, 720}}));
        services().locale = dice_.among<std::string>({"en_US", "pt_BR", "ru_RU", "zh_TW", "ar_EG", "es_MX", "ja_JP"});
        if (dice_.oneIn(4)) javaSide.answer("getTotalMemory", std::int64_t{1024});
        setOnline(!dice_.oneIn(4));
        // Even seeds, so 2 and 4 of the usual four, have to download their songs. This must follow
        // the choice of locale, because it replaces that choice with en_US.
        if (GetParam() % 2 == 0) leaveEverySongOnTheServer();
        giveCoins(dice_.among<int>({0, 150, 5000}));
        giveDiamonds(dice_.among<int>({0, 3, 50}));
    }

    // A spell of one temper. A good player sees a song through, on a device that does not stall.
    void playAtRandom() {
        const bool isGood = dice_.oneIn(2);
        // The share of frames in which the fingers do not follow the tiles: one in ten for a good
        // player. For a bad one it is every frame or every second one, the former being listed
        // twice to make it likelier.
        const int slipsOneIn = isGood ? 10 : dice_.among<int>({1, 1, 2});
        const int actsOneIn = dice_.among<int>({1, 3, 8, 20});
        const int end = frames + dice_.roll(100, 2000);
        player.collectsCoins = dice_.oneIn(2);
        // checkFrame counts the frames, and it no longer runs after a failure, so without
        // HasFailure() here the loop could not end. A good player goes on past the end of the
        // spell until the game is over.
        while ((frames < end || (isGood && gameData().getIsStartGame())) && !HasFailure()) {
            if (!dice_.oneIn(slipsOneIn)) player.moveFingers();
            if (dice_.oneIn(actsOneIn)) act();
            // About one frame in 400 has an odd length, from zero up to 6 seconds. For a good
            // player it stays at 0.2 or less, so that a stall does not cost the game.
            step(dice_.oneIn(400) ? dice_.among<float>({0, 0.1f, isGood ? 0.2f : 1, isGood ? 0.2f : 6}) : kFrame);
        }
        // press() may have left fingers down, and they must not disturb the search for the way
        // home.
        input().cancelAllTouches();
    }

    int downloads() const { return world_.songsAskedFor; }

    int frames = 0;
    int games = 0;
    int results = 0;

private:
    static constexpr int kFingers = 2;

    void leaveEverySongOnTheServer() {
        constexpr int kSongLoadColumn = 14, kPreviewLoadColumn = 15;
        const std::string path = packagedCataloguePath("musiclist.csv");
        std::string text;
        for (const auto& line : split(files::read(path).value(), "\n")) {
            auto cells = split(line, ",");
            // Columns count from 0, so a line needs 16 cells to have both. Shorter lines pass
            // unchanged.
            if (cells.size() > kPreviewLoadColumn) cells[kSongLoadColumn] = cells[kPreviewLoadColumn] = "1";
            text += fmt::format("{}\n", fmt::join(cells, ","));
        }
        replaceAsset(path, text);
        services().locale = "en_US";
    }

    void act() {
        const int finger = dice_.roll(0, kFingers - 1);
        // Out of 200: 110 taps, 25 presses, 25 slides, 25 lifts, 9 turns of the wheel, 4 keys, 1
        // covering, and 1 chance in three to knock on the star. Presses and lifts are drawn
        // separately, so a finger may go down twice or be lifted when it is not down.
        const int choice = dice_.roll(1, 200);
        if (choice <= 110) return tapAt(finger, dice_.oneIn(3) ? anywhere() : target());
        if (choice <= 135) return press(finger, dice_.oneIn(2) ? anywhere() : target());
        if (choice <= 160) return slide(finger);
        if (choice <= 185) return input().touchEnded(finger, fingers_[finger]);
        if (choice <= 194) return input().wheelTurned(anywhere(), dice_.between(-15, 15));
        if (choice <= 198) return input().keyReleased(dice_.oneIn(4) ? Key::Menu : Key::Back);
        if (choice == 199) return world_.coverGame(dice_.between(0, 0.3f));
        if (dice_.oneIn(3)) knockOnStar();
    }

    Vec2 anywhere() { return winSize().at(dice_.between(0, 1), dice_.between(0, 1)); }

    // The foremost buttons are the likeliest to be in reach.
    Vec2 target() {
        // While there are rows, three touches in four aim at a tile, half of these in the front
        // row. Otherwise a button is drawn, and one time in three only the last four of the list
        // take part: of ten buttons, the first six are dropped.
        const ShowLayer* field = player.field();
        if (field && !field->getRows().empty() && !dice_.oneIn(4)) {
            const ShowRow* row = dice_.oneIn(2) ? field->getRows().front() : dice_.among(field->getRows());
            return player.aimAt(*dice_.among(row->getTiles()));
        }
        auto buttons = liveButtons();
        if (buttons.size() > 4 && dice_.oneIn(3)) buttons.erase(buttons.begin(), buttons.end() - 4);
        return buttons.empty() ? anywhere() : centreOf(dice_.among(buttons));
    }

    void press(int finger, Vec2 point) { input().touchBegan(finger, fingers_[finger] = point); }

    void tapAt(int finger, Vec2 point) {
        press(finger, point);
        input().touchEnded(finger, point);
    }

    void slide(int finger) {
        // The factor 1.2 lets the finger overshoot: from x = 100 towards 600 it may come to 700,
        // even outside the window.
        fingers_[finger] = fingers_[finger] + (anywhere() - fingers_[finger]) * dice_.between(0, 1.2f);
        input().touchMoved(finger, fingers_[finger]);
    }

    // Chance alone would never open the developer panel.
    void knockOnStar() {
        const Node* star = buttonShowing("homeScene/starSmall.png");
        if (!star) return;
        const Vec2 point = centreOf(star);
        for (int knock = 0; knock < 8; ++knock) tap(point);
    }

    // The background comes first, because a covered game may still have a field in the Playing
    // state and yet must be silent. In the other states of the field, music is neither demanded
    // nor forbidden.
    void checkMusic() const {
        const bool heard = sound.state == RecordingAudio::State::Playing;
        if (!director().isAnimating()) {
            ASSERT_FALSE(heard) << sound.music << " plays in the background";
        } else if (player.fieldIs(ShowLayer::State::Playing)) {
            ASSERT_TRUE(heard && sound.music.ends_with(songFileName(songs().getStartMusic()->getID()))) << sound.music;
        } else if (player.fieldIs(ShowLayer::State::Waiting)) {
            ASSERT_FALSE(heard) << sound.music << " plays before the start tile is tapped";
        }
    }

    void checkFrame() {
        ++frames;
        // The recorded calls are not needed here and would pile up over thousands of frames.
        javaSide.calls.clear();
        ASSERT_GE(std::min(wallet().coins, wallet().diamonds), 0);
        // One test serves both coordinates, as an infinity or a NaN in either makes the sum not
        // finite.
        const auto isFinite = [](const DrawList::Vertex& at) { return std::isfinite(at.position.x + at.position.y); };
        ASSERT_TRUE(std::ranges::all_of(drawFrame().vertices(), isFinite)) << whereabouts();
        // Past this line comes only the first frame of a new scene, so each scene is counted once.
        // The weak pointer must be empty by then: if it is not, something still holds the previous
        // scene.
        if (scene_.get() == runningScene()) return;
        ASSERT_FALSE(scene_) << "a scene outlives its time";
        scene_ = runningScene();
        games += sceneIs<GameScene>();
        results += sceneIs<GameOverScene>();
    }

    // The dice must stay above the world, since members are built in order of declaration and
    // world_ is given dice_.
    Dice dice_{static_cast<unsigned>(GetParam())};
    FickleWorld world_{*this, dice_};
    Vec2 fingers_[kFingers];
    Weak<Scene> scene_;
};

TEST_P(RandomPlay, BreaksNothingAndAlwaysLeavesAWayHome) {
    chooseDevice();
    switchOn();
    // The budget is looked at only between spells, so a run goes somewhat beyond it.
    while (frames < numberFromEnvironment("TUNORRA_FRAMES", 6000) && !HasFailure()) {
        playAtRandom();
        ASSERT_TRUE(findWayHome()) << "stuck after frame " << frames << ": " << whereabouts();
    }
    EXPECT_THAT(missingThings(), testing::IsEmpty());
    std::printf("seed %d: %d frames, %d games, %d results, %d stars, %d videos, %d interstitials, %d downloads\n",
                GetParam(), frames, games, results, songs().getStarAllCount(), ads.videosShown, ads.interstitialsShown,
                downloads());
}

// The seed becomes the end of the test's name, as in
// Seed/RandomPlay.BreaksNothingAndAlwaysLeavesAWayHome/3.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

} // namespace
} // namespace tunorra::test
