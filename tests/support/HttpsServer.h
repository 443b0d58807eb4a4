#pragma once

#include <filesystem>
#include <vector>

#include "engine/services/CurlNetwork.h"

namespace tunorra::test {

// A real server on loopback, in a process of its own, with a certificate made for it. Paths have no
// leading slash: "songs/5.mp3".
class HttpsServer {
public:
    enum class Fault {
        None,
        NotFound,
        Cut,        // hangs up half way through the body
        Stall,      // goes quiet half way through the body
        Silence,    // never answers
        WrongBytes, // the right length, with one bit flipped
        NoLength,   // the right body, without a Content-Length
    };

    // It keeps its files in `directory`, such as `scratch / "server"`.
    explicit HttpsServer(std::filesystem::path directory);
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;
    ~HttpsServer();

    // Without a path it is the server's address, ending with a slash.
    std::string url(std::string_view path = {}) const;
    std::string plainHttpUrl(std::string_view path = {}) const;
    std::string caFile() const { return directory_ / "certificate.pem"; }
    // For a client that trusts this server and soon gives up on a stall.
    NetworkOptions clientOptions() const;

    void serve(const std::string& path, std::string_view bytes) const;
    // Everything below `folder`, at the server's root.
    void serveFolder(const std::filesystem::path& folder) const;
    void setFault(const std::string& path, Fault fault) const;
    void redirect(const std::string& path, const std::string& location) const;
    // The paths asked for so far, without their queries.
    std::vector<std::string> requests() const;

private:
    std::filesystem::path directory_;
    int process_ = 0;
    int line_ = -1; // the server's standard input and output
    int httpsPort_ = 0;
    int httpPort_ = 0;
};

// Runs the engine's frames in real time until `done`; false when the time runs out first.
[[nodiscard]] bool waitInRealTime(const std::function<bool()>& done,
                                  std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace tunorra::test
