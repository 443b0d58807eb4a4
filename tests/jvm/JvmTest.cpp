// Loaded into a real virtual machine after the game's library. These tests share its one process, and run on a
// native thread that stands for the engine's.

#include <future>
#include <sstream>

#include <gmock/gmock.h>
#include <jni.h>

#include "data/GameData.h"
#include "engine/core/EngineThread.h"
#include "engine/core/Log.h"
#include "engine/services/Java.h"
#include "platform/AdvertisingCtrl.h"
#include "platform/EquipmentCtrl.h"
#include "platform/FireBaseCtrl.h"
#include "platform/ShushuCtrl.h"

namespace tunorra::test {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Slashes rather than dots, because JNI looks classes up in that form, and the error lines checked
// further down quote names the same way.
constexpr std::string_view kProbe = "tunorra/test/Probe";

// Starts a test with an empty record of Java calls and fails it at the end if an error line is
// still held. A test that provokes errors must therefore empty loggedErrors itself.
class Jvm : public testing::Test {
public:
    Jvm() {
        // The sink holds this fixture's address, so it must not outlive the fixture; the
        // destructor takes it out again.
        setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) loggedErrors.emplace_back(line);
        });
        // Throws away what earlier tests left in the shared process, since the tests compare whole
        // lists of calls. It runs after the sink is set, so an error logged here counts too.
        takeCalls();
    }
    ~Jvm() override {
        EXPECT_THAT(loggedErrors, IsEmpty());
        setLogSink({});
    }

    // Java hands the record over as one text with a call per line, and taking it empties it there.
    // No calls gives an empty vector. An argument with a line break in it would be split into two
    // entries.
    static std::vector<std::string> takeCalls() {
        std::vector<std::string> calls;
        std::istringstream lines(callJava<std::string>(kProbe, "takeCalls"));
        for (std::string line; std::getline(lines, line);) calls.push_back(line);
        return calls;
    }

    // The callback comes from another Java thread, and must not take effect before the engine's thread runs it.
    static void expectEffect(const std::string& callback, const std::function<bool()>& tookEffect) {
        callJava(kProbe, "sendAdCallback", callback);
        // The condition is evaluated twice, before and after the work runs. One that consumes what
        // it looks at is welcome: the first look clears old calls, and the second sees only what
        // the work added.
        EXPECT_FALSE(tookEffect()) << callback;
        runHandedOverWork();
        EXPECT_TRUE(tookEffect()) << callback;
    }

    // Both objects belong to the whole process, so what a test changes in them is still there for
    // the next one.
    EquipmentCtrl& device = EquipmentCtrl::getInstance();
    AdvertisingCtrl& ads = AdvertisingCtrl::getInstance();
    std::vector<std::string> loggedErrors;
};

// An entry reads Class.method(parameters)result [arguments], with JNI's type letters and T for a
// text. ElementsAre also fixes the order and allows no further call.
TEST_F(Jvm, DeviceCallsArrive) {
    EXPECT_TRUE(device.getNetWorkIdel());
    // Java is asked only for a number, getTotalMemory()J; the yes or no is worked out on this
    // side.
    EXPECT_FALSE(device.getLowMemoryEquipment());
    EXPECT_EQ(device.getVersionName(), "2.5");
    EXPECT_EQ(device.getPhoneSim(), "") << "Java answers null";
    EXPECT_EQ(device.getLocalCode(), "BR");
    // Arrives as getNetCode with no result, so this call cannot bring the answer back. Some other
    // names differ between the two sides as well: showKaiPingAd arrives as showAppAd.
    device.requsetNetCode();
    device.doRate();
    device.doShake(20);
    device.setIsOnGamePlay(true);
    device.setGameIsPlay(false);
    device.setIsfirstLoad(true);
    device.showKaiPingAd();
    device.debugLog("tag", "text");
    device.debugLog("tag", 0.25);
    EXPECT_THAT(takeCalls(),
                ElementsAre("EquipmentData.getNetWorkIdel()Z []", "EquipmentData.getTotalMemory()J []",
                            "EquipmentData.getVersionName()T []", "EquipmentData.getPhoneSim()T []",
                            "EquipmentData.getLocalCode()T []", "EquipmentData.getNetCode()V []",
                            "EquipmentData.doRate()V []", "EquipmentData.doShake(I)V [20]",
                            "EquipmentData.setIsOnGamePlay(Z)V [true]", "EquipmentData.setGameIsPlay(Z)V [false]",
                            "EquipmentData.setIsFirstLoad(Z)V [true]", "EquipmentData.showAppAd()V []",
                            "EquipmentData.debugLog(TT)V [tag, text]", "EquipmentData.debugLog(TD)V [tag, 0.25]"));
}

