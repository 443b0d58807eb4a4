#include "platform/UpdateFileCtrl.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "data/FileDigest.h"
#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Descriptor.h"
#include "engine/services/Services.h"
#include "platform/HttpHelperFile.h"
#include "platform/RunCallback.h"
#include "platform/ServerSettings.h"

namespace tunorra {
namespace {

namespace fs = std::filesystem;

constexpr std::array kCatalogues = {"musiclist.csv", "musiclist_es.csv", "musiclist_pt.csv", "musiclist_ip.csv",
                                    "musiclist_ru.csv"};

// An update is fetched into a folder beside the files in use. Once all five catalogues are whole, that folder
// is renamed in one step, its files are moved over the ones in use, the configuration last, and its version is
// saved and on the disk before the folder goes. A start that finds the renamed folder finishes the move and the
// save, and one that finds the other throws it away, so that a kill at any point leaves either the old
// configuration with its catalogues and its saved version, or the new one with its own.
constexpr auto kFetchingFolder = "next";
constexpr auto kCompleteFolder = "ready";
constexpr auto kFilesInMovingOrder = [] {
    std::array<const char*, kCatalogues.size() + 1> files{};
    std::ranges::copy(kCatalogues, files.begin());
    files.back() = kConfigFileName;
    return files;
}();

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

void useConfigurationInPlace() { gameData().updataConfigFile(gameData().getOpenFilePath()); }

// False when it could not be written; the store tries again with its next commit. The flush also commits what
// the frame has written so far, which is whole, as this runs at a start or when a download has ended. A
// configuration without a version has the key's name saved. The catalogues' digests are not saved: the
// configuration in place holds them, and the files are checked against it.
bool saveVersionInUse() {
    const std::string version =
        gameData().getConfigMd5(saveKey::kCatalogueVersion).value_or(saveKey::kCatalogueVersion);
    gameData().setListMd5(saveKey::kCatalogueVersion, version);
    return store().flush();
}

// Whatever fails leaves the complete folder for the next start to finish.
void moveCompleteIntoPlace() {
    try {
        // What is missing was moved before the kill.
        for (const char* name : kFilesInMovingOrder) {
            if (fs::exists(complete() / name)) renameDurably(complete() / name, inUse() / name);
        }
        useConfigurationInPlace();
        if (saveVersionInUse()) fs::remove_all(complete());
    } catch (const std::exception& error) {
        logError("cannot put the new catalogues in place: {}", error.what());
    }
}

void putFetchedInPlace() {
    try {
        renameDurably(fetching(), complete());
    } catch (const std::exception& error) {
        logError("cannot keep the new catalogues: {}", error.what());
        discardFetched();
        return;
    }
    moveCompleteIntoPlace();
}

} // namespace

void UpdateFileCtrl::useLastCompleteUpdate() {
    std::error_code error;
    if (fs::exists(complete(), error)) moveCompleteIntoPlace();
    discardFetched();
    useConfigurationInPlace();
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
    if (succeeded_ == kCatalogues.size()) {
        putFetchedInPlace();
    } else {
        discardFetched();
    }
    runCallback(onEnded_);
}

} // namespace tunorra
