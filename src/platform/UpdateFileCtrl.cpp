#include "platform/UpdateFileCtrl.h"

#include <array>
#include <filesystem>

#include "data/FileDigest.h"
#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Descriptor.h"
#include "platform/HttpHelperFile.h"
#include "platform/RunCallback.h"
#include "platform/ServerSettings.h"

namespace tunorra {
namespace {

namespace fs = std::filesystem;

constexpr std::array kCatalogues = {"musiclist.csv", "musiclist_es.csv", "musiclist_pt.csv", "musiclist_ip.csv",
                                    "musiclist_ru.csv"};

// An update is fetched into a folder beside the files in use. Once all five catalogues are whole, that folder
// is renamed in one step, and its files are then moved over the ones in use, the configuration last. A start
// that finds the renamed folder finishes the move and one that finds the other throws it away, so that a kill
// at any point never pairs a configuration with catalogues that it does not vouch for.
constexpr auto kFetchingFolder = "next";
constexpr auto kCompleteFolder = "ready";
constexpr std::array kFilesInMovingOrder = {kCatalogues[0], kCatalogues[1], kCatalogues[2],
                                            kCatalogues[3], kCatalogues[4], kConfigFileName};

fs::path inUse() { return fs::path(files::writablePath()) / gameData().getOpenFilePath(); }
fs::path fetching() { return inUse() / kFetchingFolder; }
fs::path complete() { return inUse() / kCompleteFolder; }

void fetch(const std::string& name, HttpHelperFile::Check isSound, std::function<void(bool stored)> onFinished) {
    const HttpHelperFile file{
        .baseUrl = serverSettings().ConfigDownloadBaseUrl,
        .remoteName = gameData().getOpenFilePath() + "/" + name,
        .path = (fetching() / name).string(),
        .isSound = std::move(isSound),
        .onFinished = [report = std::move(onFinished)](
                          HttpHelperFile::Outcome outcome) { report(outcome == HttpHelperFile::Outcome::Stored); },
    };
    file.startLoading();
}

void discardFetched() {
    std::error_code ignored;
    fs::remove_all(fetching(), ignored);
}

bool isConfiguration(const std::string& path) { return !readContentConfig(files::read(path).value_or("")).empty(); }

// False when a file could not be moved; the next start tries again.
bool moveCompleteIntoPlace() {
    try {
        // What is missing was moved before the kill.
        for (const char* name : kFilesInMovingOrder) {
            if (fs::exists(complete() / name)) renameDurably(complete() / name, inUse() / name);
        }
        fs::remove_all(complete());
        return true;
    } catch (const std::exception& error) {
        logError("cannot put the new catalogues in place: {}", error.what());
        return false;
    }
}

bool putFetchedInPlace() {
    try {
        renameDurably(fetching(), complete());
    } catch (const std::exception& error) {
        logError("cannot keep the new catalogues: {}", error.what());
        discardFetched();
        return false;
    }
    return moveCompleteIntoPlace();
}

// A key that the configuration lacks is saved as its own name.
void saveConfiguredValue(const std::string& key) {
    gameData().setListMd5(key, gameData().getConfigMd5(key).value_or(key));
}

void useConfigurationInPlace() { gameData().updataConfigFile(gameData().getOpenFilePath()); }

void saveAsLastCompleteUpdate() {
    for (const char* name : kCatalogues) saveConfiguredValue(name);
    saveConfiguredValue(saveKey::kCatalogueVersion);
}

} // namespace

void UpdateFileCtrl::useLastCompleteUpdate() {
    std::error_code error;
    const bool cutShort = fs::exists(complete(), error) && moveCompleteIntoPlace();
    discardFetched();
    useConfigurationInPlace();
    if (cutShort) saveAsLastCompleteUpdate();
}

void UpdateFileCtrl::setUpdateProgressBarCallback(Callback callback) {
    if (callback) onProgress_ = std::move(callback);
}

void UpdateFileCtrl::setUpdateSuccessCallback(Callback callback) {
    if (callback) onEnded_ = std::move(callback);
}

void UpdateFileCtrl::clearCallBack() {
    awaitingConfiguration_ = false;
    onProgress_ = nullptr;
    onEnded_ = nullptr;
}

void UpdateFileCtrl::loadFile() {
    awaitingConfiguration_ = true;
    fetch(kConfigFileName, isConfiguration, [this](bool stored) {
        if (awaitingConfiguration_) {
            updateSuccessCallBack(stored);
        } else {
            discardFetched();
        }
    });
}

void UpdateFileCtrl::updateSuccessCallBack(bool fetched) {
    if (fetched) offered_ = readContentConfig(files::read((fetching() / kConfigFileName).string()).value_or(""));
    if (!fetched || gameData().isConfigOutdated(offered_)) {
        discardFetched();
        runCallback(onEnded_);
        return;
    }
    for (const char* name : kCatalogues) startRequest(name);
}

void UpdateFileCtrl::startRequest(const std::string& name) {
    const std::string md5 = configValue(offered_, name).value_or("");
    if (!md5.empty() && hasDigest((inUse() / name).string(), md5)) {
        requestSuccess(true);
        return;
    }
    fetch(name, HttpHelperFile::digestCheck(md5), [this](bool stored) { requestSuccess(stored); });
}

void UpdateFileCtrl::requestSuccess(bool upToDate) {
    if (upToDate) ++succeeded_;
    ++finished_;
    runCallback(onProgress_);
    if (finished_ != kCatalogues.size()) return;
    if (succeeded_ == kCatalogues.size() && putFetchedInPlace()) {
        useConfigurationInPlace();
        saveAsLastCompleteUpdate();
    } else {
        discardFetched();
    }
    runCallback(onEnded_);
}

} // namespace tunorra
