#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tunorra {

// The tables' dialect of CSV: a row counts only when a line feed ends it, empty lines are skipped, and a
// quoted field may hold commas but no quote. Row 0 is not special; callers skip their header.
class GCCsvPrase {
public:
    using Row = std::vector<std::string>;

    // False, with an empty table, when the file cannot be read.
    bool openAndResolveFile(std::string_view path);
    void resolveText(std::string_view text);

    // Empty when there is no such field.
    const std::string& getData(size_t row, size_t column) const;

    std::vector<Row> rows;
    size_t maxColumns = 0;
};

} // namespace tunorra
