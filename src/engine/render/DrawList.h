#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SpriteFrame.h"

namespace tunorra {

// How a picture is laid on what is already there.
struct Paint {
    Color color;
    float alpha = 1;
    bool additive = false;
};

// One frame's picture as triangles in world points, in drawing order. Building it needs no GL.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        // Premultiplied. Added light has an alpha of 0, so it shares its batch with everything else.
        std::array<std::uint8_t, 4> color;
    };

    // Consecutive triangles that one draw call can draw.
    struct Batch {
        Handle<Texture> texture;
        Rect clip;
        bool blended = true;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    DrawList() { clear(); }

    // Starts a frame of the director's window size.
    void clear();
    // Until the matching pop, only what lies in this rectangle, and in the ones before it, shows.
    void pushClip(const Rect& world);
    void popClip();
    bool shows(const Rect& world) const;

    // `toWorld` maps the frame's own points, counted from its bottom left.
    void add(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint);
    // Stretches the part `source` of the frame over `target`, which `toWorld` then maps.
    void addPart(const SpriteFrame& frame, const Rect& source, const Rect& target, const Affine& toWorld,
                 const Paint& paint);
    void addTriangle(const SpriteFrame& frame, const std::array<Vec2, 3>& corners, const Affine& toWorld,
                     const Paint& paint);

    int drawCalls() const { return static_cast<int>(batches_.size()); }
    std::span<const Batch> batches() const { return batches_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    // Whether an opaque picture fills the screen, so that it need not be cleared.
    bool coversScreen() const { return coversScreen_; }

private:
    void addRect(const SpriteFrame& frame, const Rect& rect, const Affine& toTexture, const Affine& toWorld,
                 const Paint& paint);
    // The polygon is convex.
    void append(const Handle<Texture>& texture, std::span<const Vec2> polygon, const Affine& toTexture,
                const Affine& toWorld, const Paint& paint, bool blended);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_; // the first is the screen
    bool coversScreen_ = false;
};

} // namespace tunorra