TEST_F(Jvm, AdvertisementCallsArrive) {
    ads.initAdvertising(true);
    ads.openAdDebug();
    ads.requestRewardedAds();
    // The probe answers true here and false for the full-screen advertisement, so swapping the two
    // queries would fail the test.
    EXPECT_TRUE(ads.getRewardedAdsLoaded());
    ads.showRewardedAds("revive");
    ads.requestFullAds();
    EXPECT_FALSE(ads.getFullAdsLoaded());
    ads.showFullAds();
    ads.setBannerVisible(false);
    EXPECT_THAT(takeCalls(),
                ElementsAre("EquipmentData.initAdvertising(Z)V [true]", "EquipmentData.openAdDebug()V []",
                            "EquipmentData.requestRewardedAds()V []", "EquipmentData.getRewardedAdsLoaded()Z []",
                            "EquipmentData.showRewardedAds(T)V [revive]", "EquipmentData.requestFullAds()V []",
                            "EquipmentData.getFullAdsLoaded()Z []", "EquipmentData.showFullAds()V []",
                            "EquipmentData.setBannerVisible(Z)V [false]"));
}

TEST_F(Jvm, AnalyticsCallsArrive) {
    auto& fireBase = FireBaseCtrl::getInstance();
    fireBase.listernEnvent("e");
    fireBase.listernEnvent("e", "a", "b");
    // Four texts and a number go to a Java method of another name, listernADEnvent. The last call
    // to shushu does the same.
    fireBase.listernEnvent("e", "a", "b", "c", 0.5);
    auto& shushu = ShushuCtrl::getInstance();
    shushu.initData("now", "A 1.0", true);
    // A literal converts to bool more readily than to a string class, so an overload set without
    // care could send "v" as true. The expected (TTT) entry guards against that.
    shushu.listernEnvent("e", "k", "v");
    shushu.listernEnvent("e", "k", -7);
    shushu.listernEnvent("e", "k", 0.1);
    shushu.listernEnvent("e", "k", true);
    shushu.listernEnvent("e", "k", "v", 1, 2);
    shushu.listernEnvent("e", "k", "v", 1, 2, 3.5f, 4.5f);
    shushu.listernEnvent("e", "a", "b", "c", 0.5);
    EXPECT_THAT(takeCalls(),
                ElementsAre("FireBaseCtrl.listernEnvent(T)V [e]", "FireBaseCtrl.listernEnvent(TTT)V [e, a, b]",
                            "FireBaseCtrl.listernADEnvent(TTTTD)V [e, a, b, c, 0.5]",
                            "ThinkingAnalyticsSDKCtrl.initSdk(TTZ)V [now, A 1.0, true]",
                            "ThinkingAnalyticsSDKCtrl.listernEnvent(TTT)V [e, k, v]",
                            "ThinkingAnalyticsSDKCtrl.listernEnvent(TTI)V [e, k, -7]",
                            "ThinkingAnalyticsSDKCtrl.listernEnvent(TTD)V [e, k, 0.1]",
                            "ThinkingAnalyticsSDKCtrl.listernEnvent(TTZ)V [e, k, true]",
                            "ThinkingAnalyticsSDKCtrl.listernEnvent(TTTII)V [e, k, v, 1, 2]",
                            "ThinkingAnalyticsSDKCtrl.listernEnvent(TTTIIFF)V [e, k, v, 1, 2, 3.5, 4.5]",
                            "ThinkingAnalyticsSDKCtrl.listernADEnvent(TTTTD)V [e, a, b, c, 0.5]"));
}

TEST_F(Jvm, AdvertisementCallbacksDoTheirWorkOnTheEnginesThread) {
    // Show must come before hide: expectEffect first demands that the effect is absent, and hiding
    // has one only while the banner counts as shown.
    expectEffect("onBannerShow", [this] { return ads.getIsBannerShowIdel(); });
    expectEffect("onBannerHide", [this] { return !ads.getIsBannerShowIdel(); });

    // Both ways of closing an interstitial fill the same slot, so five callbacks share four
    // setters. The flag is new in each round, so the second closing cannot pass on the strength of
    // the first.
    for (const auto& [callback, fillSlot] :
         {std::pair{"onInterstitialClosed", &AdvertisingCtrl::setFullAdClosedCallback},
          {"onInterstitialClickClosed", &AdvertisingCtrl::setFullAdClosedCallback},
          {"onRewardedAdLoadedFinish", &AdvertisingCtrl::setRewardedAdLoadedCallback},
          {"onRewardedAdViewed", &AdvertisingCtrl::setRewardedAdViewedCallback},
          {"onRewardedAdCanceled", &AdvertisingCtrl::setRewardedAdCanceledCallback}}) {
        bool fired = false;
        std::invoke(fillSlot, ads, [&] { fired = true; });
        expectEffect(callback, [&] { return fired; });
    }

    for (const auto& [callback, event] : {std::pair{"onInterstitialSuccess", "[ads_request_success, load, null,"},
                                          {"onInterstitialFild", "[ads_request_fail, load, Not_Load,"},
                                          {"onInterstitialShowSuccess", "[ads_show_success, load, null,"},
                                          {"onInterstitialShowFild", "[ads_show_success, load, Not_Show,"}}) {
        // The first look empties the record, so the event must come from the handed-over work. The
        // copy in the capture is needed because C++17 lambdas cannot capture a structured binding
        // by name.
        expectEffect(callback, [event = event] { return testing::Value(takeCalls(), Contains(HasSubstr(event))); });
    }
}

