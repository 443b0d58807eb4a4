#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <pango/pangocairo.h>

#include "engine/render/Texture.h"

namespace tunorra {
namespace {

constexpr const char* kFamily = "Noto Sans";
// Every text is shaped at this size, unhinted, and then scaled. Each new size would cost a search of the
// system's fonts, and hinting would make a layout depend on the window.
constexpr float kShapingSize = 64;
// In ems, and the same for every script: the fonts' own lines differ by half, and would burst their buttons.
constexpr float kLineHeight = 1.3f;
constexpr float kDescent = 0.29f;
// In pixels. Whatever lies beyond this is far off the screen.
constexpr float kLargestPicture = 4096;
// Cairo puts each glyph on a whole pixel, which spaces small texts unevenly. So a text is painted this many
// times as wide, and then narrowed.
constexpr int kSubpixels = 4;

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

Image narrowedToWhite(const std::vector<std::uint8_t>& coverage, int width, int height) {
    Image image(width, height);
    const std::uint8_t* next = coverage.data();
    for (std::uint32_t& pixel : image.pixels) {
        pixel = std::accumulate(next, next + kSubpixels, 0u) / kSubpixels * 0x01010101;
        next += kSubpixels;
    }
    return image;
}

} // namespace

TextLayout::TextLayout(const TextSpec& spec, const std::string& language)
    : scale_(std::max(spec.fontSize, 1.0f) / kShapingSize) {
    if (spec.text.empty()) return;
    layout_.reset(shape(spec, language, scale_), g_object_unref);
    const auto points = [&](int units) { return static_cast<float>(units) * scale_ / PANGO_SCALE; };
    for (const GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        lines_.push_back(
            {.start = {},
             .ink = {{points(ink.x), -points(ink.y + ink.height)}, {points(ink.width), points(ink.height)}},
             .width = points(logical.width),
             .rightToLeft = line->resolved_dir == PANGO_DIRECTION_RTL});
    }
    placeLines(spec);
}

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
    }
}

Rect TextLayout::inkBox(float pixelsPerPoint) const {
    Vec2 low{INFINITY, INFINITY}, high = -low;
    for (const Line& line : lines_) {
        if (line.ink.isEmpty()) continue;
        const Rect ink{(line.start + line.ink.origin) * pixelsPerPoint, line.ink.size * pixelsPerPoint};
        // Two more above and below, as the baseline moves to a whole pixel.
        low = {std::min(low.x, std::floor(ink.left()) - 1), std::min(low.y, std::floor(ink.bottom()) - 2)};
        high = {std::max(high.x, std::ceil(ink.right()) + 1), std::max(high.y, std::ceil(ink.top()) + 2)};
    }
    return {low, {std::min(high.x - low.x, kLargestPicture), std::min(high.y - low.y, kLargestPicture)}};
}

Image TextLayout::paint(const Rect& box, float pixelsPerPoint) const {
    const int width = static_cast<int>(box.size.width), height = static_cast<int>(box.size.height);
    const int stride = width * kSubpixels;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(stride) * height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(coverage.data(), CAIRO_FORMAT_A8, stride, height, stride);
    cairo_t* cairo = cairo_create(surface);
    for (int index = 0; const Line& line : lines_) {
        const Vec2 start = line.start * pixelsPerPoint;
        cairo_identity_matrix(cairo);
        cairo_move_to(cairo, (start.x - box.left()) * kSubpixels, box.top() - std::round(start.y));
        cairo_scale(cairo, scale_ * pixelsPerPoint * kSubpixels, scale_ * pixelsPerPoint);
        pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout_.get(), index++));
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return narrowedToWhite(coverage, width, height);
}

FrameHandle TextLayout::rasterise(float pixelsPerPoint) const {
    auto frame = std::make_shared<SpriteFrame>();
    frame->size = size_;
    if (const Rect box = inkBox(pixelsPerPoint); !box.isEmpty()) {
        frame->ink = {box.origin * (1 / pixelsPerPoint), box.size * (1 / pixelsPerPoint)};
        frame->setTexture(placeAlone(paint(box, pixelsPerPoint)), pixelsPerPoint);
    }
    return frame;
}

} // namespace tunorra
