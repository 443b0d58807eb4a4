#pragma once

#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Text.h"

struct _PangoLayout;

namespace tunorra {

// A text that has been shaped and broken into lines.
class TextLayout {
public:
    TextLayout(const TextSpec& spec, const std::string& language);

    Size size() const { return size_; }
    // The frame's pixels lie a whole number of pixels from its origin.
    FrameHandle rasterise(float pixelsPerPoint) const;

private:
    // In points from the bottom left of the text.
    struct Line {
        Vec2 start; // on the baseline
        Rect ink;   // from the start
        float width;
        bool rightToLeft;
    };

    void placeLines(const TextSpec& spec);
    // In whole pixels, with a clear border.
    Rect inkBox(float pixelsPerPoint) const;
    Image paint(const Rect& box, float pixelsPerPoint) const;

    std::shared_ptr<_PangoLayout> layout_;
    float scale_; // from the size at which it was shaped to points
    std::vector<Line> lines_;
    Size size_;
};

} // namespace tunorra
