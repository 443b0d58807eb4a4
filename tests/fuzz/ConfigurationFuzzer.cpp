#include "Fuzz.h"

#include "data/ContentFiles.h"

namespace tunorra {
namespace {

std::string escaped(std::string_view text) {
    std::string xml;
    for (const char character : text) {
        const bool special = std::string_view("\"&<\r\n").find(character) != std::string_view::npos;
        xml += special ? "&#" + std::to_string(character) + ';' : std::string(1, character);
    }
    return xml;
}

} // namespace

// Whatever was read, written out as a sound document, reads back the same.
void fuzz(std::string_view input) {
    const ContentConfig config = readContentConfig(input);
    std::string xml = "<string>";
    for (const auto& [key, value] : config)
        xml += "<item key=\"" + escaped(key) + "\" value=\"" + escaped(value) + "\"/>";
    assert(readContentConfig(xml + "</string>") == config);
}

} // namespace tunorra
