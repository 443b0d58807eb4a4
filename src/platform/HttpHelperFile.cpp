/*
 * Downloads a file to a staging path beside its target, checks it there and renames it into place
 * only if it passes. A failed transfer, check or rename therefore leaves the stored file alone.
 * The staging names in use are shared by all transfers in the process, and each name is released
 * when its transfer finishes.
 */
#include "platform/HttpHelperFile.h"

#include <filesystem>
#include <set>

#include "data/FileDigest.h"
#include "engine/core/EngineThread.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "platform/EquipmentCtrl.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

using Outcome = HttpHelperFile::Outcome;

struct StagingPaths {
    // Numbered, because two transfers of one file may overlap. The lowest free number is taken, so that the
    // next attempt overwrites what a killed process left.
    std::string take(const std::string& path) {
        // While "a.mp3.new1" is in use, a second transfer of a.mp3 gets "a.mp3.new2".
        for (int number = 1;; ++number) {
            const auto [staged, wasFree] = inUse.insert(fmt::format("{}.new{}", path, number));
            if (wasFree) return *staged;
        }
    }

    std::set<std::string> inUse;
};

// 50 of 200 bytes gives 25; an expected size below 1 counts as unknown and gives 0, which also
// avoids dividing by zero.
float percentOf(std::int64_t received, std::int64_t expected) {
    return expected < 1 ? 0 : static_cast<float>(received) / static_cast<float>(expected) * 100;
}

Outcome install(const HttpHelperFile& file, const std::string& staged) {
    if (file.isSound(staged)) {
        std::error_code error;
        std::filesystem::rename(staged, file.path, error);
        if (!error) return Outcome::Stored;
        logError("cannot store '{}': {}", file.path, error.message());
    } else {
        logError("discarded the download of '{}': it is not the expected file", file.remoteName);
    }
    // Reached both when the check fails and when the rename does, so neither leaves a staged file
    // behind.
    files::remove(staged);
    return Outcome::Rejected;
}

} // namespace

HttpHelperFile::Check HttpHelperFile::digestCheck(std::string md5) {
    return [md5 = std::move(md5)](const std::string& path) {
        return md5.empty() ? files::exists(path) : hasDigest(path, md5);
    };
}

// A base address may end with a slash or not; exactly one is added when it is missing.
std::string HttpHelperFile::updataUrl() const { return baseUrl + (baseUrl.ends_with('/') ? "" : "/") + remoteName; }

void HttpHelperFile::startLoading() const {
    if (baseUrl.empty()) {
        runOnEngineThread([report = onFinished] { report(Outcome::TransferFailed); });
        return;
    }
    const std::string url = updataUrl();
    const std::string staged = singleton<StagingPaths>().take(path);
    const auto progressed = [report = onProgress](std::int64_t received, std::int64_t expected) {
        // Having received every byte is not yet success, because the check and the rename are
        // still to come, so 100 is held back.
        if (const float percent = percentOf(received, expected); percent < 100) runCallback(report, percent);
    };
    // Copies the whole struct, because the caller's object may be gone by the time the transfer
    // ends.
    const auto finished = [file = *this, staged](bool whole) {
        singleton<StagingPaths>().inUse.erase(staged);
        file.onFinished(whole ? install(file, staged) : Outcome::TransferFailed);
    };
    EquipmentCtrl::getInstance().debugLog("setOnTaskError3", url);
    network().download({url, staged, progressed, finished});
}

} // namespace tunorra
