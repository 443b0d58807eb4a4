#include "engine/services/CurlTransfer.h"

#include "engine/core/Log.h"
#include "engine/services/Descriptor.h"

namespace tunorra {
namespace {

constexpr long kMaxRedirects = 5;
constexpr auto kReportInterval = std::chrono::milliseconds(50);

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const NetworkOptions& options, std::string url, Target target,
                           ProgressCallback onProgress)
    : multi_(multi), url_(std::move(url)), target_(std::move(target)), onProgress_(std::move(onProgress)),
      maxBytes_(toFile() ? options.maxDownloadBytes : options.maxResponseBytes), stallTimeout_(options.stallTimeout),
      stallDeadline_(Clock::now() + options.connectTimeout + options.stallTimeout) {
    configure(options);
    const curl_write_callback onBytes = [](char* bytes, size_t, size_t count, void* context) -> size_t {
        auto& self = *static_cast<CurlTransfer*>(context);
        try {
            self.receive({bytes, count});
            return count;
        } catch (const std::exception& error) {
            self.refusal_ = error.what();
            return CURL_WRITEFUNC_ERROR;
        }
    };
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy_);
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    std::error_code ignored;
    std::filesystem::remove(target_.draft, ignored);
}

void CurlTransfer::configure(const NetworkOptions& options) {
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy_, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, url_.starts_with("http://") ? "http,https" : "https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for a name look-up that hangs.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    if (!options.caFile.empty()) {
        curl_easy_setopt(easy_, CURLOPT_CAINFO, options.caFile.c_str());
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }
}

void CurlTransfer::requireSuccessStatus() const {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) throw std::runtime_error(fmt::format("the server answered {}", status));
}

void CurlTransfer::receive(std::string_view bytes) {
    requireSuccessStatus();
    received_ += std::ssize(bytes);
    if (received_ > maxBytes_) throw std::runtime_error(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
    stallDeadline_ = Clock::now() + stallTimeout_;
    if (toFile()) {
        writeToDraft(bytes);
        reportProgress();
    } else {
        body_ += bytes;
    }
}

void CurlTransfer::writeToDraft(std::string_view bytes) {
    if (!file_.is_open()) {
        std::filesystem::create_directories(target_.draft.parent_path());
        file_.open(target_.draft, std::ios::binary);
    }
    if (!file_.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::system_error(errno, std::generic_category(), target_.path.string());
    }
}

void CurlTransfer::reportProgress() {
    curl_off_t expected = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (Clock::now() < nextReport_ && received_ != expected) return;
    nextReport_ = Clock::now() + kReportInterval;
    onProgress_(received_, std::max<std::int64_t>(expected, 0));
}

void CurlTransfer::keepFile() {
    // An empty body has not made the draft yet.
    writeToDraft({});
    file_.close();
    renameDurably(target_.draft, target_.path);
}

std::optional<std::string> CurlTransfer::finish(CURLcode result) {
    try {
        if (result != CURLE_OK) throw std::runtime_error(refusal_.empty() ? curl_easy_strerror(result) : refusal_);
        requireSuccessStatus();
        if (toFile()) keepFile();
        return std::move(body_);
    } catch (const std::runtime_error& error) {
        logError("cannot fetch '{}': {}", url_, error.what());
        return std::nullopt;
    }
}

} // namespace tunorra
