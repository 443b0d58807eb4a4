/*
 * Draws a picture as a grid of three by three cells. Each axis is cut into cap, middle and cap on
 * its own, and draw() pairs every row with every column.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/render/DrawList.h"

namespace tunorra {
namespace {

struct Span {
    float start;
    float length;
};

// A cap or the middle, along one axis.
struct Slice {
    Span source;
    Span target;
};

// A picture 30 long with its middle from 10 to 20, drawn 100 long, keeps caps of 10 and stretches
// the middle over 10 to 90. Drawn 10 long, it has a shrink of 0.5, so the caps get 5 each and the
// middle nothing. The 0.49 leaves a thin middle some source length after both insets.
std::array<Slice, 3> slices(float pictureLength, float middleStart, float middleEnd, float length) {
    const float startCap = middleStart, endCap = pictureLength - middleEnd, middle = middleEnd - middleStart;
    const float shrink = startCap + endCap > length ? length / (startCap + endCap) : 1;
    const float targetStart = startCap * shrink, targetEnd = length - endCap * shrink;
    // Half a pixel in from the caps, or the filter would smear their colour along a stretched middle.
    const float inset = targetEnd - targetStart > middle ? std::min(0.5f, 0.49f * middle) : 0;
    return {{{{0, startCap}, {0, targetStart}},
             {{middleStart + inset, middle - 2 * inset}, {targetStart, targetEnd - targetStart}},
             {{middleEnd, endCap}, {targetEnd, length - targetEnd}}}};
}

Rect cell(Span x, Span y) { return {{x.start, y.start}, {x.length, y.length}}; }

Rect middleOf(const SpriteFrame& frame, const std::optional<Rect>& capInsets) {
    // Clipping to the picture keeps the caps from having negative lengths. Insets that are absent
    // or miss the picture come out empty and give the middle third.
    const Rect given = frame.flipped(capInsets.value_or(Rect{})).intersection({{}, frame.size});
    return given.isEmpty() ? Rect{frame.size.at(1.0f / 3, 1.0f / 3), frame.size * (1.0f / 3)} : given;
}

} // namespace

void Scale9Sprite::draw(DrawList& list, const Affine& toWorld) {
    const SpriteFrame* frame = getSpriteFrame().get();
    if (!frame || !list.shows(toWorld.bounds({{}, getContentSize()}))) return;
    const Rect middle = middleOf(*frame, capInsets_);
    for (const Slice& row : slices(frame->size.height, middle.bottom(), middle.top(), height())) {
        for (const Slice& column : slices(frame->size.width, middle.left(), middle.right(), width())) {
            list.addPart(*frame, cell(column.source, row.source), cell(column.target, row.target), toWorld,
                         {getColor(), getAlpha()});
        }
    }
}

} // namespace tunorra
