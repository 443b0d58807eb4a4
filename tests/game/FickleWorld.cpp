/*
 * Plays the advertisements, the network and the system around the game, as unreliable as the dice
 * make them. The game's Java calls and queued requests become events in events_, keyed by the time
 * they fall due, and pass() moves the clock on and runs them. Because answers pass through
 * soonerOrLater(), they may come at once, late, out of order or not at all.
 */
#include "game/FickleWorld.h"

#include "engine/core/Files.h"
#include "platform/JavaCallbacks.h"
#include "platform/ServerSettings.h"

namespace tunorra::test {
namespace {

// The .invalid domain is reserved and never resolves. serve() cuts this prefix off to find the
// file in the build directory.
const std::string kServer = "https://songs.invalid/";

} // namespace

FickleWorld::FickleWorld(Game& game, Dice& dice) : game_(game), dice_(dice) {
    serverSettings() = {kServer + "Music/", kServer + "Public/config/", kServer + "time"};
    onCall("showRewardedAds", [this] { showVideo(); });
    onCall("showFullAds", [this] { showInterstitial(); });
    onCall("requestRewardedAds", [this] { soonerOrLater([this] { game_.ads.loadVideo(); }); });
    onCall("requestFullAds",
           [this] { soonerOrLater(dice_.oneIn(2) ? fromJava::onInterstitialSuccess : fromJava::onInterstitialFild); });
}

// Due events run in order of time. Each is taken out of events_ before it is called, so it can
// schedule others, and one that is already due still runs in the same call.
void FickleWorld::pass(float seconds) {
    now_ += seconds;
    if (dice_.oneIn(300)) game_.ads.videoLoaded = !dice_.oneIn(4);
    if (dice_.oneIn(300)) game_.ads.interstitialLoaded = dice_.oneIn(2);
    // The list is emptied before it is walked, so a download that the game starts meanwhile waits
    // for the next pass.
    for (const auto& download : std::exchange(game_.net.downloads, {})) serve(download);
    for (const auto& request : std::exchange(game_.net.requests, {})) {
        const auto answer = dice_.among<std::optional<std::string>>({R"({"data":{"t":1}})", "<html>", std::nullopt});
        soonerOrLater([request, answer] { request.onResponse(answer); });
    }
    while (!events_.empty() && events_.begin()->first <= now_) events_.extract(events_.begin()).mapped()();
}

// Covers may overlap, so they are counted: the game returns to the foreground when the last one
// ends, not the first.
void FickleWorld::coverGame(float seconds) {
    ++covers_;
    director().enterBackground();
    after(seconds, [this] {
        if (--covers_ == 0) director().enterForeground();
    });
}

// One event in eight is dropped. For the rest, the longest possible delay is drawn first: zero in
// a third of the cases, 15 seconds in a sixth.
void FickleWorld::soonerOrLater(Event event) {
    if (dice_.oneIn(8)) return;
    after(dice_.between(0, dice_.among<float>({0, 0, 0.3f, 0.3f, 2, 15})), std::move(event));
}

void FickleWorld::onCall(const std::string& method, Event reaction) {
    game_.javaSide.scripts[method] = [reaction = std::move(reaction)](const JavaCall&) {
        reaction();
        return JavaValue();
    };
}

// The outcome may come before the return to the foreground or after it, and the game may never be covered at all.
void FickleWorld::showAdvertisement(Event outcome) {
    if (!dice_.oneIn(3)) after(dice_.between(0, 0.2f), [this] { coverGame(dice_.between(0, 0.5f)); });
    soonerOrLater(std::move(outcome));
}

void FickleWorld::showVideo() {
    ++game_.ads.videosShown;
    showAdvertisement(dice_.oneIn(3) ? fromJava::onRewardedAdCanceled : fromJava::onRewardedAdViewed);
    // Dropped or delayed apart from the outcome, so revenue may be reported before the reward or
    // without one.
    soonerOrLater([revenue = dice_.between(0, 0.3f)] { fromJava::onimpressionDataFinish("", "", "", "US", revenue); });
}

void FickleWorld::showInterstitial() {
    ++game_.ads.interstitialsShown;
    // Drawn apart from the closing below, so an advertisement that failed to show may still report
    // that it closed.
    soonerOrLater(dice_.oneIn(4) ? fromJava::onInterstitialShowFild : fromJava::onInterstitialShowSuccess);
    showAdvertisement(dice_.oneIn(2) ? fromJava::onInterstitialClosed : fromJava::onInterstitialClickClosed);
}

void FickleWorld::serve(const Network::Download& download) {
    auto body = files::read(TUNORRA_BUILD_DIR "/server/" + download.url.substr(kServer.size()));
    // A body cut in half still counts as a success, so the game must notice the damage itself.
    if (body && dice_.oneIn(12)) body->resize(body->size() / 2);
    if (dice_.oneIn(12)) body.reset();
    // The file is in place before the game hears of it; after a failure nothing is written.
    const auto finish = [download, body] {
        if (body) writeFile(download.path, *body);
        download.onFinished(body.has_value());
    };
    const bool isSong = download.url.ends_with(".mp3");
    songsAskedFor += isSong;
    // Only the server's catalogue has songs to download, so it has to arrive in most runs.
    if (!isSong && !dice_.oneIn(4)) return after(0, finish);
    soonerOrLater([this, download, finish] {
        // The second number is sometimes 0, which a listener must not divide by.
        download.onProgress(dice_.roll(0, 1000), dice_.oneIn(4) ? 0 : 1000);
        after(dice_.between(0, 0.3f), finish);
    });
}

} // namespace tunorra::test
