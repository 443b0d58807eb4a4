#include "platform/UpdateFileCtrl.h"

#include <array>

#include "data/FileDigest.h"
#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "engine/core/Files.h"
#include "platform/HttpHelperFile.h"
#include "platform/RunCallback.h"
#include "platform/ServerSettings.h"

namespace tunorra {
namespace {

constexpr std::array kCatalogues = {"musiclist.csv", "musiclist_es.csv", "musiclist_pt.csv", "musiclist_ip.csv",
                                    "musiclist_ru.csv"};

std::string remoteNameOf(const std::string& name) { return gameData().getOpenFilePath() + "/" + name; }
std::string localPathOf(const std::string& name) { return files::writablePath() + remoteNameOf(name); }

void fetch(const std::string& name, HttpHelperFile::Check isSound, std::function<void(bool stored)> onFinished) {
    const HttpHelperFile file{
        .baseUrl = serverSettings().ConfigDownloadBaseUrl,
        .remoteName = remoteNameOf(name),
        .path = localPathOf(name),
        .isSound = std::move(isSound),
        .onFinished = [report = std::move(onFinished)](
                          HttpHelperFile::Outcome outcome) { report(outcome == HttpHelperFile::Outcome::Stored); },
    };
    file.startLoading();
}

bool isConfiguration(const std::string& path) { return !readContentConfig(files::read(path).value_or("")).empty(); }

// A key that the configuration lacks is saved as its own name.
void saveConfiguredValue(const std::string& key) {
    gameData().setListMd5(key, gameData().getConfigMd5(key).value_or(key));
}

} // namespace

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
        if (awaitingConfiguration_) updateSuccessCallBack(stored);
    });
}

void UpdateFileCtrl::updateSuccessCallBack(bool fetched) {
    if (fetched) gameData().updataConfigFile(gameData().getOpenFilePath());
    if (!fetched || gameData().isConfigOutdated()) {
        runCallback(onEnded_);
        return;
    }
    for (const char* name : kCatalogues) startRequest(name);
}

void UpdateFileCtrl::startRequest(const std::string& name) {
    const std::string md5 = gameData().getConfigMd5(name).value_or("");
    if (!md5.empty() && hasDigest(localPathOf(name), md5)) {
        requestSuccess(true);
        return;
    }
    fetch(name, HttpHelperFile::digestCheck(md5), [this, name](bool stored) {
        if (stored) saveConfiguredValue(name);
        requestSuccess(stored);
    });
}

void UpdateFileCtrl::requestSuccess(bool upToDate) {
    if (upToDate) ++succeeded_;
    ++finished_;
    runCallback(onProgress_);
    if (finished_ != kCatalogues.size()) return;
    runCallback(onEnded_);
    if (succeeded_ == kCatalogues.size()) saveConfiguredValue(saveKey::kCatalogueVersion);
}

} // namespace tunorra
