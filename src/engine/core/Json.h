#pragma once

#include <span>
#include <string_view>

#include <rapidjson/document.h>

// JSON of any shape or depth, read without a trap: what is absent or of another type reads as empty.
namespace tunorra::json {

using Document = rapidjson::Document;
using Value = rapidjson::Value;

// The null value when the text does not parse. Every number is held as a finite double.
Document parse(std::string_view text);

// The first member of this name, or the null value.
const Value& member(const Value& object, std::string_view name);
std::span<const Value> elements(const Value& array);
double number(const Value& value, double fallback = 0);
// Lives as long as the document.
std::string_view text(const Value& value);

} // namespace tunorra::json
