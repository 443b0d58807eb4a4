/*
 * Answers questions about the song records: lookups by ID or section, recommendations, and star
 * totals. Nearly everything rests on findFirst and findAll, which walk the catalogue in order and
 * return pointers into records_. Results are computed afresh on each call, and getRoundRecordThree
 * is the one query that changes a record.
 */
#include "data/MusicDataCtrl.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace tunorra {
namespace {

// Reached by five songs with three stars each.
constexpr int kMaxSectionStars = 15;
// A position counted from 0, hence the eighth record.
constexpr size_t kNextRecordFallback = 7;

bool isLockedSong(const MusicRecordTemplate& record) { return record.isRegular() && record.isLocked(); }

MusicRecordTemplate* anyOf(const MusicDataCtrl::Records& records) {
    // An empty list has no last position to draw up to, so it is answered with null first.
    return records.empty() ? nullptr : records[randomInt(0, static_cast<int>(records.size()) - 1)];
}

int starsOf(const MusicDataCtrl::Records& records) {
    int stars = 0;
    for (const auto* record : records) stars += record->getCurStarCount();
    return stars;
}

} // namespace

MusicRecordTemplate* MusicDataCtrl::recordAt(size_t position) {
    return position < records_.size() ? &records_[position] : nullptr;
}

MusicRecordTemplate* MusicDataCtrl::findFirst(const Test& test) {
    // With no match the distance equals the size, which recordAt turns into null.
    return recordAt(std::ranges::find_if(records_, test) - records_.begin());
}

MusicDataCtrl::Records MusicDataCtrl::findAll(const Test& test) {
    Records found;
    for (auto& record : records_) {
        if (test(record)) found.push_back(&record);
    }
    return found;
}

MusicRecordTemplate* MusicDataCtrl::findSong(int id) {
    return findFirst([&](auto& record) { return record.isRegular() && record.getID() == id; });
}

MusicDataCtrl::Records MusicDataCtrl::songsOfSection(int scene) {
    return findAll([&](auto& record) { return record.isRegular() && record.getSceneType() == scene; });
}

MusicRecordTemplate* MusicDataCtrl::getRecord(int id) {
    auto* song = findSong(id);
    return song ? song : getFallbackRecord();
}

bool MusicDataCtrl::checkRecord(int id) { return findSong(id) != nullptr; }

MusicRecordTemplate* MusicDataCtrl::getRecordByIdOrIndex(int id, int index) {
    // An ID can occur in several rows; the index tells them apart.
    auto* exact = findFirst([&](auto& record) { return record.getID() == id && record.getIndex() == index; });
    return exact ? exact : findFirst([&](auto& record) { return record.getID() == id; });
}

MusicRecordTemplate* MusicDataCtrl::getSceneRecord(int scene) {
    return findFirst([&](auto& record) {
        return record.getItemType() == ItemType::SectionHeader && record.getSceneType() == scene;
    });
}

MusicRecordTemplate* MusicDataCtrl::getNextRecord(int index, int id) {
    // From the last row the search restarts after index 1, so index 2 is the first candidate. With
    // 50 records, index 49 restarts, while 48 can still find only row 49.
    const int after = index < getRecordCount() - 1 ? index : 1;
    auto* next = findFirst(
        [&](auto& record) { return record.isRegular() && record.getIndex() > after && record.getID() != id; });
    return next ? next : recordAt(kNextRecordFallback);
}

MusicRecordTemplate* MusicDataCtrl::getRoundRecord(int n) {
    // Wider than int, so stepping past the largest n cannot overflow.
    long long wanted = n;
    for (auto& record : records_) {
        if (!record.isRegular() || record.getRemmendIndex() != wanted) continue;
        if (record.isLocked()) return &record;
        // This song is unlocked already, so the next number is sought, but only in the rows that
        // follow. For n = 2 with song 2 unlocked, a song 3 placed earlier in the catalogue is
        // missed and the random choice below decides.
        ++wanted;
    }
    return anyOf(findAll(isLockedSong));
}

MusicRecordTemplate* MusicDataCtrl::getRoundRecordThree() {
    auto* song = anyOf(findAll([](auto& record) {
        return isLockedSong(record) && !record.getCurIsUseIdel() && record.getRemmendType() != RemmendType::NeverGifted;
    }));
    // The mark keeps later calls from drawing this song again; once no candidate is left, the
    // result is null. Nothing is written to the store here.
    if (song) song->setCurIsUseIdel(true);
    return song;
}

MusicDataCtrl::Records MusicDataCtrl::getNewRecordList(int count, int id, int fromIndex) {
    Records taken;
    const auto take = [&](bool locked, int after) {
        for (auto& record : records_) {
            if (record.getIndex() > after && record.getIndex() >= getRecordCount() - 1) after = 0;
            const bool fits = record.isRegular() && record.isLocked() == locked && record.getID() != id;
            if (fits && record.getIndex() > after && std::ssize(taken) < count) taken.push_back(&record);
        }
    };
    // The passes share one list and stop at count: with five wanted and three locked songs found,
    // two unlocked ones follow. The last pass goes back to the start for what is still lacking,
    // and can meet songs the second has taken.
    take(true, fromIndex);
    take(false, fromIndex);
    take(false, 0);
    return taken;
}

int MusicDataCtrl::getStarAllCount() {
    return starsOf(findAll([](auto& record) { return record.getRemmendType() == RemmendType::Listed; }));
}

int MusicDataCtrl::getCurSceneStarAllCount(int scene) {
    // Four songs ask for 12 stars; eight would ask for 24 and are held to 15.
    return std::min(kStarsPerSong * static_cast<int>(songsOfSection(scene).size()), kMaxSectionStars);
}

int MusicDataCtrl::getCurSceneStarGetCount(int scene) {
    // Capped like the demand, so that 24 stars earned against a demand of 15 count as 15.
    return std::min(starsOf(songsOfSection(scene)), kMaxSectionStars);
}

} // namespace tunorra
