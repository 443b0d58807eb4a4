#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "platform/HttpHelperFile.h"

namespace tunorra {

// The payload of notice::kSongLoading.
struct DownLoadRef : Ref {
    static constexpr float kDone = 100;
    static constexpr float kFailed = -1;

    DownLoadRef(float progress, std::string file) : percent(progress), fileName(std::move(file)) {}

    float percent; // from 0 to below 100 while loading, then kDone or kFailed
    std::string fileName;
};

// Fetches songs and previews into "localFile/" of the writable directory. Only the download that was started
// last is reported; an earlier one runs on and is stored in silence.
class HttpHelper {
public:
    static HttpHelper& getInstance() { return singleton<HttpHelper>(); }

    // True, with nothing fetched or reported, when `checkLocal` is set and the stored file will do. A file
    // will do when it has the MD5, or without one when the audio layer can play it; a download that will not
    // do fails and leaves the stored file as it was.
    //
    // With progress, the progress and success callbacks hear of the download, and without an MD5 so do the
    // observers of notice::kSongLoading. Without progress, only the load-success callback does, and only of
    // a success. Nothing is reported from within this call.
    bool startLoading(std::string_view fileName, std::string_view md5, bool withProgress, bool checkLocal);

    // Whether the download that was started last is of this file, and with progress.
    bool reportsOn(std::string_view fileName) const { return withProgress_ && fileName_ == fileName; }

    // The callbacks stay until they are replaced, which a callback may do itself.
    void setDownLoadProgressCallback(std::function<void(float percent)> callback) { onProgress_ = std::move(callback); }
    void setDownLoadSuccessCallback(std::function<void(bool succeeded)> callback) { onOutcome_ = std::move(callback); }
    void setLoadSuccessCallBack(std::function<void()> callback) { onLoaded_ = std::move(callback); }
    // Empties the first two. The download goes on.
    void cleanDownLoadCallbacks();

    // Whether the time-stamp service's answer shows that the network works.
    static bool readJson(std::string_view answer);

private:
    bool chackLocal() const;
    void startLoadSend();
    void onTransferEnded(HttpHelperFile::Outcome outcome);
    void onHttpRequest();
    void onHttpComplete(const std::optional<std::string>& answer);
    void reportProgress(float percent);
    void reportOutcome(bool succeeded);

    int serial_ = 0; // of the download that was started last
    std::string fileName_;
    std::string md5_;
    bool withProgress_ = false;
    bool retried_ = false; // there is one retry for the whole process
    std::function<void(float)> onProgress_;
    std::function<void(bool)> onOutcome_;
    std::function<void()> onLoaded_;
};

} // namespace tunorra
