/*
 * Scrolls a container along one axis by finger and by wheel, and springs it back from beyond its
 * ends. Touch moves shift the content at once, while the frame timer's move() turns them into a
 * velocity. Once the finger is up, glide() spends that velocity and any wheel distance left until
 * the content rests. stopMoving() clears the drag, both motions and the timer, so a new drag, a
 * set offset and leaving the scene all begin with it.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace tunorra {
namespace {

constexpr std::string_view kMoveTimer = "ScrollView::move";

// In points, or points a second.
constexpr float kDragThreshold = 8;
constexpr float kWheelNotch = 140;
constexpr float kRestingSpeed = 12;
constexpr float kBrakingTapSpeed = 300;
constexpr float kTopSpeed = 7000;
constexpr float kRestingDistance = 0.25f;
// Beyond an end, the content follows the finger by this share.
constexpr float kOverscrollGive = 0.4f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.4f;
constexpr float kOverscrollFriction = 30;
constexpr float kSpring = 14;
constexpr float kWheelEase = 18;
constexpr float kVelocitySmoothing = 30;

// The share of something that has decayed away after `dt`.
float decayed(float rate, float dt) { return 1 - std::exp(-rate * dt); }

} // namespace

ScrollView::ScrollView(Size window, Direction direction) : direction_(direction) {
    placeByCorner();
    Node::setContentSize(window);
}

bool ScrollView::init() {
    container_ = addChild(make<Node>());
    // A finger whose drag was ended by setContentOffset may still be down when another one drags.
    const auto release = [this](const Touch& touch) {
        if (drag_ && drag_->finger == touch.id) drag_.reset();
    };
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = release,
                      .cancelled = release,
                      .wheel = [this](Vec2 location, float notches) { return onWheel(location, notches); }});
    return true;
}

void ScrollView::onExit() {
    // A detached node keeps its timers, so without this a drag or glide would carry on when the
    // view is added again.
    stopMoving();
    Node::onExit();
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopMoving();
    // The container is made in init(), which must have run. The offset is not held to the ends
    // here.
    container_->setPosition(offset);
    didScroll();
}

// A tap that brakes a fast glide must not also press the button that happens to be passing.
bool ScrollView::letsTouchReachChildren(Vec2 world) const {
    return contains(world) && std::abs(velocity_) < kBrakingTapSpeed;
}

void ScrollView::visit(DrawList& list, const Affine& parentToWorld) {
    list.pushClip((parentToWorld * getNodeToParentTransform()).bounds({{}, getContentSize()}));
    Node::visit(list, parentToWorld);
    list.popClip();
}

float ScrollView::nearestRest(float offset) const {
    // With a window 400 high and content of 1000, spare is -600 and the offset may rest from -600
    // to 0. Content of 300 leaves 100 to spare: a vertical view rests at 100, against the top, and
    // a horizontal one at 0, against the left.
    const float spare = along(getContentSize().at(1, 1) - container_->getContentSize().at(1, 1));
    if (spare < 0) return std::clamp(offset, spare, 0.0f);
    return direction_ == Direction::Vertical ? spare : 0;
}

void ScrollView::scrollTo(float offset) {
    direction_ == Direction::Vertical ? container_->setPositionY(offset) : container_->setPositionX(offset);
    didScroll();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (drag_ || !takesInputAt(touch.location)) return false;
    // Must come before drag_ is set, since it clears the drag as well as the timer started below.
    stopMoving();
    drag_ = Drag{.finger = touch.id, .start = along(convertToNodeSpace(touch.location))};
    startMoving();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id) return;
    const float now = along(convertToNodeSpace(touch.location));
    if (!drag_->scrolling && std::abs(now - drag_->start) < kDragThreshold) return;
    drag_->scrolling = true;
    const float give = nearestRest(offset()) == offset() ? 1 : kOverscrollGive;
    // Measured from the previous location, not from the start, so passing the threshold causes no
    // jump: from 100 by way of 106 to 110 scrolls 4, not 10.
    const float distance = give * (now - along(convertToNodeSpace(touch.previousLocation)));
    drag_->movedThisFrame += distance;
    scrollTo(offset() + distance);
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (drag_ || !takesInputAt(location)) return false;
    // Turning the wheel towards oneself shows what lies further down, or further right.
    const float distance = notches * kWheelNotch * (direction_ == Direction::Vertical ? -1 : 1);
    // Notches add up, but only as far as the end: at -50, with 140 asked for and an end at 0, 50
    // is kept.
    wheelDistance_ = nearestRest(offset() + wheelDistance_ + distance) - offset();
    velocity_ = 0;
    startMoving();
    return true;
}

void ScrollView::startMoving() {
    timers().everyFrame(kMoveTimer, [this](float dt) { move(dt); });
}

void ScrollView::stopMoving() {
    drag_.reset();
    velocity_ = 0;
    wheelDistance_ = 0;
    timers().cancel(kMoveTimer);
}

void ScrollView::move(float dt) {
    if (dt <= 0) return;
    if (!drag_) return glide(dt);
    // Emptied every frame, so a finger held still reads as speed 0 and the velocity fades before
    // it lifts.
    const float speed = std::clamp(std::exchange(drag_->movedThisFrame, 0.0f) / dt, -kTopSpeed, kTopSpeed);
    velocity_ += (speed - velocity_) * decayed(kVelocitySmoothing, dt);
}

void ScrollView::glide(float dt) {
    const float friction = nearestRest(offset()) == offset() ? kFriction : kOverscrollFriction;
    const float slowing = velocity_ * decayed(friction, dt);
    const float wheeled = wheelDistance_ * decayed(kWheelEase, dt);
    velocity_ -= slowing;
    wheelDistance_ -= wheeled;

    // The exact distance covered while the speed decays, whatever the frame rate. Within the ends,
    // 1200 points a second would glide 1200 / 2.4 = 500 in all.
    const float reached = offset() + slowing / friction + wheeled;
    const float rest = nearestRest(reached);
    const float next = reached + (rest - reached) * decayed(kSpring, dt);
    const bool settled = std::abs(velocity_) < kRestingSpeed && std::abs(wheelDistance_) < kRestingDistance &&
                         std::abs(rest - next) < kRestingDistance;
    if (settled) stopMoving();
    // The spring alone only nears an end. Landing on rest itself makes the equality tests against
    // nearestRest() hold.
    scrollTo(settled ? rest : next);
}

} // namespace tunorra
