/*
 * Packs a song's progress into a text of seven fields, each closed by a semicolon, and reads it
 * back by position, so both methods must keep the same order.
 */
#include "data/MusicRecordTemplate.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Parse.h"

namespace tunorra {

void MusicRecordTemplate::setCurStarCount(int stars) { curStarCount_ = std::clamp(stars, 0, kMaxStarCount); }

std::string MusicRecordTemplate::toSavedText() const {
    return fmt::format("{};{};{:d};{};{:d};{:d};{:d};", bestScore_, saveLockType_, collectionType_, curStarCount_,
                       firstGetCoinReword_, curIsOpen_, recordIsGetReword_);
}

void MusicRecordTemplate::readSavedText(std::string_view text) {
    if (text.empty()) return;
    const auto fields = split(text, ";");
    // A missing field gives the current value; for a flag that is 1 or 0, which the comparison
    // with 1 turns back unchanged.
    const auto number = [&](size_t field, int kept) { return field < fields.size() ? toInt(fields[field]) : kept; };
    bestScore_ = number(0, bestScore_);
    saveLockType_ = number(1, saveLockType_);
    collectionType_ = number(2, collectionType_) == 1;
    // A saved 9 becomes 6 here.
    setCurStarCount(number(3, curStarCount_));
    firstGetCoinReword_ = number(4, firstGetCoinReword_) == 1;
    curIsOpen_ = number(5, curIsOpen_) == 1;
    recordIsGetReword_ = number(6, recordIsGetReword_) == 1;
}

} // namespace tunorra
