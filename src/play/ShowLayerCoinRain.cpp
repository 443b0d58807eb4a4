#include "play/ShowLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ui/Kit.h"
#include "data/MusicDataCtrl.h"
#include "data/MusicListData.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"

namespace tunorra {
namespace {

constexpr std::string_view kClockTimer = "song plays on";
constexpr std::string_view kWaveTimer = "coin waves";
constexpr std::string_view kFallTimer = "coins fall";
constexpr std::string_view kTouchTarget = "glodNodeTouch";
// With fewer coins than this still to come, each wave takes some volume off the song.
constexpr int kQuietBelow = 45;

void silenceMusic() {
    MusicCtrl::getInstance().setBgMusicVolume(0);
    MusicCtrl::getInstance().stopMusicBg();
}

void preloadCoinSound() {
    MusicCtrl::getInstance().proLoadEffect(sounds::kCoin);
    audio().preloadMusic(sounds::kCoin);
}

Action fadeOutMusic() {
    std::vector<Action> steps;
    for (float tenths = 9; tenths > 0; --tenths) {
        steps.push_back(delay(0.07f));
        steps.push_back(call([tenths] { MusicCtrl::getInstance().setBgMusicVolume(tenths / 10); }));
    }
    return sequence(sequence(std::move(steps)), delay(0.07f), call(silenceMusic));
}

} // namespace

void ShowLayer::startSpecialModel() {
    state_ = State::SongOver;
    rowsRanOutAt_ = clock().now();
    timers().cancel(kLoopTimer);
    // The song plays on into the rain. A clock that waited for the rain would take the whole wait in the rain's
    // first frame, and drop its first coins half-way down the screen.
    timers().everyFrame(kClockTimer, tickClock);
    MusicListData::getInstance().reset();
    createReword();
    if (song_) MusicDataCtrl::getInstance().saveIsGetReword(song_->getID(), true);
}

void ShowLayer::createReword() {
    // The rain follows on from the last row, but never from so far down that it would start on the screen.
    const float afterLastRow = 1.5f * height() + static_cast<float>(nextRowPosition_ - scrolled());
    nextWaveHeight_ = std::max(afterLastRow, height() + unit_.height / 2);
    if (isFirstGame_) run(fadeOutMusic());
    run(sequence(delay(0.3f), call(preloadCoinSound), delay(0.5f), call([this] { createShowUI(); })));
}

void ShowLayer::createShowUI() {
    const auto fromRight = [this](float x) { return within(this, 1, 1) - Vec2{x, 75}; };
    Node* plate = place(this, CreateScale9Sprite(pictures::kCounterPlate, {180, 60}), {.at = fromRight(58), .z = 998});
    Node* icon = place(this, CreateSprite(pictures::kCounterCoin), {.at = fromRight(110), .z = 999, .scale = 1.15f});
    coinCounter_ = place(this, plainLabel("+0", 40),
                         {.at = fromRight(77), .z = 999, .anchor = anchor::kLeft, .name = "mRightTopGlodNum"});
    for (Node* part : std::initializer_list<Node*>{plate, icon, coinCounter_}) {
        if (!part) continue;
        part->setOpacity(0);
        part->run(sequence(delay(0.5f), fadeIn(0.5f)));
    }
    postNotification(notice::kLivesShown, BoolRef(false));

    createRewordGlod();
    timers().every(kWaveTimer, 0.1f, [this] { createRewordGlod(); });
    // The clock's timer started earlier, and so runs first in each frame: a frame's fall is the clock's step.
    timers().everyFrame(kFallTimer, [this] { updataGlodMove(); });
}

void ShowLayer::createRewordGlod() {
    const int count = randomInt(2, 4);
    const int firstColumn = randomInt(0, columns_ - 1);
    for (int i = 0; i < count; ++i) dropCoin((firstColumn + i) % columns_);
    nextWaveHeight_ += unit_.height;

    MusicCtrl& music = MusicCtrl::getInstance();
    if (coinsToDrop_ < kQuietBelow) music.setBgMusicVolume(std::max(0.0f, music.getBgMusicVolum() - 0.03f));
    if (coinsToDrop_ < 1) timers().cancel(kWaveTimer);
}

void ShowLayer::dropCoin(int column) {
    const Vec2 at{(static_cast<float>(column) + 0.5f) * unit_.width, nextWaveHeight_};
    const int tag = coinsToDrop_--;
    // Sized, not scaled, so that the icon stays round on any screen.
    Node* coin =
        place(this, CreateSprite(pictures::kCoinTile), {.at = at, .size = unit_, .name = "glodNode", .tag = tag});
    Node* target = place(coin, CreateSprite(pictures::kCoinTile),
                         {.at = centre(coin), .z = 10, .size = unit_, .opacity = 0, .name = kTouchTarget, .tag = tag});
    place(target, CreateSprite(pictures::kCoin), {.at = centre(target), .name = "icon"});
    // The touch is not claimed: there is nothing more to hear of it.
    target->setTouchListener({.began = [this, coin, target](const Touch& touch) {
        if (target->contains(touch.location)) collectCoin(coin);
        return false;
    }});
    coins_.push_back(coin);
}

void ShowLayer::updataGlodMove() {
    const float fall = height() * static_cast<float>(clock().lastStep());
    nextWaveHeight_ -= fall;
    for (Node* coin : coins_) coin->setPositionY(coin->getPositionY() - fall);
    while (!coins_.empty() && coins_.front()->getPositionY() < -unit_.height) {
        coins_.front()->removeFromParent();
        coins_.erase(coins_.begin());
    }
    if (!coins_.empty() || coinsToDrop_ > 0) return;
    silenceMusic();
    timers().cancel(kFallTimer);
    timers().cancel(kClockTimer);
    overGameAfter(1.1f);
}

void ShowLayer::collectCoin(Node* coin) {
    coin->removeChildByName(kTouchTarget);
    coin->run(fadeOut(0.35f));
    playSound(sounds::kCoin);

    const Vec2 counter = within(this, 1, 1) - Vec2{90, 280 - unit_.height / 4};
    const auto count = [this] { coinCounter_->setString(fmt::format("+{}", ++coinsCollected_)); };
    place(this, CreateSprite(pictures::kCoin), {.at = coin->getPosition(), .z = 55})
        ->run(sequence(together(fadeTo(0.5f, 50), scaleTo(0.5f, 0.35f), moveTo(0.5f, counter)), call(count),
                       removeSelf()));
}

} // namespace tunorra
