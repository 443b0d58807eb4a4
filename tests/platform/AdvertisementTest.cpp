/*
 * Plays the game's advertisement rules against a scripted Java side, with no virtual machine. A
 * test sets what ScriptedAds will answer, asks GameData for an advertisement, then lets game time
 * pass with step or wait. Callbacks, whether scripted or sent directly through fromJava, take
 * effect in that time. Results are read from GameData's state, the messages shown and the calls
 * recorded in javaSide. The fixtures share one base, which begins with an empty scene because
 * waits and masks belong to a scene.
 */
#include "app/NotificationNames.h"
#include "app/ui/ProgressTouchLayers.h"
#include "data/GameData.h"
#include "platform/JavaCallbacks.h"
#include "platform/JavaClasses.h"
#include "support/Harness.h"
#include "support/ScriptedAds.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Advertisements : public Harness {
public:
    Advertisements() {
        showEmptyScene();
        // A notice that carries no number is kept as 0. The tests below expect 4 when a wait for a
        // video runs out.
        observers.add(notice::kShowMessage, [this](const Ref* code) { messages.push_back(IntRef::valueOr(code, 0)); });
    }

    // "event placement value" of each advertisement event since the last look.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> events;
        // Empties the whole record, not just the events, so checks with callsTo or textsSentTo
        // must come before this.
        for (const auto& call : std::exchange(javaSide.calls, {})) {
            // Events are recognised by their class and by a signature ending in two ints; the
            // three texts read below come ahead of those.
            if (call.className != javaClass::kThinkingData || !call.signature.ends_with("II)V")) continue;
            const auto text = [&](int index) { return std::get<std::string>(call.arguments.at(index)); };
            events.push_back(fmt::format("{} {} {}", text(0), text(1), text(2)));
        }
        return events;
    }

    ScriptedAds ads{javaSide};
    GameData& data = GameData::getInstance();
    Observers observers;
    std::vector<int> messages;
};

class RewardedVideo : public Advertisements {
public:
    // "store" comes back as the placement in the events, while "diamonds" is the text handed to
    // Java with a video shown at once.
    void ask() { data.showRewordAds("store", RewardKind::Diamonds, 2, "diamonds"); }
    RewardResult result() const { return data.getRewordAdsCallBackTag(); }
    bool isWaiting() const { return findFirst<ProgressTouchLayers>() != nullptr; }
};

TEST_F(RewardedVideo, WatchedInTheBackgroundEarnsTheRewardAndIsCounted) {
    ask();
    EXPECT_EQ(result(), RewardResult::Pending);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(sound.getMusicVolume(), 0);
    EXPECT_THAT(javaSide.textsSentTo("showRewardedAds"), ElementsAre("diamonds"));

    // The answer must be handled even though the game is in the background when it arrives.
    director().enterBackground();
    step();
    EXPECT_EQ(result(), RewardResult::Earned);
    EXPECT_EQ(sound.getMusicVolume(), 1);
    EXPECT_EQ(data.getAdvShowCount(), 1);
    EXPECT_EQ(data.getRewordShowCount(), 1);
    EXPECT_EQ(data.getAdiCdTime(), 15);
    EXPECT_EQ(javaSide.callsTo("requestRewardedAds").size(), 1u);
    EXPECT_THAT(takeEvents(),
                ElementsAre("ads_show store null", "ads_request store null", "ads_show_success store null"));
}

// The music returns as it does after a watched video, but neither the count nor the cool-down
// moves.
TEST_F(RewardedVideo, CancelledEarnsAndCountsNothing) {
    ads.nextVideo = ScriptedAds::Video::Cancelled;
    ask();
    step();
    EXPECT_EQ(result(), RewardResult::Failed);
    EXPECT_EQ(sound.getMusicVolume(), 1);
    EXPECT_EQ(data.getAdvShowCount(), 0);
    EXPECT_EQ(data.getAdiCdTime(), 0);
}

