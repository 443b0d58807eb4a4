#pragma once

#include <filesystem>
#include <fstream>

#include <curl/curl.h>

#include "engine/services/CurlNetwork.h"

namespace tunorra {

// One GET, into memory or into a file. It lives on the network's thread.
class CurlTransfer {
public:
    struct Target {
        // Both empty for an answer that is kept in memory.
        std::filesystem::path path;
        std::filesystem::path draft;
    };
    using ProgressCallback = std::function<void(std::int64_t received, std::int64_t expected)>;

    CurlTransfer(CURLM* multi, const NetworkOptions& options, std::string url, Target target,
                 ProgressCallback onProgress);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    CURL* handle() const { return easy_; }
    const std::filesystem::path& draft() const { return target_.draft; }
    bool hasStalled() const { return Clock::now() > stallDeadline_; }
    // The body, which is empty when it went to the file; nothing on failure.
    std::optional<std::string> finish(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    void configure(const NetworkOptions& options);
    bool toFile() const { return !target_.path.empty(); }
    void requireSuccessStatus() const;
    void receive(std::string_view bytes);
    void writeToDraft(std::string_view bytes);
    void reportProgress();
    void keepFile();

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::string url_;
    Target target_;
    ProgressCallback onProgress_;
    std::int64_t maxBytes_;
    Clock::duration stallTimeout_;
    Clock::time_point stallDeadline_;
    Clock::time_point nextReport_;
    std::int64_t received_ = 0;
    std::string body_;
    std::ofstream file_;
    // Why receive() broke the transfer off.
    std::string refusal_;
};

} // namespace tunorra
