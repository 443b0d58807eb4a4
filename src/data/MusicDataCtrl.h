#pragma once

#include <functional>
#include <span>
#include <vector>

#include "data/MusicRecordTemplate.h"

namespace tunorra {

// The song records, in catalogue order. They never move, so pointers to them hold for the process.
class MusicDataCtrl {
public:
    using Records = std::vector<MusicRecordTemplate*>;
    // For palyMusic: stops the music.
    static constexpr int kNoSong = -1;
    static constexpr int kStarsPerSong = 3;

    static MusicDataCtrl& getInstance();
    MusicDataCtrl();

    std::span<MusicRecordTemplate> getRecords() { return records_; }
    int getRecordCount() const { return static_cast<int>(records_.size()); }
    // The song selected or started last, and the one started last. Null before there is one.
    MusicRecordTemplate* getCurPlayMusic() const { return curPlayMusic_; }
    void setCurPlayMusic(MusicRecordTemplate* record) { curPlayMusic_ = record; }
    MusicRecordTemplate* getStartMusic() const { return startMusic_; }
    void setStartMusic(MusicRecordTemplate* record) { startMusic_ = record; }

    // Lookups. Each may yield null; the earliest match wins.

    // The second record, which stands in for a song that is not found.
    MusicRecordTemplate* getFallbackRecord() { return recordAt(1); }
    // The regular record of this ID, or the fallback.
    MusicRecordTemplate* getRecord(int id);
    bool checkRecord(int id);
    // The row with both, or else any with the ID.
    MusicRecordTemplate* getRecordByIdOrIndex(int id, int index);
    // The section's header.
    MusicRecordTemplate* getSceneRecord(int scene);
    // Another song after row `index`, starting over after the last row; or else the eighth record.
    MusicRecordTemplate* getNextRecord(int index, int id);
    // The locked song to recommend on turn `n`, or else any locked song.
    MusicRecordTemplate* getRoundRecord(int n);
    // A random locked song that has not been offered yet; marks it as offered.
    MusicRecordTemplate* getRoundRecordThree();
    // Other songs to offer after a game, locked ones first. A short list can hold one twice.
    Records getNewRecordList(int count, int id, int fromIndex);

    int getStarAllCount();
    // The stars that a section's reward box asks for, and those earned toward it.
    int getCurSceneStarAllCount(int scene);
    int getCurSceneStarGetCount(int scene);

    // Each changes and saves every record of the ID; false when there is none. The best never falls.
    bool saveBestScore(int id, int score);
    bool saveBestStarCount(int id, int stars);
    bool saveCollection(int id, bool on);
    bool saveIsGetReword(int id, bool on);
    bool saveUnlockType(int id, int lock);
    // Section headers only.
    bool saveIsOpenType(int id, bool on);

    // For the developer panel.
    void setSeceneStarCountByIndex(int scene, int stars);
    void setAllListUnlockIdel(bool unlockAll);

    // Selects the song and reads its beatmap; `withScene` opens the play scene too.
    void startGame(int id, bool withScene = true, bool isFirstGame = false);
    void palyMusic(int id, bool audition, bool loop);

private:
    using Test = std::function<bool(const MusicRecordTemplate&)>;
    using Change = std::function<void(MusicRecordTemplate&)>;

    MusicRecordTemplate* recordAt(size_t position);
    MusicRecordTemplate* findFirst(const Test& test);
    Records findAll(const Test& test);
    MusicRecordTemplate* findSong(int id);
    Records songsOfSection(int scene);
    bool saveSong(int id, const Change& change, const Test& only = {});
    static void saveRecord(const MusicRecordTemplate& record);
    // Reads the beatmap and, `withScene`, leaves for the play scene.
    void replaceSence(int id, bool withScene, bool isFirstGame);

    std::vector<MusicRecordTemplate> records_;
    MusicRecordTemplate* curPlayMusic_ = nullptr;
    MusicRecordTemplate* startMusic_ = nullptr;
};

} // namespace tunorra
