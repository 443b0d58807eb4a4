/*
 * Turns the rows of a parsed table into catalogue entries by column position, leaving defaults
 * where fields are empty, up to a fixed number of rows.
 */
#include "data/MusicTemplate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace tunorra {
namespace {

// An empty field keeps the default.
template <class T>
void readField(const std::string& text, T& value) {
    if (text.empty()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_same_v<T, float>) {
        value = toFloat(text);
    } else {
        // Enums take the number as it is, so one without a name is kept.
        value = static_cast<T>(toInt(text));
    }
}

} // namespace

MusicTemplate::MusicTemplate(const GCCsvPrase& table, size_t row) {
    const auto readColumns = [&](auto&... values) {
        size_t column = 0;
        (readField(table.getData(row, column++), values), ...);
    };
    // The fold runs left to right, so the order of this list is the column order: index_ reads
    // column 0, useCurrency_ 19 and remmendIndex_ 21.
    readColumns(index_, id_, songName_, authorName_, titles_, speedBpm_, allGrade_, newSpeedBpm_, itemType_, sceneType_,
                startType_, songType_, songDfType_, unLockType_, songLoadType_, auditionLoadType_, remmendType_,
                bgIndex_, iconIndex_, useCurrency_, md5Str_, remmendIndex_);
    // A negative price would pay the buyer, and the lowest int cannot be negated.
    useCurrency_ = std::max(useCurrency_, 0);
}

std::vector<MusicTemplate> readCatalogue(const GCCsvPrase& table) {
    std::vector<MusicTemplate> catalogue;
    for (size_t row = 1; row < table.rows.size(); ++row) {
        // Checked before adding: 300 rows below the header pass without a message, and one more
        // logs it and ends the loop.
        if (catalogue.size() == kMaxCatalogueRows) {
            logError("the song catalogue holds {} rows; the rest are skipped", kMaxCatalogueRows);
            break;
        }
        catalogue.emplace_back(table, row);
    }
    return catalogue;
}

} // namespace tunorra
