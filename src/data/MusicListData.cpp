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

MusicListData::MusicListData() {
    const std::string name = gameData().getCurSongListName() + ".csv";
    musicList_ = readCatalogueFile(gameData().getOpenFilePathS(name));
    // A download without a digest can be anything, and must not leave the player without songs.
    if (std::ranges::none_of(musicList_, [](const auto& row) { return row.isRegular() && row.getID() != 0; })) {
        musicList_ = readCatalogueFile(packagedCataloguePath(name));
    }
}

void MusicListData::praseMusic(int id) {
    reset();
    if (id == beatmapSongId_ && !dataArr_.empty()) return;
    beatmapSongId_ = id;
    dataArr_.clear();
    if (std::ranges::find(musicList_, id, &MusicTemplate::getID) == musicList_.end()) return;
    dataArr_ = readBeatmap(vandParseFlie(files::read(beatmapPath(id)).value_or("")));
}

const MusicsDataTemplate* MusicListData::getNextNode() {
    if (cursor_.track >= dataArr_.size()) return nullptr;
    const auto& phases = dataArr_[cursor_.track].datas;
    if (phases.empty() || phases[cursor_.phase].first.empty()) return nullptr;

    const auto& notes = phases[cursor_.phase].first;
    const MusicsDataTemplate* note = &notes[cursor_.note++];
    if (cursor_.note == notes.size()) cursor_ = {cursor_.track, cursor_.phase + 1};
    if (cursor_.phase == phases.size()) cursor_ = {cursor_.track + 1};
    return note;
}

} // namespace tunorra
