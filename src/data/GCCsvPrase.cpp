/*
 * Cuts CSV text into rows of fields. resolveText splits it into lines and each line into fields,
 * replacing the earlier table, and getData reads the result without any bounds to check for the
 * caller.
 */
#include "data/GCCsvPrase.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Parse.h"

namespace tunorra {
namespace {

constexpr int kReadAttempts = 3;

// A field, and where the separator after it stands.
struct Field {
    std::string_view text;
    size_t end;
};

// The row's last character closes the field, whatever it is.
Field getFieldWithQuoted(std::string_view row, size_t quote) {
    const size_t start = quote + 1;
    // In the row "a,b",c the quote at 4 closes the field and the separator is at 5. A quote that
    // opens at the very end gives an empty field, since close never falls below start.
    const size_t close = std::max(start, std::min(row.find('"', start), row.size() - 1));
    return {row.substr(start, close - start), close + 1};
}

Field getFieldNoQuoted(std::string_view row, size_t start) {
    const size_t end = std::min(row.find(',', start), row.size());
    return {row.substr(start, end - start), end};
}

GCCsvPrase::Row fieldSplit(std::string_view row) {
    if (row.ends_with('\r')) row.remove_suffix(1);
    GCCsvPrase::Row fields;
    // The end stays within the row whenever the loop goes on, so start is at most its size. A
    // trailing comma therefore gives one more, empty field.
    for (size_t start = 0, end = 0; end < row.size(); start = end + 1) {
        const bool quoted = row.substr(start).starts_with('"');
        const Field field = quoted ? getFieldWithQuoted(row, start) : getFieldNoQuoted(row, start);
        fields.emplace_back(field.text);
        end = field.end;
    }
    return fields;
}

std::vector<std::string> rowSplit(std::string_view text) {
    auto lines = split(text, "\n");
    // Drops what follows the last line feed. This must come before the empty lines are erased, or
    // a text that ends in a line feed would lose its last real row.
    lines.pop_back();
    std::erase(lines, "");
    return lines;
}

} // namespace

bool GCCsvPrase::openAndResolveFile(std::string_view path) {
    std::optional<std::string> text;
    // An empty file counts as read; only a failed read is tried again.
    for (int attempt = 0; attempt < kReadAttempts && !text; ++attempt) text = files::read(path);
    resolveText(text.value_or(""));
    return text.has_value();
}

void GCCsvPrase::resolveText(std::string_view text) {
    rows.clear();
    maxColumns = 0;
    for (const auto& line : rowSplit(text)) {
        rows.push_back(fieldSplit(line));
        maxColumns = std::max(maxColumns, rows.back().size());
    }
}

const std::string& GCCsvPrase::getData(size_t row, size_t column) const {
    // Static, so that the returned reference outlives the call.
    static const std::string kEmpty;
    return row < rows.size() && column < rows[row].size() ? rows[row][column] : kEmpty;
}

} // namespace tunorra
