/*
 * Reads an XML property list into a tree of values that no longer depends on the XML document.
 * Parsing descends from the top dictionary, and each value takes the key that came before it.
 * Lookups and conversions then fall back quietly, so they can be chained without checks.
 */
#include "engine/render/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <tinyxml2.h>

namespace tunorra {
namespace {

std::string textOf(const tinyxml2::XMLElement& element) { return element.GetText() ? element.GetText() : ""; }

PropertyList readValue(const tinyxml2::XMLElement& element, std::string key) {
    const std::string type = element.Name();
    // Truth values are empty elements, so their tag name serves as the text that flag() compares.
    PropertyList value{std::move(key), type == "true" || type == "false" ? type : textOf(element), {}};
    std::string nextKey;
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->Name() == std::string_view("key")) {
            nextKey = textOf(*child);
        } else {
            // Taking the key also empties it, so items of an array, which have none before them,
            // get an empty key.
            value.items.push_back(readValue(*child, std::exchange(nextKey, {})));
        }
    }
    return value;
}

} // namespace

std::optional<PropertyList> PropertyList::parse(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const auto* top = tinyxml2::XMLHandle(document).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    return top ? std::optional(readValue(*top, "")) : std::nullopt;
}

const PropertyList& PropertyList::operator[](std::string_view name) const {
    // One shared empty value, so the returned reference stays valid even for a missing name.
    static const PropertyList absent;
    const auto found = std::ranges::find(items, name, &PropertyList::key);
    return found != items.end() ? *found : absent;
}

float PropertyList::number(float fallback) const {
    float value = fallback;
    // On failure this leaves the fallback in place. Trailing text is ignored, so "12px" gives 12,
    // but "inf" and "nan" do parse, hence the check below.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : fallback;
}

} // namespace tunorra
