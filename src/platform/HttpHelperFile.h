#pragma once

#include <functional>
#include <string>

namespace tunorra {

// The fetch of one file. What is stored at its path gives way only to a whole file that has passed the check.
struct HttpHelperFile {
    enum class Outcome { Stored, TransferFailed, Rejected };
    using Check = std::function<bool(const std::string& path)>;

    // Passes a readable file with this MD5, in either case, or any readable file when the MD5 is empty.
    static Check digestCheck(std::string md5);

    // The transfer keeps its own copy of everything. Nothing is reported from within this call.
    void startLoading() const;
    // The address that the file is fetched from.
    std::string updataUrl() const;

    std::string baseUrl; // empty: there is no server
    std::string remoteName;
    std::string path;
    Check isSound;
    std::function<void(float percent)> onProgress = {}; // below 100; 0 while the size is unknown
    std::function<void(Outcome)> onFinished;
};

} // namespace tunorra
