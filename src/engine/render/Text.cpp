#include "engine/render/Text.h"

#include <list>
#include <map>

#include "engine/render/TextLayout.h"

namespace tunorra {
namespace {

// Enough for the screens that are open and for every row of the longest list.
constexpr std::size_t kMostTexts = 1000;

class TextCache {
public:
    const TextLayout& use(const TextSpec& spec) {
        if (const auto found = index_.find(spec); found != index_.end()) {
            entries_.splice(entries_.end(), entries_, found->second);
        } else {
            if (entries_.size() == kMostTexts) forgetOldest();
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

TextPicture rasteriseText(const TextSpec& spec, float pixelsPerPoint) {
    return singleton<TextCache>().use(spec).rasterise(pixelsPerPoint);
}

} // namespace tunorra
