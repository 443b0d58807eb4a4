#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tunorra {

// Transfers that never block a frame. Every callback runs on the engine's thread, and never from within
// the call that started the transfer. This base class has no network: every transfer fails.
class Network {
public:
    struct Download {
        std::string url;
        // The file takes this name only once it is whole. Its folder is made when absent.
        std::string path;
        // `expected` is 0 when the server gives no length.
        std::function<void(std::int64_t received, std::int64_t expected)> onProgress = {};
        std::function<void(bool succeeded)> onFinished = {};
    };
    // The body of a 2xx answer, or nothing.
    using ResponseCallback = std::function<void(std::optional<std::string> body)>;

    virtual ~Network() = default;
    virtual void download(Download download);
    virtual void get(const std::string& url, ResponseCallback onResponse);
};

} // namespace tunorra
