/*
 * Measures and draws texts through one cache of layouts, and finds where a text may be divided.
 * Measuring and rasterising the same spec share a layout, so it is built once while it stays
 * cached. The cache drops the layout unused for longest when it is full, and all of them when the
 * language changes, since each was built for the old one.
 */
#include "engine/render/Text.h"

#include <list>
#include <map>

#include <pango/pango.h>

#include "engine/render/TextLayout.h"

namespace tunorra {
namespace {

// Enough for the screens that are open and for every row of the longest list.
constexpr std::size_t kMostTexts = 1000;

class TextCache {
public:
    // The reference lasts until its entry is forgotten, so callers use it at once and do not keep
    // it.
    const TextLayout& use(const TextSpec& spec) {
        if (const auto found = index_.find(spec); found != index_.end()) {
            // Moving the node to the end marks it as newest, and leaves the iterator in the index
            // valid.
            entries_.splice(entries_.end(), entries_, found->second);
        } else {
            if (entries_.size() == kMostTexts) forgetOldest();
            // The right side runs first, so the index gets its slot only once the layout exists.
            index_[spec] = entries_.insert(entries_.end(), {spec, TextLayout(spec, language_)});
        }
        return entries_.back().layout;
    }

    void setLanguage(std::string_view tag) {
        if (tag == language_) return;
        language_ = tag;
        while (!entries_.empty()) forgetOldest();
    }
    const std::string& language() const { return language_; }

private:
    struct Entry {
        TextSpec spec;
        TextLayout layout;
    };

    void forgetOldest() {
        // The index goes first, because its key is looked up by the spec inside the entry.
        index_.erase(entries_.front().spec);
        entries_.pop_front();
    }

    std::list<Entry> entries_; // the one used longest ago first
    std::map<TextSpec, std::list<Entry>::iterator> index_;
    std::string language_ = "en";
};

} // namespace

void setTextLanguage(std::string_view tag) { singleton<TextCache>().setLanguage(tag); }

const std::string& textLanguage() { return singleton<TextCache>().language(); }

Size measureText(const TextSpec& spec) { return singleton<TextCache>().use(spec).size(); }

Rect measureInk(const TextSpec& spec) { return singleton<TextCache>().use(spec).ink(); }

// Gives byte offsets, with the text's end among them.
std::vector<std::size_t> characterBoundaries(std::string_view text) {
    std::vector<std::size_t> boundaries;
    const char* const start = text.data();
    const auto length = static_cast<int>(text.size());
    if (!g_utf8_validate(start, length, nullptr)) {
        // Each stray byte then stands for a character of its own, as it is drawn.
        for (std::size_t at = 0; at < text.size(); ++at) {
            // Continuation bytes stay with the byte before them: 41 C3 A9 FF gives 0, 1, 3 and the
            // end, 4.
            if (at == 0 || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) boundaries.push_back(at);
        }
        boundaries.push_back(text.size());
        return boundaries;
    }
    // Pango fills one entry for each character and one more for the end of the text.
    std::vector<PangoLogAttr> attributes(g_utf8_strlen(start, length) + 1);
    pango_get_log_attrs(start, length, -1, pango_language_from_string(textLanguage().c_str()), attributes.data(),
                        static_cast<int>(attributes.size()));
    const char* at = start;
    for (const PangoLogAttr& attribute : attributes) {
        // An "e" with a separate combining accent of two bytes is one step for the cursor, so it
        // gives only 0 and 3.
        if (attribute.is_cursor_position) boundaries.push_back(static_cast<std::size_t>(at - start));
        // The last entry stands for the end, where there is no further character to step over.
        if (at < start + length) at = g_utf8_next_char(at);
    }
    return boundaries;
}

TextPicture rasteriseText(const TextSpec& spec, float pixelsPerPoint) {
    return singleton<TextCache>().use(spec).rasterise(pixelsPerPoint);
}

} // namespace tunorra