TEST_F(Jvm, CallbacksCarryTheirTextsToTheEnginesThread) {
    // The country is a character outside the basic plane, which takes two UTF-16 units. It must
    // come back whole in the stored text and again inside the impression event.
    callJava(kProbe, "sendNetCode", "\"country\":\"🎹\"");
    callJava(kProbe, "sendImpression", 0.002);
    EXPECT_EQ(gameData().getNetCode(), "");
    EXPECT_THAT(takeCalls(), IsEmpty());
    // Runs both pieces of work, the net code first; the impression event takes its country from
    // it.
    runHandedOverWork();
    EXPECT_EQ(gameData().getNetCode(), "\"country\":\"🎹\"");
    EXPECT_THAT(takeCalls(), IsSupersetOf({"FireBaseCtrl.listernADEnvent(TTTTD)V [ad_impression, network, , 🎹, 0.002]",
                                           "AppFlyerCtrl.logEvent(TD)V [Ad_Impression_Revenue, 0.002]"}));

    // The text null is stored as an empty code, which also undoes this test's change to the shared
    // game data.
    callJava(kProbe, "sendNetCode", "null");
    runHandedOverWork();
    EXPECT_EQ(gameData().getNetCode(), "");
}

// unitsOf spells a text as UTF-16 units in hexadecimal, and textOf builds a text from such units.
TEST_F(Jvm, AnyTextCrossesSafely) {
    // U+1F3B9 less 0x10000 is 0xF3B9: its upper bits 0x3C give d83c and its lower ten, 0x3B9, give
    // dfb9. The length 3 keeps the zero character, where a plain literal would end. U+10FFFF is
    // the highest code point.
    const std::pair<std::string, std::string> sound[] = {
        {"aé曲🎹", "0061 00e9 66f2 d83c dfb9"}, {{"a\0b", 3}, "0061 0000 0062"}, {"\U0010FFFF", "dbff dfff"}};
    for (const auto& [text, units] : sound) {
        EXPECT_EQ(callJava<std::string>(kProbe, "unitsOf", text), units);
        EXPECT_EQ(callJava<std::string>(kProbe, "textOf", units), text);
    }
    // A sequence cut short costs one replacement character, and the text after it survives: E6 9B
    // before "!" gives fffd 0021. C0 80, JNI's own spelling of the zero character, is refused, as
    // are an encoded surrogate and a value above U+10FFFF.
    const std::pair<std::string, std::string> broken[] = {{"", ""},
                                                          {"\xFF\x80!", "fffd fffd 0021"},
                                                          {"\xE6\x9B!\xF0\x9F", "fffd 0021 fffd"},
                                                          {"\xC0\x80", "fffd"},
                                                          {"\xED\xA0\x80", "fffd"},
                                                          {"\xF4\x90\x80\x80", "fffd"}};
    for (const auto& [text, units] : broken) EXPECT_EQ(tryCallJava<std::string>(kProbe, "unitsOf", text), units);
    // The halves of a pair stand alone here, so each becomes a replacement character on the way
    // back.
    EXPECT_EQ(callJava<std::string>(kProbe, "textOf", "dfb9 0021 d83c"), "\uFFFD!\uFFFD");
}

TEST_F(Jvm, AFailedCallGivesALineAndLeavesNoReferenceBehind) {
    // A hundred rounds, yet the list at the end holds one line for the missing class and one for
    // the missing method: repeated failures are not logged again.
    for (int time = 0; time < 100; ++time) {
        EXPECT_FALSE(callJava<bool>("tunorra/test/Absent", "anything"));
        // The method exists, but JNI's lookup includes the result type, so asking for an int finds
        // nothing.
        EXPECT_EQ(tryCallJava<int>(kProbe, "watch", "the wrong result type"), std::nullopt);
        // A failed lookup leaves a Java exception pending, and it must be cleared before this call
        // can work.
        EXPECT_EQ(callJava<std::string>(kProbe, "watch", "hello"), "hello!");
    }
    EXPECT_EQ(tryCallJava<std::string>(kProbe, "fail", "on purpose"), std::nullopt);
    // Local references on an attached native thread last until it detaches unless they are
    // deleted, so forgotten ones would keep objects alive and show up in this count.
    EXPECT_EQ(tryCallJava<std::int64_t>(kProbe, "countStillHeld"), 0);
    // Taking the lines out also satisfies the destructor, which expects none.
    EXPECT_THAT(std::exchange(loggedErrors, {}),
                ElementsAre("missing Java class 'tunorra/test/Absent'",
                            "missing Java method 'tunorra/test/Probe.watch(Ljava/lang/String;)I'", HasSubstr("threw")));
}

} // namespace
} // namespace tunorra::test

// Without one of its own, the virtual machine would find the game's through this library and call it again.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

// Java calls this and waits in get() until the tests have finished. std::launch::async forces a
// new thread, which the virtual machine did not create. The result is 0 when all tests passed.
extern "C" JNIEXPORT jint JNICALL Java_tunorra_test_Probe_runTests(JNIEnv*, jclass) {
    testing::InitGoogleMock();
    return std::async(std::launch::async, [] { return RUN_ALL_TESTS(); }).get();
}
