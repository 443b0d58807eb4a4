/*
 * Builds the song records from the catalogue, lays the player's saved progress over them, and
 * writes changes back. The save methods go through saveSong, which alters the record in memory and
 * stores it at once. startGame settles which record is current before it reads the beatmap, and
 * palyMusic plays a song or its preview without changing that choice.
 */
#include "data/MusicDataCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/MusicCtrl.h"
#include "data/GameData.h"
#include "data/MusicListData.h"
#include "data/SongFiles.h"

namespace tunorra {
namespace {

std::string keyOf(const MusicRecordTemplate& record) {
    // The key holds the ID alone, so rows that share an ID share one saved text, and the row saved
    // last decides what the next start reads.
    return fmt::format("{}{}", saveKey::kSongRecord, record.getID());
}

} // namespace

MusicDataCtrl& MusicDataCtrl::getInstance() { return singleton<MusicDataCtrl>(); }

MusicDataCtrl::MusicDataCtrl() {
    for (const auto& row : MusicListData::getInstance().getMusicList()) {
        // Growing the vector can move earlier records, so take no pointer to one until the
        // constructor is done.
        auto& record = records_.emplace_back(row);
        record.readSavedText(store().getString(keyOf(record)));
    }
}

void MusicDataCtrl::saveRecord(const MusicRecordTemplate& record) { store().set(keyOf(record), record.toSavedText()); }

bool MusicDataCtrl::saveSong(int id, const Change& change, const Test& only) {
    const Records rows = findAll([&](auto& record) { return record.getID() == id; });
    for (auto* record : rows) {
        if (only && !only(*record)) continue;
        change(*record);
        saveRecord(*record);
    }
    // True means that the ID exists, even if the test turned down its rows and nothing was saved.
    return !rows.empty();
}

bool MusicDataCtrl::saveBestScore(int id, int score) {
    // With 900 stored, a score of 850 changes nothing; an equal score is merely saved again.
    const auto notBetter = [&](auto& record) { return record.getBestScore() <= score; };
    return saveSong(
        id, [&](auto& record) { record.setBestScore(score); }, notBetter);
}

bool MusicDataCtrl::saveBestStarCount(int id, int stars) {
    const auto notBetter = [&](auto& record) { return record.getCurStarCount() <= stars; };
    return saveSong(
        id, [&](auto& record) { record.setCurStarCount(stars); }, notBetter);
}

bool MusicDataCtrl::saveCollection(int id, bool on) {
    return saveSong(id, [&](auto& record) { record.setCollectionType(on); });
}

bool MusicDataCtrl::saveIsGetReword(int id, bool on) {
    return saveSong(id, [&](auto& record) { record.setRecordIsGetReword(on); });
}

bool MusicDataCtrl::saveUnlockType(int id, int lock) {
    return saveSong(id, [&](auto& record) { record.setSaveLockType(lock); });
}

bool MusicDataCtrl::saveIsOpenType(int id, bool on) {
    const auto isHeader = [](auto& record) { return record.getItemType() == ItemType::SectionHeader; };
    return saveSong(
        id, [&](auto& record) { record.setCurIsOpen(on); }, isHeader);
}

void MusicDataCtrl::setSeceneStarCountByIndex(int scene, int stars) {
    for (const auto* song : songsOfSection(scene)) {
        // Passes over songs already at the goal, so one call changes one song. With stars at 3 and
        // a section holding 3, 3, 1 and 0, the third song is set; with stars at 0, the first is
        // cleared.
        if (stars > 0 ? song->getCurStarCount() >= kStarsPerSong : song->getCurStarCount() == 0) continue;
        saveSong(song->getID(), [&](auto& record) { record.setCurStarCount(stars); });
        return;
    }
}

void MusicDataCtrl::setAllListUnlockIdel(bool unlockAll) {
    for (auto* song : findAll([](auto& record) { return record.getItemType() == ItemType::Song; })) {
        song->setSaveLockType(unlockAll ? kUnlocked : kLocked);
        saveRecord(*song);
    }
}

void MusicDataCtrl::startGame(int id, bool withScene, bool isFirstGame) {
    // A current record with this ID is kept, so the row the player selected is not swapped for
    // another with the same ID.
    if (!curPlayMusic_ || curPlayMusic_->getID() != id) {
        const auto isFirstGameRow = [&](auto& row) {
            return row.getID() == id && row.getItemType() == ItemType::FirstGame;
        };
        auto* found = isFirstGame ? findFirst(isFirstGameRow) : findSong(id);
        curPlayMusic_ = found ? found : getFallbackRecord();
        if (!curPlayMusic_) return;
    }
    setStartMusic(curPlayMusic_);
    replaceSence(id, withScene, isFirstGame);
}

void MusicDataCtrl::palyMusic(int id, bool audition, bool loop) {
    auto& music = MusicCtrl::getInstance();
    if (id == kNoSong) return music.stopMusic();
    if (const auto* record = getRecord(id)) {
        // Without a path nothing new starts, but the volume and pause steps below still run.
        if (const auto path = songPath(id, audition, record->getLoadType(audition))) music.palyMusic(*path, loop);
    }
    music.setBgMusicVolume(1);
    // Comes last, so that music started just above is paused too.
    if (gameData().getIsGameClose()) music.pauseMusicBg();
}

} // namespace tunorra
