#pragma once

// The origin is at the bottom left, y points up and rotation is clockwise.
namespace tunorra {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
    Vec2 origin;
    Size size;

    bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    // The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    Rect intersection(const Rect& other) const;
    // The smallest that holds both. An empty one adds nothing.
    Rect united(const Rect& other) const;
};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns, then moves.
    static Affine placing(Vec2 position, float degrees, Vec2 scale);
    static constexpr Affine moving(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    // A flattened space has no inverse: its points come out infinite or NaN, and so lie in no rectangle.
    Affine inverse() const;

    // Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 moved = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                moved.x,
                moved.y};
    }
};

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
} // namespace anchor

} // namespace tunorra
