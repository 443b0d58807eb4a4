/*
 * Looks up the interface's texts in a map filled from one column of the language table. Row 0
 * names the languages and column 1 holds the keys. Setting another code changes nothing until
 * loadString runs again.
 */
#include "app/CStrConfig.h"

#include "app/MoreLangueCtrl.h"
#include "data/GCCsvPrase.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace tunorra {
namespace {

constexpr size_t kKeyColumn = 1;

// One past the last column, which reads as empty, when the language has none.
size_t columnOf(const GCCsvPrase& table, int code) {
    size_t column = kKeyColumn + 1;
    while (column < table.maxColumns && MoreLangueCtrl::parse(table.getData(0, column)) != code) ++column;
    return column;
}

} // namespace

CStrConfig& CStrConfig::getInstance() { return singleton<CStrConfig>(); }

void CStrConfig::loadString() {
    GCCsvPrase table;
    if (!table.openAndResolveFile("excleFile/language.csv")) return;
    const size_t column = columnOf(table, stringType_);
    strings_.clear();
    for (size_t row = 1; row < table.rows.size(); ++row) {
        // If a key occurs twice, the later row wins.
        strings_[table.getData(row, kKeyColumn)] = table.getData(row, column);
    }
}

std::string CStrConfig::operator[](std::string_view key) const {
    if (const auto found = strings_.find(key); found != strings_.end()) return found->second;
    // Only names that look like keys are logged, since other texts pass through on purpose.
    if (key.ends_with("_Key") || key.ends_with("_key")) logMissing("text", key);
    return std::string(key);
}

} // namespace tunorra