TEST_F(RewardedVideo, OneThatLoadsDuringTheWaitIsShown) {
    ads.videoLoaded = false;
    ask();
    wait(4);
    EXPECT_TRUE(isWaiting());
    ads.loadVideo();
    // Seven seconds have now passed, more than a wait may last, so the empty message list shows
    // that the video ended the wait.
    wait(3);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(result(), RewardResult::Earned);
    // A video shown after a wait is sent with this text, not with the one given to ask.
    EXPECT_THAT(javaSide.textsSentTo("showRewardedAds"), ElementsAre("delokbing"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(RewardedVideo, OneThatLoadsTooLateOrForAnotherSceneIsNotShown) {
    ads.videoLoaded = false;
    ask();
    // Just past the limit: the daily cap test finds a wait still running at 4.9 seconds and over
    // at 5.3.
    wait(5.3f);
    EXPECT_EQ(result(), RewardResult::Failed);
    EXPECT_THAT(messages, ElementsAre(4));
    EXPECT_THAT(takeEvents(), ElementsAre("ads_request store null", "ads_request_fail store null"));
    ads.loadVideo();
    step();

    ads.videoLoaded = false;
    ask();
    // Replacing the scene abandons the request, so the video that loads next has nobody to be
    // shown to.
    showEmptyScene();
    ads.loadVideo();
    step();
    EXPECT_EQ(ads.videosShown, 0);
}

TEST_F(RewardedVideo, OneThatIsGoneWhenItsTurnComesFails) {
    ads.videoLoaded = false;
    ask();
    // Java reports a loaded video while videoLoaded still says no. The game asks again before
    // showing, and fails at once instead of waiting on.
    fromJava::onRewardedAdLoadedFinish();
    step();
    EXPECT_EQ(result(), RewardResult::Failed);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(ads.videosShown, 0);
}

TEST_F(RewardedVideo, AnEarlierWaitDoesNotFailALaterRequest) {
    ads.videoLoaded = false;
    ask();
    wait(4);
    ask();
    // Eight seconds after the first request but four after the second. The first wait would have
    // ended at about five and must not fail its successor.
    wait(4);
    EXPECT_EQ(result(), RewardResult::Pending);
    ads.videoLoaded = true;
    ask();
    // Runs to twelve seconds, past the second wait's end at about nine, which must not spoil the
    // reward already earned.
    wait(4);
    EXPECT_EQ(result(), RewardResult::Earned);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(RewardedVideo, OneGivenUpForWantOfAnAnswerGrantsNothingWhenTheAnswerComesLate) {
    ads.nextVideo = ScriptedAds::Video::Unanswered;
    ask();
    wait(6);
    // With no answer after six seconds, a tap gives the video up.
    tap(Vec2{360, 640});
    ASSERT_EQ(result(), RewardResult::Failed);
    data.removeRewordLayer();

    ads.videoLoaded = false;
    ads.nextVideo = ScriptedAds::Video::Watched;
    ask();
    // The late answer to the first video. The second request has shown nothing yet, so the answer
    // must neither earn its reward nor be counted.
    fromJava::onRewardedAdViewed();
    wait(1);
    EXPECT_EQ(result(), RewardResult::Pending);
    EXPECT_EQ(data.getAdvShowCount(), 0);

    ads.loadVideo();
    wait(0.1f);
    EXPECT_EQ(result(), RewardResult::Earned);
    // Two videos were shown, but only the second was counted.
    EXPECT_EQ(ads.videosShown, 2);
    EXPECT_EQ(data.getAdvShowCount(), 1);
}

TEST_F(RewardedVideo, AtTheDailyCapAnUncollectedRewardGrantsNothing) {
    // One below the cap: this video still plays and brings the count to 30, after which none is
    // shown.
    data.setAdvShowCount(29);
    ask();
    step();
    ASSERT_EQ(result(), RewardResult::Earned);

    // The earlier Earned must give way to Pending, or asking again would grant the same reward
    // twice. Though a video is loaded, the request waits out its time and fails.
    ask();
    ads.loadVideo();
    wait(4.9f);
    EXPECT_EQ(result(), RewardResult::Pending);
    EXPECT_TRUE(isWaiting());
    wait(0.4f);
    EXPECT_EQ(result(), RewardResult::Failed);
    EXPECT_THAT(messages, ElementsAre(4));
    EXPECT_EQ(ads.videosShown, 1);
}

TEST_F(RewardedVideo, AMaskHoldsOffOtherRequestsForItsOwnTimeAndScene) {
    EXPECT_TRUE(data.createRewordLayer());
    wait(3);
    EXPECT_FALSE(data.createRewordLayer());
    data.removeRewordLayer();
    EXPECT_TRUE(data.createRewordLayer());
    // Eight seconds in all: the first mask's time would have run out at about five, but the
    // second, made at three, holds until a little after eight.
    wait(5);
    EXPECT_FALSE(data.createRewordLayer()) << "the first mask's time freed the second";
    wait(0.2f);
    EXPECT_TRUE(data.createRewordLayer());
    // The mask just made stays with the old scene, so a new one is allowed at once.
    showEmptyScene();
    EXPECT_TRUE(data.createRewordLayer());
}

class Interstitial : public Advertisements {
public:
    Interstitial() { ads.interstitialLoaded = true; }

    void ask() {
        askThen([this] { ++continued; });
    }
    void askThen(std::function<void()> continuation) { data.showFullAds(std::move(continuation), "result", 6, 1); }

    int continued = 0;
};

TEST_F(Interstitial, TheGameGoesOnOnceWhenItClosesAndOnlyTheButtonStartsTheCoolDown) {
    ads.nextInterstitial = ScriptedAds::Interstitial::ClosedOtherwise;
    ask();
    EXPECT_EQ(continued, 0);
    // Reports a second closing on top of the scripted one; the continuation must still run only
    // once.
    fromJava::onInterstitialClosed();
    step();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(data.getAdiCdTime(), 0);

    ads.nextInterstitial = ScriptedAds::Interstitial::ClosedByButton;
    float coolDown = 0;
    // Reads the cool-down from inside the continuation, so it has to be set before the game goes
    // on.
    askThen([&] { coolDown = data.getAdiCdTime(); });
    step();
    EXPECT_EQ(coolDown, 15);
    EXPECT_EQ(data.getAdiShowCount(), 2);
}

TEST_F(Interstitial, TheCoolDownAndTheDailyCapSkipItSilently) {
    data.setAdiCdTime(3);
    ask();
    data.setAdiCdTime(0);
    data.setAdiShowCount(20);
    ask();
    // An empty continuation must be accepted; calling an empty std::function would throw.
    askThen({});
    // The two filled continuations ran with no step in between: a skipped advertisement does not
    // hold the game up.
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(ads.interstitialsShown, 0);
    EXPECT_THAT(javaSide.callsTo("listernEnvent"), IsEmpty());
}

TEST_F(Interstitial, WithNoneLoadedOneIsRequestedAndItsFateTracked) {
    ads.interstitialLoaded = false;
    ask();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(javaSide.callsTo("requestFullAds").size(), 1u);
    EXPECT_THAT(javaSide.textsSentTo("listernEnvent"), testing::Contains("adi_isready"));

    // The request is already over for the game, yet the later events still carry its placement,
    // "result". The callbacks are handled in the order they came.
    fromJava::onInterstitialFild();
    fromJava::onInterstitialSuccess();
    fromJava::onInterstitialShowFild();
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("ads_request result null", "ads_request_fail result Not_Load",
                                          "ads_request_success result null", "ads_show_success result Not_Show"));
    EXPECT_EQ(data.getAdiShowCount(), 0);
}

TEST_F(Interstitial, OneThatVanishesBeforeItsShowIsGivenUp) {
    javaSide.scripts["getFullAdsLoaded"] = [this](const JavaCall&) {
        // Answers yes the first time and no from then on, so the advertisement is there when asked
        // for and gone when it is checked again.
        return std::exchange(ads.interstitialLoaded, false);
    };
    ask();
    EXPECT_EQ(continued, 0);
    wait(0.15f);
    EXPECT_EQ(continued, 1);
    // Giving up starts the cool-down although nothing was shown.
    EXPECT_EQ(data.getAdiCdTime(), 15);
    EXPECT_EQ(ads.interstitialsShown, 0);
}

TEST_F(Interstitial, AContinuationMayBeDroppedOrAskForTheNextOne) {
    // This way of closing starts no cool-down; after the button, the requests that follow would be
    // skipped.
    ads.nextInterstitial = ScriptedAds::Interstitial::ClosedOtherwise;
    ask();
    data.clearFullAdsCallBack();
    wait(1);
    EXPECT_EQ(continued, 0);

    // The continuation asks again while it runs, so its slot must be emptied before the call.
    // Clearing it afterwards would erase the new continuation and leave continued at 0.
    askThen([this] { ask(); });
    wait(1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ads.interstitialsShown, 3);
}

TEST_F(Advertisements, TheBannerShowsWhileAnyPageWantsIt) {
    // Requests are counted: two pages want the banner, so the first false leaves one and it stays.
    // The third false finds the count at zero and must not take it below, or the last true would
    // not bring the banner back.
    const std::pair<bool, bool> requestAndBanner[] = {{true, true},   {true, true},   {false, true},
                                                      {false, false}, {false, false}, {true, true}};
    for (const auto& [request, banner] : requestAndBanner) {
        data.setBannerAdsVisible(request);
        EXPECT_EQ(ads.bannerVisible, banner);
    }
}

TEST_F(Advertisements, AVipSeesNoneAndIsRewardedAtOnce) {
    // One is loaded, so only the VIP state can be the reason that none is shown. All the results
    // below are there without a step.
    ads.interstitialLoaded = true;
    data.setIsOpenVip(true);
    bool continued = false;
    data.showFullAds([&] { continued = true; }, "result", 6, 1);
    data.showRewordAds("store", RewardKind::Diamonds, 2, "");
    data.setBannerAdsVisible(true);
    EXPECT_TRUE(continued);
    EXPECT_EQ(data.getRewordAdsCallBackTag(), RewardResult::Earned);
    EXPECT_EQ(ads.videosShown + ads.interstitialsShown, 0);
    EXPECT_FALSE(ads.bannerVisible);
}

} // namespace
} // namespace tunorra::test
