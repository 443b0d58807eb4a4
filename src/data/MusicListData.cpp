/*
 * Loads the song catalogue and hands out the notes of one song in order. praseMusic picks the row,
 * rewinds the cursor and fills dataArr_; getNextNode then moves the cursor note by note through
 * phases and tracks. music_ points into musicList_, so the list must not be refilled while a song
 * is current.
 */
#include "data/MusicListData.h"

#include <algorithm>

#include "data/Codecs.h"
#include "data/GameData.h"
#include "engine/core/Files.h"

namespace tunorra {
namespace {

std::vector<MusicTemplate> readCatalogueFile(const std::string& path) {
    GCCsvPrase table;
    table.openAndResolveFile(path);
    return readCatalogue(table);
}

} // namespace

MusicListData& MusicListData::getInstance() { return singleton<MusicListData>(); }

void MusicListData::initData() {
    const std::string name = gameData().getCurSongListName() + ".csv";
    musicList_ = readCatalogueFile(gameData().getOpenFilePathS(name));
    // A download without a digest can be anything, and must not leave the player without songs.
    if (std::ranges::none_of(musicList_, [](const auto& row) { return row.isRegular() && row.getID() != 0; })) {
        musicList_ = readCatalogueFile(packagedCataloguePath(name));
    }
}

void MusicListData::praseMusic(int id) {
    reset();
    const auto row = std::ranges::find(musicList_, id, &MusicTemplate::getID);
    music_ = row != musicList_.end() ? &*row : nullptr;
    const std::string path = beatmapPath(id);
    // The same song keeps its beatmap, but an empty one is read again. For an unknown ID the old
    // notes stay, and the null row stops getNextNode.
    if (!music_ || (path == lastBeatmapPath_ && !dataArr_.empty())) return;
    lastBeatmapPath_ = path;
    dataArr_ = readBeatmap(vandParseFlie(files::read(path).value_or("")));
}

const MusicsDataTemplate* MusicListData::getNextNode() {
    if (!getMusic() || dataArr_.empty() || getIsMusicFinished()) return nullptr;
    const MusicDataArrTemplate& track = dataArr_[cursor_.curDataIndex];
    if (track.datas.empty() || track.datas[cursor_.curPeriodIndex].first.empty()) return nullptr;

    const auto& notes = track.datas[cursor_.curPeriodIndex].first;
    const MusicsDataTemplate* note = &notes[cursor_.frstIndex++];
    // Two phases of 2 and 1 notes move the cursor from (0,0,0) to (0,0,1), (0,1,0) and then
    // (1,0,0).
    if (cursor_.frstIndex == notes.size()) cursor_ = {cursor_.curDataIndex, cursor_.curPeriodIndex + 1};
    if (cursor_.curPeriodIndex == track.datas.size()) {
        cursor_ = {cursor_.curDataIndex + 1};
        getMusic()->setSpeedBpm(static_cast<float>(track.BPM));
    }
    return note;
}

} // namespace tunorra
