#pragma once

#include <vector>

#include "engine/render/AssetCache.h"

namespace tunorra {

// A value of an XML property list. Asking for what is not there gives an empty value.
struct PropertyList {
    // The dictionary at the top; nothing when there is none.
    static std::optional<PropertyList> parse(const std::string& xml);

    const PropertyList& operator[](std::string_view name) const;
    // Always finite.
    float number(float fallback) const;
    bool flag(bool fallback) const { return text.empty() ? fallback : text == "true"; }

    std::string key;                 // its name in a dictionary
    std::string text;                // of a string, a number or a truth value
    std::vector<PropertyList> items; // of an array or a dictionary
};

} // namespace tunorra
