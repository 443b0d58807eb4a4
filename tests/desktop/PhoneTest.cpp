#include "desktop/Phone.h"

#include "app/ui/Advertisements.h"
#include "data/GameData.h"
#include "support/ScriptedPlayer.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;
using enum PointerEvent::Phase;

class DesktopPhone : public Harness {
public:
    DesktopPhone() {
        initializeLibrary();
        // Returning true accepts the touch; its location is recorded in the game's coordinates,
        // not the window's.
        showEmptyScene()->setTouchListener({.began = [this](const Touch& touch) {
            touches.push_back(touch.location);
            return true;
        }});
        phone.fitInto({360, 640});
    }

    void frame(float seconds, const std::vector<WindowEvent>& events = {}) {
        // Time passes before the events are handled, so a frame's duration belongs to the state
        // before its events. Another order would change the sums in the tests below.
        phone.passTime(seconds);
        for (const auto& event : events) phone.handle(event);
        phone.step();
    }
    void frames(float seconds) {
        for (; seconds > 0; seconds -= kFrame) frame(kFrame);
    }

    // Declared before the phone, which is constructed with a reference to it and must be destroyed
    // first.
    DesktopJava desktopJava;
    Phone phone{desktopJava};
    std::vector<Vec2> touches;
};

TEST_F(DesktopPhone, AWideWindowIsLetterboxedAndItsBarsAreDead) {
    phone.fitInto({1000, 640});
    // The height limits the picture to 360 wide, which leaves (1000 - 360) / 2 = 320 on each side.
    EXPECT_EQ(phone.viewport(), (Rect{{320, 0}, {360, 640}}));
    frame(kFrame, {PointerEvent{Down, 0, {100, 320}}, PointerEvent{Down, 1, {410, 320}}, KeyEvent{'d', true}});
    // The press at x 100 falls in the left bar and is dropped. The one at 410 is 90 into the
    // picture, and the game's screen is twice as large, so it arrives at 180, 640. The key makes
    // no touch here.
    EXPECT_THAT(touches, ElementsAre(Vec2{180, 640}));
}

TEST_F(DesktopPhone, FrameTimesAddUpToTheTimeInTheForeground) {
    float played = 0;
    runningScene()->timers().everyFrame("clock", [&](float dt) { played += dt; });
    frame(0);
    frame(3);
    frame(0.25f, {FocusEvent{false}});
    frame(60);
    frame(60, {FocusEvent{true}});
    frame(0.5f);
    // 3 + 0.25 + 0.5. The quarter second passes before the focus is lost and counts; the second
    // minute passes before the focus returns and does not.
    EXPECT_FLOAT_EQ(played, 3.75f);
}

TEST_F(DesktopPhone, AMinimisedOrHiddenWindowIsInTheBackgroundUntilItIsBothShownAndFocused) {
    float played = 0;
    runningScene()->timers().everyFrame("clock", [&](float dt) { played += dt; });
    // Each event, and whether the game is then in the background.
    using Step = std::pair<WindowEvent, bool>;
    // The last two ways bring back only one of focus and visibility at first, in both orders; the
    // game must stay in the background until the other follows.
    const std::vector<std::vector<Step>> ways = {
        {{VisibilityEvent{false}, true}, {VisibilityEvent{true}, false}},
        {{VisibilityEvent{false}, true},
         {FocusEvent{false}, true},
         {VisibilityEvent{true}, true},
         {FocusEvent{true}, false}},
        {{FocusEvent{false}, true},
         {VisibilityEvent{false}, true},
         {FocusEvent{true}, true},
         {VisibilityEvent{true}, false}},
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        sound.playMusic("localFile/1112_s.mp3", true);
        for (size_t step = 0; step < ways[way].size(); ++step) {
            SCOPED_TRACE(testing::Message() << "way " << way << ", step " << step);
            const auto& [event, inBackground] = ways[way][step];
            played = 0;
            frame(kFrame, {event});
            // A full second after the event, so a game still running in the background would show
            // in played.
            frame(1);
            EXPECT_EQ(gameData().getIsGameClose(), inBackground);
            EXPECT_EQ(phone.isIdle(), inBackground);
            EXPECT_EQ(played > 0, !inBackground);
            if (inBackground) {
                EXPECT_EQ(sound.state, RecordingAudio::State::Paused);
            }
        }
    }
    const auto events = javaSide.textsSentTo("listernEnvent");
    // One report for each way: losing focus while already hidden must not announce the background
    // a second time.
    EXPECT_EQ(std::ranges::count(events, "Enter_Game_OtherPage"), ways.size());
    EXPECT_EQ(std::ranges::count(events, "Enter_Game_Page"), ways.size());
}

TEST_F(DesktopPhone, AVideoTakesTwoSecondsInTheBackgroundUnlessEscapeCancelsIt) {
    javaSide.answer("getRewardedAdsLoaded", true);
    // Passes the game's request on to the desktop implementation, so the video under test is the
    // real desktop one and not a scripted answer.
    javaSide.scripts["showRewardedAds"] = [this](const JavaCall& call) { return *desktopJava.call(call); };
    std::vector<std::string> outcomes;
    const auto ask = [&] {
        requestRewardedVideo(
            runningScene(), {.placement = "shop", .kind = RewardKind::Coins}, [&] { outcomes.push_back("rewarded"); },
            [&] { outcomes.push_back("failed"); });
        // Stops just short of the two seconds, while the video still covers the game. The first
        // request then runs to its end, and the second is cut off by Escape at this same point.
        frames(1.9f);
        EXPECT_TRUE(gameData().getIsGameClose());
    };
    ask();
    frames(0.8f);
    ask();
    frame(kFrame, {KeyEvent{KeyEvent::kEscape, true}, KeyEvent{KeyEvent::kEscape, false}});
    frames(0.7f);
    EXPECT_THAT(outcomes, ElementsAre("rewarded", "failed"));
    EXPECT_FALSE(gameData().getIsGameClose());
}

using ColumnKeys = Game;

TEST_F(ColumnKeys, AreFourFingersOnTheJudgementLine) {
    ScriptedPlayer{*this}.open(1112);
    std::vector<Vec2> down, up;
    // This node lies above everything else and swallows the touches, so they are recorded here and
    // do not reach the game's own columns.
    runningScene()
        ->addChild(make<Node>(), INT_MAX)
        ->setTouchListener({.swallows = true,
                            .began = [&](const Touch& touch) { return down.push_back(touch.location), true; },
                            .ended = [&](const Touch& touch) { up.push_back(touch.location); }});
    DesktopJava desktopJava;
    Phone phone{desktopJava};
    for (const char key : {'k', 'd', 'g', 'j', 'f'}) phone.handle(KeyEvent{key, true});
    phone.handle(KeyEvent{'d', false});
    const float line = gameData().getStartHeiht();
    // Five keys are pressed but four touches arrive, as g belongs to no column. The x values are
    // the centres of four columns 180 wide, in the order of the presses.
    EXPECT_THAT(down, ElementsAre(Vec2{630, line}, Vec2{90, line}, Vec2{450, line}, Vec2{270, line}));
    EXPECT_THAT(up, ElementsAre(Vec2{90, line}));
}

} // namespace
} // namespace tunorra::test
