/*
 * Parses any text as a table and hands that one table to three checks: that it survives being
 * written and read again, and that the catalogue and the channels built from it hold usable
 * numbers.
 */
#include "Fuzz.h"

#include <algorithm>
#include <cmath>

#include "data/ChannelCtrl.h"
#include "data/MusicTemplate.h"

namespace tunorra {
namespace {

// Written with every field in quotes, a table without quotes in its fields reads back the same.
void checkRoundTrip(const GCCsvPrase& table) {
    std::string text;
    for (const auto& row : table.rows) {
        for (const auto& field : row) {
            // Such a field would need escaping, which this writer does not do, so the table is
            // passed over.
            if (field.find('"') != field.npos) return;
            text += (&field == &row.front() ? "\"" : ",\"") + field + '"';
        }
        text += "\r\n";
    }
    GCCsvPrase copy;
    copy.resolveText(text);
    assert(copy.rows == table.rows);
}

void checkCatalogue(const GCCsvPrase& table) {
    const auto catalogue = readCatalogue(table);
    // The first row is the header. Raising the size to 1 keeps the unsigned subtraction from
    // wrapping on an empty table.
    assert(catalogue.size() == std::min(std::max<size_t>(table.rows.size(), 1) - 1, kMaxCatalogueRows));
    for (const auto& row : catalogue) {
        assert(row.getUseCurrency() >= 0);
        assert(std::isfinite(row.getSpeedBpm()) && std::isfinite(row.getNewSpeedBpm()));
    }
}

void checkChannels(const GCCsvPrase& table) {
    const ChannelCtrl channels(table);
    const ChannelTemplate* drawn = channels.getChannelIdByWeiht();
    assert((drawn != nullptr) == (table.rows.size() > 1));
    // Without data rows `drawn` is null, and the share must be finite even then.
    const float share = channels.getChannelPercent(drawn);
    assert(std::isfinite(share));
    for (const bool next : {false, true}) {
        if (const auto* neighbour = channels.updataChannelData(drawn, next)) {
            assert(neighbour->name == "default" || channels.getChannelByName(neighbour->name));
        }
    }
}

} // namespace

void fuzz(std::string_view input) {
    GCCsvPrase table;
    table.resolveText(input);
    // A row counts once its line is ended, so "a,b" alone gives none.
    assert(std::ssize(table.rows) <= std::ranges::count(input, '\n'));
    for (const auto& row : table.rows) assert(row.size() <= table.maxColumns);
    checkRoundTrip(table);
    checkCatalogue(table);
    checkChannels(table);
}

} // namespace tunorra
