/*
 * Decides whether downloaded content can be used in place of what the package holds.
 * updataConfigFile loads the config whose digests and catalogue version getOpenFilePathS then
 * relies on, so load it first. Song files are checked against the digest in their own record
 * instead, and a file that fails is deleted.
 */
#include "data/GameData.h"

#include "data/FileDigest.h"
#include "data/MusicDataCtrl.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Parse.h"

namespace tunorra {

std::string GameData::getIpListByIndex(int index) {
    constexpr std::array kNames = {"musiclist_ip", "musiclist_es", "musiclist_pt", "musiclist_ru", "musiclist"};
    // Indexes 0 to 4 have a name; -1 or 5 gives "no start".
    return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "no start";
}

void GameData::updataConfigFile(const std::string& folder) {
    const auto xml = files::read(files::writablePath() + folder + "/" + kConfigFileName);
    // If nothing can be read, the config loaded before stays in force.
    if (xml) config_ = readContentConfig(*xml);
}

std::optional<std::string> GameData::getConfigMd5(const std::string& key) const { return configValue(config_, key); }

bool GameData::isConfigOutdated(const ContentConfig& config) const {
    const std::string stored = getListMd5(saveKey::kCatalogueVersion);
    // Compared as numbers, because as text "10" would sort before "9". Equal versions are not
    // outdated, nor is a config when no version is stored.
    return !stored.empty() && toInt(stored) > toInt(configValue(config, saveKey::kCatalogueVersion).value_or(""));
}

std::string GameData::getOpenFilePathS(const std::string& name) const {
    const std::string downloaded = files::writablePath() + getOpenFilePath() + "/" + name;
    const std::string digest = getConfigMd5(name).value_or("");
    const bool current = getConfigMd5(saveKey::kCatalogueVersion) && !isConfigOutdated();
    // A file listed without a digest has only to exist; with one, its content must match.
    const bool usable = current && (digest.empty() ? files::exists(downloaded) : hasDigest(downloaded, digest));
    return usable ? downloaded : packagedCataloguePath(name);
}

bool GameData::getSongLoadType(int songId, bool preview) {
    const auto* record = MusicDataCtrl::getInstance().getRecord(songId);
    // getRecord falls back to the second record, so null here means a catalogue of fewer than two
    // rows.
    if (!record || record->getLoadType(preview) == LoadType::Packaged) return true;
    const std::string path = storedSongPath(songFileName(songId, preview));
    if (preview) {
        if (audio().canPlayMusic(path)) return true;
        // A preview has no digest: this is how a page stored in its place is found, and then fetched again.
        files::remove(path);
        return false;
    }

    const bool intact = verifiedSongs_.verify(path, record->getMd5Str());
    if (intact) {
        audio().preloadMusic(path);
    } else if (!record->getMd5Str().empty()) {
        // Deleted only if there was a digest to fail; without one, nothing shows that the file is
        // bad.
        files::remove(path);
    }
    return intact;
}

void GameData::preLoadMusic(const std::string& name) const {
    const std::string path = storedSongPath(name);
    if (files::exists(path)) audio().preloadMusic(path);
}

} // namespace tunorra
