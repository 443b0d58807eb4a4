#pragma once

#include <vector>

#include "engine/render/SpriteFrame.h"

struct _PangoFont;

namespace tunorra {

// A glyph can start at this many places within a pixel. On whole pixels, small texts would be spaced unevenly.
inline constexpr int kSubpixels = 4;

// What is painted in one piece: usually one glyph, but all those whose ink touches, such as the letters of an
// Arabic word. Laid over each other they would show their seams.
struct GlyphGroup {
    // The offsets are Pango's: in its units, and downwards.
    struct Glyph {
        auto operator<=>(const Glyph&) const = default;

        unsigned index;
        int x;
        int y;
        int advance;
    };

    auto operator<=>(const GlyphGroup&) const = default;

    _PangoFont* font;
    std::vector<Glyph> glyphs;
};

// White, `scale` times the size of its font, and moved right by so many subpixels. The frame counts in
// pixels from the group's start on the baseline. All groups share a page, which is begun anew when it is full.
FrameHandle glyphPicture(const GlyphGroup& group, float scale, int subpixels);

} // namespace tunorra
