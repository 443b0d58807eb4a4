/*
 * Measures, aligns and draws a text, putting off layout and rasterising until they are needed. A
 * change to the spec drops both the cached size and the picture. The next size query measures
 * again, and the next draw that is on screen makes a new picture, whose own size then replaces the
 * measured one.
 */
#include "engine/scene/Label.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace tunorra {
namespace {

// Lays the pixels of an unscaled, upright text exactly on those of the screen; between them it would blur.
Affine snappedToPixels(const Affine& toWorld) {
    constexpr float kSlack = 1e-3f;
    if (std::abs(toWorld.a - 1) > kSlack || std::abs(toWorld.d - 1) > kSlack || toWorld.b != 0) return toWorld;
    const float across = director().getPixelsPerPoint();
    // A window has whole pixels, so its two densities can differ a little.
    const float upwards = director().getFrameSize().height / winSize().height;
    // With 2 pixels to a point, a tx of 10.3 becomes round(20.6) / 2 = 10.5. The d makes each row
    // of the picture exactly one window pixel high, even where the two densities differ.
    return {.d = across / upwards,
            .tx = std::round(toWorld.tx * across) / across,
            .ty = std::round(toWorld.ty * upwards) / upwards};
}

} // namespace

Label::Label(std::string_view text, float fontSize) : spec_{.text = std::string(text), .fontSize = fontSize} {
    setAnchorPoint(anchor::kCentre);
}

template <class Field, class Value>
void Label::change(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    textSize_.reset();
    picture_.reset();
}

void Label::setString(std::string_view text) { change(spec_.text, text); }

void Label::setFontSize(float points) { change(spec_.fontSize, points); }

void Label::setBold(bool bold) { change(spec_.bold, bold); }

void Label::setHorizontalAlignment(TextHAlignment alignment) { change(spec_.alignment, alignment); }

void Label::setDimensions(Size box) {
    change(spec_.wrapWidth, box.width);
    // The height is not part of the spec, so changing it alone moves the text without a new
    // layout.
    boxHeight_ = box.height;
}

Size Label::getTextSize() const {
    if (!textSize_) textSize_ = measureText(spec_);
    return *textSize_;
}

Size Label::getContentSize() const {
    const Size text = getTextSize();
    return {spec_.wrapWidth > 0 ? spec_.wrapWidth : text.width, boxHeight_ > 0 ? boxHeight_ : text.height};
}

Vec2 Label::textOrigin() const {
    const Size box = getContentSize(), text = getTextSize();
    // The vertical share counts from the top while y runs upwards, hence the 1 - share. In a box
    // 20 high, a text 30 high with no share before it starts at -10 and spills out below.
    return {(box.width - text.width) * shareBefore(spec_.alignment),
            (box.height - text.height) * (1 - shareBefore(verticalAlignment_))};
}

Rect Label::getInkBox() const {
    const Rect ink = measureInk(spec_);
    return {textOrigin() + ink.origin, ink.size};
}

void Label::draw(DrawList& list, const Affine& toWorld) {
    const Size text = getTextSize();
    const Affine textToWorld = toWorld * Affine::moving(textOrigin());
    // Tested before rasterising, so a label that is off screen costs no picture.
    if (!list.shows(textToWorld.bounds({{}, text}))) return;

    const float density = director().getPixelsPerPoint();
    if (!picture_ || picture_->pixelsPerPoint != density || pictureLanguage_ != textLanguage()) {
        picture_ = rasteriseText(spec_, density);
        textSize_ = picture_->size;
        pictureLanguage_ = textLanguage();
    }
    // The pieces are placed in picture pixels, which 1 / density turns back into points.
    const Affine pixelsToWorld = snappedToPixels(textToWorld) * Affine{.a = 1 / density, .d = 1 / density};
    for (const auto& [frame, place] : picture_->pieces) {
        list.add(*frame, pixelsToWorld * Affine::moving(place), {getColor(), getAlpha()});
    }
}

} // namespace tunorra
