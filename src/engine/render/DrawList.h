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

// One frame's picture as quads in world points, in drawing order. Building it needs no GL.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        // Premultiplied. Added light has an alpha of 0, so it shares its batch with everything else.
        std::array<std::uint8_t, 4> color;
    };

    // Consecutive quads that one draw call can draw.
    struct Batch {
        Handle<Texture> texture;
        Rect clip;
        bool blended = true;
        bool tinted = false;
        int firstQuad = 0;
        int quads = 0;
    };

    DrawList() { clear(); }

    // Starts a frame of the director's window size.
    void clear();
    // Until the matching pop, only what lies in this rectangle, and in the ones before it, shows.
    void pushClip(const Rect& world);
    void popClip();
    const Rect& clip() const { return clips_.back(); }

    // `toWorld` maps the frame's own points, counted from its bottom left.
    void add(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint);
    void addPart(const SpriteFrame& frame, const Rect& part, const Affine& toWorld, const Paint& paint);
    // The corners must lie within the frame's ink.
    void addTriangle(const SpriteFrame& frame, const std::array<Vec2, 3>& corners, const Affine& toWorld,
                     const Paint& paint);

    int drawCalls() const { return static_cast<int>(batches_.size()); }
    std::span<const Batch> batches() const { return batches_; }
    // Four to a quad.
    std::span<const Vertex> vertices() const { return vertices_; }
    // Whether an opaque picture fills the screen, so that it need not be cleared.
    bool coversScreen() const { return coversScreen_; }

private:
    void addQuad(const SpriteFrame& frame, const std::array<Vec2, 4>& corners, const Affine& toWorld,
                 const Paint& paint, bool blended);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_; // the first is the screen
    bool coversScreen_ = false;
};

} // namespace tunorra
