/*
 * Reads a bitmap font from its text records and draws a line of text with it. loadFont() builds
 * the BitmapFont that a label gets through the asset cache. measure() and draw() both walk the
 * text with forEachGlyph(), so the content size and the drawn glyphs follow the same advances. A
 * change of text or font size measures again.
 */
#include "engine/scene/BitmapLabel.h"

#include <charconv>
#include <sstream>

#include <glib.h>

#include "engine/render/AssetCache.h"
#include "engine/render/DrawList.h"

namespace tunorra {

// Lengths stay in the font's own units; a label applies its glyphScale_ when it measures and
// draws.
struct BitmapFont {
    struct Glyph {
        Rect source; // from the page's top left
        Vec2 offset; // from the top of the line, downwards
        float advance;
    };

    float size = 0;
    float lineHeight = 0;
    FrameHandle page;
    std::map<char32_t, Glyph> glyphs;
};

namespace {

// What follows "name=" in a record, without quotes.
std::string_view field(std::string_view record, std::string_view name) {
    // The space and the "=" make the name match as a whole, so that "x" does not find "xoffset=".
    const auto found = record.find(fmt::format(" {}=", name));
    if (found == std::string_view::npos) return {};
    // Skips the space, the name and the "=". In "char id=65 x=10 y=4", "x" is found at 10, the
    // rest starts at 13, and the value ends before the next space.
    const std::string_view rest = record.substr(found + name.size() + 2);
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

// An absent or unreadable field gives 0, because from_chars leaves the value alone when it fails.
template <class T = float>
T number(std::string_view record, std::string_view name) {
    const std::string_view text = field(record, name);
    T value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

BitmapFont::Glyph parseGlyph(std::string_view record) {
    return {{{number(record, "x"), number(record, "y")}, {number(record, "width"), number(record, "height")}},
            {number(record, "xoffset"), number(record, "yoffset")},
            number(record, "xadvance")};
}

Handle<const BitmapFont> loadFont(std::string_view path) {
    return parseAsset(path, [&](const std::string& text) {
        auto font = std::make_shared<BitmapFont>();
        std::istringstream records(text);
        for (std::string record; std::getline(records, record);) {
            if (record.starts_with("info ")) font->size = number(record, "size");
            if (record.starts_with("common ")) font->lineHeight = number(record, "lineHeight");
            if (record.starts_with("page ")) font->page = loadPicture(pathBeside(path, field(record, "file")));
            if (record.starts_with("char ")) font->glyphs[number<unsigned>(record, "id")] = parseGlyph(record);
        }
        // setFontSize() divides by the size, so a font without a positive one is refused. A
        // missing page is let through: such a label has a size but draws nothing.
        return font->size > 0 && !font->glyphs.empty() ? font : nullptr;
    });
}

// Calls `visit` with each glyph and the pen's place before it, and returns where the pen ends.
float forEachGlyph(const BitmapFont& font, const std::string& text, auto visit) {
    float pen = 0;
    for (const char* next = text.c_str(); *next; next = g_utf8_find_next_char(next, nullptr)) {
        // For broken UTF-8 GLib returns -1 or -2 instead of a character, and the lookup then
        // passes over it as over a character that the font lacks.
        const auto found = font.glyphs.find(g_utf8_get_char_validated(next, -1));
        if (found == font.glyphs.end()) continue;
        visit(found->second, pen);
        pen += found->second.advance;
    }
    return pen;
}

} // namespace

BitmapLabel::BitmapLabel(std::string_view fontFile, std::string_view text)
    : font_(cachedAsset<BitmapFont>(fontFile, loadFont)) {
    setAnchorPoint(anchor::kCentre);
    setString(text);
}

void BitmapLabel::setString(std::string_view text) {
    text_ = text;
    measure();
}

void BitmapLabel::setFontSize(float points) {
    // With a font of size 32, 24 points give a scale of 0.75, and a line height of 40 becomes 30.
    if (font_) glyphScale_ = points / font_->size;
    measure();
}

// An empty text has no width but keeps the height of the line.
void BitmapLabel::measure() {
    if (!font_) return;
    setContentSize(Size{forEachGlyph(*font_, text_, [](const auto&, float) {}), font_->lineHeight} * glyphScale_);
}

void BitmapLabel::draw(DrawList& list, const Affine& toWorld) {
    if (!font_ || !font_->page) return;
    const SpriteFrame& page = *font_->page;
    const Affine lineToWorld = toWorld * Affine{.a = glyphScale_, .d = glyphScale_};
    forEachGlyph(*font_, text_, [&](const BitmapFont::Glyph& glyph, float pen) {
        const Size size = glyph.source.size;
        const Rect target{{pen + glyph.offset.x, font_->lineHeight - glyph.offset.y - size.height}, size};
        list.addPart(page, page.flipped(glyph.source), target, lineToWorld, {getColor(), getAlpha()});
    });
}

} // namespace tunorra
