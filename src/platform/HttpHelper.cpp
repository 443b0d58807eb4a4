/*
 * Fetches a song file and reports on the latest request only. Each request gets a new serial, and
 * the closures handed to the transfer and to the probe compare theirs with the current one before
 * they report. When a transfer with progress fails for the first time, a probe checks the network,
 * and a good answer sends the same download once more.
 */
#include "platform/HttpHelper.h"

#include "app/NotificationNames.h"
#include "data/SongFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Notifications.h"
#include "engine/services/Services.h"
#include "platform/RunCallback.h"
#include "platform/ServerSettings.h"

namespace tunorra {

using Outcome = HttpHelperFile::Outcome;

namespace {

// A preview comes without a digest. It has at least to be a sound, or a page that a server sent in its place
// would be kept for good.
HttpHelperFile::Check soundCheck(const std::string& md5) {
    if (!md5.empty()) return HttpHelperFile::digestCheck(md5);
    return [](const std::string& path) { return audio().canPlayMusic(path); };
}

} // namespace

bool HttpHelper::startLoading(std::string_view fileName, std::string_view md5, bool withProgress, bool checkLocal) {
    // Raised even when the local file turns out to do, so an earlier download falls silent in that
    // case too.
    ++serial_;
    fileName_ = fileName;
    md5_ = md5;
    withProgress_ = withProgress;
    if (checkLocal && chackLocal()) return true;
    startLoadSend();
    return false;
}

void HttpHelper::cleanDownLoadCallbacks() {
    onProgress_ = nullptr;
    onOutcome_ = nullptr;
}

// Also clears the way: a stored file that fails the check is deleted before the download starts.
bool HttpHelper::chackLocal() const {
    const std::string path = storedSongPath(fileName_);
    if (soundCheck(md5_)(path)) return true;
    if (files::exists(path)) files::remove(path);
    return false;
}

void HttpHelper::startLoadSend() {
    const auto onProgress = [this, serial = serial_](float percent) {
        if (serial == serial_ && withProgress_) reportProgress(percent);
    };
    const auto onFinished = [this, serial = serial_](Outcome outcome) {
        if (serial == serial_) onTransferEnded(outcome);
    };
    const HttpHelperFile file{
        .baseUrl = serverSettings().SongDownloadBaseUrl,
        .remoteName = fileName_,
        .path = storedSongPath(fileName_),
        .isSound = soundCheck(md5_),
        .onProgress = onProgress,
        .onFinished = onFinished,
    };
    file.startLoading();
}

void HttpHelper::onTransferEnded(Outcome outcome) {
    if (!withProgress_) {
        // Only a transfer that failed leads to the retry; a rejected file is reported as a failure
        // at once.
        if (outcome == Outcome::Stored) runCallback(onLoaded_);
    } else if (outcome == Outcome::TransferFailed && !retried_) {
        // Set before the probe, so that a second failed transfer is reported and does not probe
        // again.
        retried_ = true;
        onHttpRequest();
    } else {
        reportOutcome(outcome == Outcome::Stored);
    }
}

void HttpHelper::onHttpRequest() {
    const ServerSettings& servers = serverSettings();
    // Without a probe address the network cannot be tested, and without a download address a retry
    // would fail again.
    if (servers.TimestampProbeUrl.empty() || servers.SongDownloadBaseUrl.empty()) {
        reportOutcome(false);
        return;
    }
    network().get(servers.TimestampProbeUrl, [this, serial = serial_](const std::optional<std::string>& answer) {
        if (serial == serial_) onHttpComplete(answer);
    });
}

void HttpHelper::onHttpComplete(const std::optional<std::string>& answer) {
    if (answer && readJson(*answer)) {
        startLoadSend();
    } else {
        reportOutcome(false);
    }
}

bool HttpHelper::readJson(std::string_view answer) {
    const json::Document document = json::parse(answer);
    const json::Value& data = json::member(document, "data");
    // An answer such as {"data":{"t":"1"}} passes and {"data":{}} does not; the value of "t" is
    // not looked at.
    return data.IsObject() && data.HasMember("t");
}

// Here and below the payload is made first, because a callback may start the next download.
void HttpHelper::reportProgress(float percent) {
    const DownLoadRef report(percent, fileName_);
    const bool isPreview = md5_.empty();
    runCallback(onProgress_, percent);
    if (isPreview) postNotification(notice::kSongLoading, report);
}

void HttpHelper::reportOutcome(bool succeeded) {
    const DownLoadRef report(succeeded ? DownLoadRef::kDone : DownLoadRef::kFailed, fileName_);
    const bool isPreview = md5_.empty();
    const int serial = serial_;
    // This is where 100 is reported, since the transfer's own progress stays below it.
    if (succeeded) runCallback(onProgress_, DownLoadRef::kDone);
    // The progress callback may have started another download, whose outcome callback must not
    // receive this result.
    if (serial == serial_) runCallback(onOutcome_, succeeded);
    if (isPreview) postNotification(notice::kSongLoading, report);
}

} // namespace tunorra
