/*
 * Collects a frame's pictures as triangles, grouped into batches that share texture, clip and
 * blending. clear() must come first, since it puts the window's rectangle at the bottom of the
 * clip stack, and the other calls read that stack. Rectangles and clipped triangles both end in
 * append(), which extends the last batch or opens a new one, so the drawing order is kept. A solid
 * picture that fills the window discards what was collected before it.
 */
#include "engine/render/DrawList.h"

#include "engine/scene/Director.h"

namespace tunorra {
namespace {

// In square points. For less than this, leaving out the blending saves less than another draw call costs.
constexpr float kWorthOwnDrawCall = 200 * 200;
// Fainter than this changes no pixel.
constexpr float kFaintest = 0.5f / kOpaque;
// In points: forgives the rounding in a picture that was scaled to fit the screen.
constexpr float kCoverSlack = 0.01f;

// Alpha is capped at 1, or a scaled channel could overflow its byte. An additive paint stores
// alpha 0: in premultiplied blending that leaves the background at full strength and adds the
// colour to it.
std::array<std::uint8_t, 4> premultiplied(const Paint& paint) {
    const float alpha = std::min(paint.alpha, 1.0f);
    const auto scaled = [&](float value) { return static_cast<std::uint8_t>(value * alpha + 0.5f); };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), scaled(paint.additive ? 0 : kOpaque)};
}

Vec2 topRight(const Rect& rect) { return {rect.right(), rect.top()}; }

// Comparing sizes is enough, because the caller has already cut `part` to lie within `whole`.
bool fills(const Rect& part, const Rect& whole) {
    return part.size.width >= whole.size.width - kCoverSlack && part.size.height >= whole.size.height - kCoverSlack;
}

// The part of a convex polygon on the side of a line where `distance` is positive.
std::vector<Vec2> keptWhere(const std::vector<Vec2>& polygon, auto distance) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float before = distance(from), after = distance(to);
        // A corner exactly on the line is kept here, and the strict test below then adds no second
        // point for it.
        if (before >= 0) kept.push_back(from);
        // The edge crosses the line. With distances of 3 and -1, the crossing lies 3 / (3 - -1) =
        // 0.75 of the way along.
        if (before * after < 0) kept.push_back(from + (to - from) * (before / (before - after)));
    }
    return kept;
}

} // namespace

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
    clips_ = {Rect{{}, winSize()}};
    coversScreen_ = false;
}

// Cut to the clip around it, so a nested clip can never show more than its parent.
void DrawList::pushClip(const Rect& world) { clips_.push_back(clips_.back().intersection(world)); }

// Pairs with a pushClip(); the window's own rectangle must stay on the stack.
void DrawList::popClip() { clips_.pop_back(); }

bool DrawList::shows(const Rect& world) const { return !world.intersection(clips_.back()).isEmpty(); }

void DrawList::add(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint) {
    addRect(frame, frame.ink, frame.toTexture, toWorld, paint);
}

void DrawList::addPart(const SpriteFrame& frame, const Rect& source, const Rect& target, const Affine& toWorld,
                       const Paint& paint) {
    const Rect ink = frame.ink.intersection(source);
    if (ink.isEmpty() || target.isEmpty()) return;
    // The corners come from the target itself: through a steep stretch they would round, and leave seams.
    const Affine stretch{.a = target.size.width / source.size.width, .d = target.size.height / source.size.height};
    const Vec2 low = target.origin + stretch.apply(ink.origin - source.origin);
    // Measured from the top right corners, so ink that ends with the source ends exactly on the
    // target's edge. Ink that goes beyond the source gives a point outside the target, which the
    // intersection below cuts off.
    const Vec2 high = topRight(target) + stretch.apply(topRight(frame.ink) - topRight(source));
    const Rect rect = target.intersection({low, {high.x - low.x, high.y - low.y}});
    // Leads from the target back to the source, read from the right: take off the target's origin,
    // undo the stretch, add the source's origin.
    const Affine toSource = Affine::moving(source.origin) * stretch.inverse() * Affine::moving(-target.origin);
    addRect(frame, rect, frame.toTexture * toSource, toWorld, paint);
}

void DrawList::addTriangle(const SpriteFrame& frame, const std::array<Vec2, 3>& corners, const Affine& toWorld,
                           const Paint& paint) {
    // A cheap early exit: the triangle is about to be cut to the ink, so if none of the ink shows,
    // neither does the triangle.
    if (paint.alpha < kFaintest || !shows(toWorld.bounds(frame.ink))) return;
    // Beyond the ink the texture holds other pictures.
    std::vector polygon(corners.begin(), corners.end());
    polygon = keptWhere(polygon, [&](Vec2 point) { return point.x - frame.ink.left(); });
    polygon = keptWhere(polygon, [&](Vec2 point) { return frame.ink.right() - point.x; });
    polygon = keptWhere(polygon, [&](Vec2 point) { return point.y - frame.ink.bottom(); });
    polygon = keptWhere(polygon, [&](Vec2 point) { return frame.ink.top() - point.y; });
    append(frame.texture, polygon, frame.toTexture, toWorld, paint, /*blended=*/true);
}

void DrawList::addRect(const SpriteFrame& frame, const Rect& rect, const Affine& toTexture, const Affine& toWorld,
                       const Paint& paint) {
    const Rect seen = toWorld.bounds(rect).intersection(clips_.back());
    if (paint.alpha < kFaintest || rect.isEmpty() || seen.isEmpty()) return;

    const bool solid = frame.opaque && paint.alpha >= 1 && !paint.additive;
    // Without rotation or skew, the bounds are the picture's exact outline. A smaller clip has
    // already shrunk `seen`, so a clipped picture does not pass as filling the window.
    if (solid && toWorld.b == 0 && toWorld.c == 0 && fills(seen, clips_.front())) {
        // Nothing behind it can be seen.
        vertices_.clear();
        batches_.clear();
        // Stays set until the next clear(), whatever is drawn on top.
        coversScreen_ = true;
    }
    const Vec2 low = rect.origin, high = topRight(rect);
    // Blending is left out only for a solid picture with a large visible area: 250 by 200 points
    // is 50,000, above the limit of 40,000, while 100 by 100 stays blended and can join its
    // neighbours' batch.
    append(frame.texture, std::array<Vec2, 4>{low, {high.x, low.y}, high, {low.x, high.y}}, toTexture, toWorld, paint,
           !solid || seen.size.width * seen.size.height < kWorthOwnDrawCall);
}

void DrawList::append(const Handle<Texture>& texture, std::span<const Vec2> polygon, const Affine& toTexture,
                      const Affine& toWorld, const Paint& paint, bool blended) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch is considered; joining an earlier one would put this picture beneath
    // those drawn in between.
    if (!last || last->texture != texture || last->blended != blended || last->clip != clips_.back()) {
        batches_.push_back({texture, clips_.back(), blended, static_cast<int>(vertices_.size())});
    }
    const auto color = premultiplied(paint);
    // A fan around the first corner, which suits convex polygons: four corners give the triangles
    // 0-1-2 and 0-2-3, six vertices in all. Fewer than three corners, as when a triangle was cut
    // away entirely, add none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Vec2 point : {polygon[0], polygon[i - 1], polygon[i]}) {
            vertices_.push_back({toWorld.apply(point), toTexture.apply(point), color});
        }
        batches_.back().vertexCount += 3;
    }
}

} // namespace tunorra
