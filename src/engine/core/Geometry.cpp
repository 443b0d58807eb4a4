/*
 * Combines rectangles, and builds, inverts and applies the affine maps that place one space inside
 * another.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tunorra {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Rectangles that do not overlap would give negative sizes; clamping to 0 makes the result
    // count as empty.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still has an origin, which would otherwise stretch the result towards it.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    const Vec2 high{std::max(right(), other.right()), std::max(top(), other.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

Affine Affine::placing(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sin = std::sin(radians);
    const float cos = std::cos(radians);
    // The signs make the turn clockwise: at 90 degrees and scale 1, the point (1, 0) goes to (0,
    // -1).
    return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Affine::bounds(const Rect& rect) const {
    // Absolute values keep the size positive under turns and mirroring. A 4 by 2 rectangle turned
    // by 90 degrees gets a 2 by 4 box around its mapped centre.
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {apply(rect.centre()) - size.centre(), size};
}

Affine Affine::inverse() const {
    const float k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace tunorra
