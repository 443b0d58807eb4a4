#pragma once

#include <vector>

#include "engine/render/Glyphs.h"
#include "engine/render/Text.h"

struct _PangoLayoutLine;

namespace tunorra {

// A text that has been shaped and broken into lines.
class TextLayout {
public:
    TextLayout(const TextSpec& spec, const std::string& language);

    Size size() const { return size_; }
    // What its glyphs cover, in points from the bottom left of `size`. Empty for a text without ink.
    Rect ink() const { return ink_; }
    TextPicture rasterise(float pixelsPerPoint) const;

private:
    struct Piece {
        GlyphGroup group;
        int x; // from the line's start, in Pango's units
    };
    struct Line {
        std::vector<Piece> pieces;
        Vec2 start; // on the baseline, in points from the bottom left of the text
        float width = 0;
        bool rightToLeft = false;
        // From the line's start on the baseline, upwards.
        Rect ink;
        bool sitsLow = false;
    };

    Line readLine(const _PangoLayoutLine& shaped) const;
    void placeLines(const TextSpec& spec);
    float points(int pangoUnits) const;

    float scale_; // from the size at which it was shaped to points
    std::vector<Line> lines_;
    Size size_;
    Rect ink_;
};

} // namespace tunorra
