/*
 * Lets a desktop window stand in for a phone: it turns mouse and keys into touches, centres the
 * picture in the window and shows a card in place of a rewarded video. Time gathers in passTime()
 * and is spent by step(). handle(), step() and endVideo() finish with updateBackground(), which
 * keeps the director in the background while a video is up or the window is not in front.
 */
#include "desktop/Phone.h"

#include <cmath>

#include "data/GameData.h"
#include "engine/scene/Director.h"
#include "platform/JavaCallbacks.h"
#include "play/GameScene.h"

namespace tunorra {
namespace {

constexpr std::string_view kColumnKeys = "dfjk";

// Below the numbers of the mouse and of the real fingers.
int fingerOfColumn(int column) { return PointerEvent::kMouse - 1 - column; }

bool isPlayScreen() { return dynamic_cast<GameScene*>(runningScene()) != nullptr; }

} // namespace

void Phone::fitInto(Size window) {
    const Size game = winSize();
    // The smaller ratio lets both sides fit: a 720x1280 game in a 1000x1280 window keeps its size,
    // with 140 pixels free at the left and the right.
    const Size exact = game * std::min(window.width / game.width, window.height / game.height);
    // At least one pixel a side, since toWorld() divides by these.
    const Size whole{std::max(1.0f, std::round(exact.width)), std::max(1.0f, std::round(exact.height))};
    viewport_ = {{std::floor((window.width - whole.width) / 2), std::floor((window.height - whole.height) / 2)}, whole};
    director().setFrameSize(whole);
}

// Time is saved up, not dropped, when the game goes to the background before the next step: the song has
// played for that long.
void Phone::passTime(float seconds) {
    if (director().isAnimating()) unplayedTime_ += seconds;
    if (!video_) return;
    video_->advance(seconds);
    if (video_->isOver()) endVideo(fromJava::onRewardedAdViewed);
}

void Phone::handle(const WindowEvent& event) {
    std::visit([this](const auto& which) { on(which); }, event);
    updateBackground();
}

void Phone::step() {
    director().step(director().isAnimating() ? std::exchange(unplayedTime_, 0.0f) : 0);
    // Looked for after the step, so that a request made during it brings up the card, and the
    // pause, at once.
    if (java_.takeVideoRequest()) video_ = make<VideoCard>();
    updateBackground();
}

void Phone::draw(DrawList& list) { video_ ? video_->visit(list, {}) : director().draw(list); }

void Phone::on(const PointerEvent& event) {
    Input& input = director().input();
    switch (event.phase) {
    case PointerEvent::Phase::Down:
        // Only a touch's start must lie inside the picture. Moves and ends pass from anywhere, so
        // a drag that leaves it still ends.
        if (viewport_.contains(event.position)) input.touchBegan(event.id, toWorld(event.position));
        return;
    case PointerEvent::Phase::Move: return input.touchMoved(event.id, toWorld(event.position));
    case PointerEvent::Phase::Up: return input.touchEnded(event.id, toWorld(event.position));
    }
}

void Phone::on(const WheelEvent& event) { director().input().wheelTurned(toWorld(event.position), event.notches); }

void Phone::on(const KeyEvent& event) {
    if (event.key == KeyEvent::kEscape && !event.down) {
        video_ ? endVideo(fromJava::onRewardedAdCanceled) : director().input().keyReleased(Key::Back);
    } else if (const auto column = kColumnKeys.find(event.key); column != std::string_view::npos) {
        pressColumn(static_cast<int>(column), event.down);
    }
}

void Phone::pressColumn(int column, bool down) {
    // The middle of the column: with a width of 720, column 1 gives 720 * 1.5 / 4 = 270.
    const Vec2 point{winSize().width * (column + 0.5f) / kColumnKeys.size(), gameData().getStartHeiht()};
    // A release is passed on from any screen, so a key held while the play screen closes does not
    // leave its touch down.
    if (!down) {
        director().input().touchEnded(fingerOfColumn(column), point);
    } else if (isPlayScreen()) {
        director().input().touchBegan(fingerOfColumn(column), point);
    }
}

void Phone::endVideo(void (*report)()) {
    video_.reset();
    report();
    updateBackground();
}

void Phone::updateBackground() { isInFront() && !video_ ? director().enterForeground() : director().enterBackground(); }

Vec2 Phone::toWorld(Vec2 pixel) const {
    const Vec2 offset = pixel - viewport_.origin;
    return winSize().at(offset.x / viewport_.size.width, offset.y / viewport_.size.height);
}

} // namespace tunorra
