/*
 * Parses text into a document and reads values from it without throwing on a wrong type. The
 * readers return an empty or fallback value instead, so lookups can be chained without checking
 * each level.
 */
#include "engine/core/Json.h"

#include <rapidjson/memorystream.h>

#include "engine/core/Parse.h"

namespace tunorra::json {
namespace {

// Converts numbers itself, since the parser's own conversion overflows on absurd exponents.
struct Builder : Document {
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) { return Double(toDouble({digits, length})); }
};

} // namespace

Document parse(std::string_view text) {
    if (constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    Builder builder;
    auto read = [&](Document&) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        // The iterative flag keeps deep nesting off the call stack, and the other one sends
        // numbers to RawNumber().
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        return !rapidjson::Reader().Parse<kFlags>(stream, builder).IsError();
    };
    // Populate() takes over the built value only when `read` returns true, so failed text leaves
    // the null value.
    return std::move(builder.Populate(read));
}

const Value& member(const Value& object, std::string_view name) {
    // Static, because callers get a reference that must outlive the call.
    static const Value kNull;
    if (!object.IsObject()) return kNull;
    for (const auto& entry : object.GetObject()) {
        if (text(entry.name) == name) return entry.value;
    }
    return kNull;
}

std::span<const Value> elements(const Value& array) {
    if (!array.IsArray()) return {};
    return {array.Begin(), array.Size()};
}

double number(const Value& value, double fallback) { return value.IsNumber() ? value.GetDouble() : fallback; }

std::string_view text(const Value& value) {
    if (!value.IsString()) return {};
    return {value.GetString(), value.GetStringLength()};
}

} // namespace tunorra::json
