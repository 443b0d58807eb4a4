#include "engine/render/Text.h"

#include <list>
#include <map>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace tunorra {
namespace {

// Enough for the screens that are open and for the rows of a list that have just scrolled past.
constexpr std::size_t kMostTexts = 400;
constexpr std::size_t kMostPixels = 1'500'000;

class TextCache {
public:
    Size measure(const TextSpec& spec) { return use(spec).layout.size(); }

    FrameHandle rasterise(const TextSpec& spec, float pixelsPerPoint) {
        Entry& entry = use(spec);
        if (!entry.picture || entry.pixelsPerPoint != pixelsPerPoint) {
            pixels_ -= entry.pixels();
            entry.picture = entry.layout.rasterise(pixelsPerPoint);
            entry.pixelsPerPoint = pixelsPerPoint;
            pixels_ += entry.pixels();
        }
        return entry.picture;
    }

    void setLanguage(std::string_view tag) {
        if (tag == language_) return;
        language_ = tag;
        while (!entries_.empty()) forgetOldest();
    }
    const std::string& language() const { return language_; }

private:
    struct Entry {
        std::size_t pixels() const {
            return picture && picture->texture ? picture->texture->width * picture->texture->height : 0;
        }

        TextSpec spec;
        TextLayout layout;
        FrameHandle picture = nullptr;
        float pixelsPerPoint = 0;
    };

    Entry& use(const TextSpec& spec) {
        if (const auto found = index_.find(spec); found != index_.end()) {
            entries_.splice(entries_.end(), entries_, found->second);
        } else {
            while (entries_.size() >= kMostTexts || pixels_ > kMostPixels) forgetOldest();
            index_[spec] = entries_.insert(entries_.end(), {spec, TextLayout(spec, language_)});
        }
        return entries_.back();
    }

    void forgetOldest() {
        pixels_ -= entries_.front().pixels();
        index_.erase(entries_.front().spec);
        entries_.pop_front();
    }

    std::list<Entry> entries_; // the one used longest ago first
    std::map<TextSpec, std::list<Entry>::iterator> index_;
    std::size_t pixels_ = 0;
    std::string language_ = "en";
};

} // namespace

void setTextLanguage(std::string_view tag) { singleton<TextCache>().setLanguage(tag); }

const std::string& textLanguage() { return singleton<TextCache>().language(); }

Size measureText(const TextSpec& spec) { return singleton<TextCache>().measure(spec); }

FrameHandle rasteriseText(const TextSpec& spec, float pixelsPerPoint) {
    return singleton<TextCache>().rasterise(spec, pixelsPerPoint);
}

} // namespace tunorra
