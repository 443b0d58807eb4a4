#include "engine/scene/Scale9Sprite.h"

#include "engine/render/DrawList.h"

namespace tunorra {
namespace {

// The edges of the three slices along one axis.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Cuts cut(float pictureLength, float middleStart, float middleEnd, float length) {
    const float startCap = middleStart, endCap = pictureLength - middleEnd;
    const float shrink = startCap + endCap > length ? length / (startCap + endCap) : 1;
    return {{0, middleStart, middleEnd, pictureLength}, {0, startCap * shrink, length - endCap * shrink, length}};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

Rect middleOf(const SpriteFrame& frame, const std::optional<Rect>& capInsets) {
    const Rect given = frame.flipped(capInsets.value_or(Rect{})).intersection({{}, frame.size});
    return given.isEmpty() ? Rect{frame.size.at(1.0f / 3, 1.0f / 3), frame.size * (1.0f / 3)} : given;
}

} // namespace

void Scale9Sprite::draw(DrawList& list, const Affine& toWorld) {
    const SpriteFrame* frame = getSpriteFrame().get();
    if (!frame || !list.shows(toWorld.bounds({{}, getContentSize()}))) return;
    const Rect middle = middleOf(*frame, capInsets_);
    const Cuts xs = cut(frame->size.width, middle.left(), middle.right(), width());
    const Cuts ys = cut(frame->size.height, middle.bottom(), middle.top(), height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.addPart(*frame, cell(xs.source, ys.source, column, row), cell(xs.target, ys.target, column, row),
                         toWorld, {getColor(), getAlpha()});
        }
    }
}

} // namespace tunorra
