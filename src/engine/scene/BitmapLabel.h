#pragma once

#include "engine/scene/Node.h"

namespace tunorra {

struct BitmapFont;

// One line of text from the glyphs of a ".fnt" file. Characters that the font lacks are left out, and
// without the font it draws nothing.
class BitmapLabel : public Node {
public:
    explicit BitmapLabel(std::string_view fontFile, std::string_view text = "");

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);
    // By default the font's own.
    void setFontSize(float points);

protected:
    void draw(DrawList& list, const Affine& toWorld) override;

private:
    void measure();

    Handle<const BitmapFont> font_;
    std::string text_;
    float glyphScale_ = 1;
};

} // namespace tunorra
