/*
 * Draws the part of a sprite's picture that the percentage calls for, as an upright strip or as a
 * sector of triangles around the centre. Shapes are worked out in the picture's own size, and one
 * transform then stretches them to the content size.
 */
#include "engine/scene/ProgressTimer.h"

#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace tunorra {
namespace {

// Where a hand, turned clockwise from twelve o'clock, meets the edge of the picture.
Vec2 edgePoint(Size picture, float turns) {
    const float radians = turns * 2 * std::numbers::pi_v<float>;
    const float x = std::sin(radians), y = std::cos(radians);
    // Dividing by this brings the longer of the two components to exactly half the picture. An
    // eighth of a turn has x = y = 0.71, so reach is 1.41 and the point is the top right corner.
    const float reach = 2 * std::max(std::abs(x), std::abs(y));
    return picture.at(0.5f + x / reach, 0.5f + y / reach);
}

// Negative turns go anticlockwise.
void addSector(DrawList& list, const SpriteFrame& frame, float turns, const Affine& toWorld, const Paint& paint) {
    // From one such step to the next the edge is straight.
    constexpr float kStep = 1.0f / 8;
    const auto edge = [&](float share) { return edgePoint(frame.size, std::copysign(share, turns)); };
    // 0.3 turns give triangles from 0 to 0.125, to 0.25 and to 0.3. The corners lie on multiples
    // of the step, so no triangle cuts one off.
    for (float from = 0; from < std::abs(turns); from += kStep) {
        const float to = std::min(from + kStep, std::abs(turns));
        list.addTriangle(frame, {frame.size.centre(), edge(from), edge(to)}, toWorld, paint);
    }
}

} // namespace

void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

void ProgressTimer::draw(DrawList& list, const Affine& toWorld) {
    const SpriteFrame* frame = getSpriteFrame().get();
    if (!frame) return;
    const float share = percentage_ / 100;
    const Paint paint{getColor(), getAlpha()};
    const Affine pictureToWorld =
        toWorld * Affine{.a = width() / frame->size.width, .d = height() / frame->size.height};
    if (type_ == Type::Bar || type_ == Type::BarReversed || share == 1) {
        const Vec2 corner = frame->size.at(type_ == Type::BarReversed ? 1 - share : 0, 0);
        const Rect shown{corner, {frame->size.width * share, frame->size.height}};
        list.addPart(*frame, shown, shown, pictureToWorld, paint);
    } else {
        addSector(list, *frame, type_ == Type::Radial ? share : -share, pictureToWorld, paint);
    }
}

} // namespace tunorra
