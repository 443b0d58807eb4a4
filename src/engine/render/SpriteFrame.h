#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace tunorra {

class Texture;
struct TextureSpot;
struct SpriteFrame;
using FrameHandle = Handle<const SpriteFrame>;

// A picture, or a part of one, and where its pixels lie.
struct SpriteFrame {
    // The part within a rectangle that is given in points from the top left.
    FrameHandle part(const Rect& fromTopLeft) const;
    // The same rectangle, counted from the bottom left.
    Rect flipped(const Rect& fromTopLeft) const {
        return {{fromTopLeft.left(), size.height - fromTopLeft.top()}, fromTopLeft.size};
    }
    // Once the ink is set.
    void setTexture(const TextureSpot& inkTopLeft, float pixelsPerPoint);

    std::string name; // of the file, or in the sheet
    Size size;        // in points
    Handle<Texture> texture;
    Rect ink;         // what is left of the picture without its transparent border, in points from the bottom left
    Affine toTexture; // from those points to texture coordinates
    bool opaque = false;
};

// The whole of a picture file, decoded once. "name@2x.png" is taken in place of "name.png" when it exists.
// Null, with one log line, when the file is missing or damaged.
// A new background makes room for itself: the large pictures that nothing holds are then forgotten.
FrameHandle loadPicture(std::string_view path);
// Loads it, and holds it for good. A picture that is wider than `visibleWidth` points keeps its size, but
// only the pixels of its middle.
void keepPicture(std::string_view path, float visibleWidth = INFINITY);

// Loads a sheet's picture and makes its frames known by name. Adding it again does nothing.
void addSpriteSheet(std::string_view path);
// The frame of this name in the sheets added so far, or else the picture file. An empty name quietly gives null.
FrameHandle findSpriteFrame(std::string_view name);

} // namespace tunorra
