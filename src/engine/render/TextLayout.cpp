#include "engine/render/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <span>

#include <pango/pangocairo.h>

namespace tunorra {
namespace {

constexpr const char* kFamily = "Noto Sans";
// Every text is shaped at this size, unhinted, and then scaled. Each new size would cost a search of the
// system's fonts, and hinting would make a layout depend on the window.
constexpr float kShapingSize = 64;
// In ems, and the same for every script: the fonts' own lines differ by half, and would burst their buttons.
constexpr float kLineHeight = 1.3f;
constexpr float kDescent = 0.29f;

// These letters rest on the baseline with their dots beneath, where the metrics above, made for capitals, leave
// them too low: their lines are centred by their ink instead.
bool sitsLow(const PangoAnalysis& analysis) { return analysis.script == PANGO_SCRIPT_ARABIC; }

struct Shaper {
    Shaper() {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
        pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    }

    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoFontDescription* font = pango_font_description_from_string(kFamily);
};

PangoLayout* shape(const TextSpec& spec, const std::string& language, float scale) {
    const Shaper& shaper = singleton<Shaper>();
    pango_context_set_language(shaper.context, pango_language_from_string(language.c_str()));
    pango_font_description_set_weight(shaper.font, spec.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    PangoLayout* layout = pango_layout_new(shaper.context);
    pango_layout_set_font_description(layout, shaper.font);
    if (spec.wrapWidth > 0) {
        pango_layout_set_width(layout, pango_units_from_double(spec.wrapWidth / scale));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    char* text = g_utf8_make_valid(spec.text.c_str(), -1);
    pango_layout_set_text(layout, text, -1);
    g_free(text);
    return layout;
}

// Glyphs outlive their layout, and name their font by its address. There are only a few, all of one size.
PangoFont* keptForGood(PangoFont* font) {
    if (singleton<std::set<PangoFont*>>().insert(font).second) g_object_ref(font);
    return font;
}

} // namespace

TextLayout::TextLayout(const TextSpec& spec, const std::string& language)
    : scale_(std::max(spec.fontSize, 1.0f) / kShapingSize) {
    if (spec.text.empty()) return;
    PangoLayout* layout = shape(spec, language, scale_);
    for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        lines_.push_back(readLine(*static_cast<PangoLayoutLine*>(item->data)));
    }
    g_object_unref(layout);
    placeLines(spec);
}

TextLayout::Line TextLayout::readLine(const PangoLayoutLine& shaped) const {
    Line line;
    int pen = 0;
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN; // Pango's units, downwards
    for (const GSList* item = shaped.runs; item; item = item->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(item->data);
        PangoFont* font = run.item->analysis.font;
        line.sitsLow = line.sitsLow || sitsLow(run.item->analysis);
        int inkEnd = INT_MIN;
        for (const auto& [glyph, geometry, _] : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
            const int x = std::exchange(pen, pen + geometry.width) + geometry.x_offset;
            PangoRectangle ink{};
            if (font) pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
            if (ink.width == 0) continue;
            left = std::min(left, x + ink.x);
            right = std::max(right, x + ink.x + ink.width);
            top = std::min(top, geometry.y_offset + ink.y);
            bottom = std::max(bottom, geometry.y_offset + ink.y + ink.height);
            if (x + ink.x > inkEnd) line.pieces.push_back({{keptForGood(font), {}}, x});
            Piece& piece = line.pieces.back();
            piece.group.glyphs.push_back({glyph, x - piece.x, geometry.y_offset, geometry.width});
            inkEnd = std::max(inkEnd, x + ink.x + ink.width);
        }
    }
    line.width = points(pen);
    line.rightToLeft = shaped.resolved_dir == PANGO_DIRECTION_RTL;
    if (left < right) line.ink = {{points(left), points(-bottom)}, {points(right - left), points(bottom - top)}};
    return line;
}

float TextLayout::points(int pangoUnits) const { return static_cast<float>(pangoUnits) * scale_ / PANGO_SCALE; }

void TextLayout::placeLines(const TextSpec& spec) {
    const float em = scale_ * kShapingSize;
    size_.width = std::ranges::max(lines_, {}, &Line::width).width;
    size_.height = kLineHeight * em * static_cast<float>(lines_.size());
    float lineBottom = size_.height;
    for (Line& line : lines_) {
        // Lines that read from the right start there, wherever the block as a whole is put.
        const bool mirrored = line.rightToLeft && spec.alignment == TextHAlignment::Left;
        lineBottom -= kLineHeight * em;
        line.start = {(size_.width - line.width) * (mirrored ? 1 : shareBefore(spec.alignment)),
                      lineBottom + kDescent * em};
        if (line.sitsLow && !line.ink.isEmpty()) {
            line.start.y = std::max(line.start.y, lineBottom + kLineHeight * em / 2 - line.ink.centre().y);
        }
        if (!line.ink.isEmpty()) ink_ = ink_.united({line.start + line.ink.origin, line.ink.size});
    }
}

TextPicture TextLayout::rasterise(float pixelsPerPoint) const {
    TextPicture picture{size_, pixelsPerPoint, {}};
    for (const Line& line : lines_) {
        for (const auto& [group, x] : line.pieces) {
            const float subpixel = std::round((line.start.x + points(x)) * pixelsPerPoint * kSubpixels);
            const Vec2 pixel{std::floor(subpixel / kSubpixels), std::round(line.start.y * pixelsPerPoint)};
            const auto within = static_cast<int>(subpixel - pixel.x * kSubpixels);
            picture.pieces.push_back({glyphPicture(group, scale_ * pixelsPerPoint, within), pixel});
        }
    }
    return picture;
}

} // namespace tunorra
