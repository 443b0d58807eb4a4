#pragma once

#include <optional>

#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace tunorra {

// A text in the system's font. Its content size is that of the text, or its dimensions when it has them.
class Label : public Node {
public:
    explicit Label(std::string_view text = "", float fontSize = 20);

    const std::string& getString() const { return spec_.text; }
    void setString(std::string_view text);
    float getFontSize() const { return spec_.fontSize; }
    void setFontSize(float points);
    // No font file is packaged, so every name gives the default family.
    const std::string& getFontName() const { return fontName_; }
    void setFontName(std::string_view name) { fontName_ = name; }
    void setBold(bool bold = true);

    // The box in which the text wraps and is aligned. A side of 0 follows the text. A text that is too
    // tall for the box spills over it.
    void setDimensions(Size box);
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment) { verticalAlignment_ = alignment; }

    Size getContentSize() const override;
    // What the text itself takes up, whatever the height of the box.
    Size getTextSize() const;
    // What its glyphs cover, in its own coordinates.
    Rect getInkBox() const;

protected:
    void draw(DrawList& list, const Affine& toWorld) override;

private:
    // Where the text's bottom left lies in the box.
    Vec2 textOrigin() const;
    template <class Field, class Value>
    void change(Field& field, const Value& value);

    TextSpec spec_;
    std::string fontName_;
    float boxHeight_ = 0;
    TextVAlignment verticalAlignment_ = TextVAlignment::Top;

    // Made on demand, so that setting a label up costs one layout.
    mutable std::optional<Size> textSize_;
    std::optional<TextPicture> picture_;
    std::string pictureLanguage_;
};

} // namespace tunorra
