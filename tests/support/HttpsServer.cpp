/*
 * Runs a Python web server in a child process so that network code can be tested over real
 * sockets. One socket pair serves as the child's standard input and output, and the two ports come
 * back over it as a line of text. After that the two sides share only the directory: files, faults
 * and the request log are plain files there. Since these are real transfers, waiting for them
 * takes real time as well as engine frames.
 */
#include "support/HttpsServer.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Harness.h"

namespace tunorra::test {
namespace fs = std::filesystem;
namespace {

// In the order of HttpsServer::Fault.
constexpr std::array kFaultNames = {"", "not-found", "cut", "stall", "silence", "wrong-bytes", "no-length"};

pid_t startServer(const fs::path& directory, int line) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard error is left alone, so what the server complains about shows up in the test's own
    // output.
    posix_spawn_file_actions_adddup2(&actions, line, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, line, STDOUT_FILENO);
    // With -B Python writes no bytecode cache into the source tree.
    const char* words[] = {"/usr/bin/python3", "-B", TUNORRA_SOURCE_DIR "/tests/support/https_server.py",
                           directory.c_str(), nullptr};
    pid_t process = 0;
    posix_spawn(&process, words[0], &actions, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

std::string readLine(int descriptor) {
    std::string line;
    // Reads byte by byte, so nothing after the newline is swallowed. End of file or an error also
    // ends the line, which may then be empty.
    for (char next = 0; read(descriptor, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

} // namespace

HttpsServer::HttpsServer(fs::path directory) : directory_(std::move(directory)) {
    // Keeps curl from sending loopback requests to a proxy set in the environment; it holds for
    // the rest of the process.
    setenv("no_proxy", "*", 1);
    fs::create_directories(directory_);
    int ends[2] = {-1, -1};
    // Close-on-exec keeps both original descriptors out of the server, while the duplicates on its
    // standard streams survive. Otherwise it would hold our end open too and never see it close.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    process_ = startServer(directory_, ends[1]);
    // With this copy still open, a server that died early would leave the read below waiting for
    // ever instead of ending it.
    close(ends[1]);
    line_ = ends[0];
    if (!(std::istringstream(readLine(line_)) >> httpsPort_ >> httpPort_)) {
        throw std::runtime_error("the test server did not start; it needs python3 and openssl");
    }
}

HttpsServer::~HttpsServer() {
    // Ends the connection even if a forked process still holds a copy of the descriptor. It must
    // come before the wait, which has no time limit.
    shutdown(line_, SHUT_RDWR);
    close(line_);
    waitpid(process_, nullptr, 0);
}

std::string HttpsServer::url(std::string_view path) const {
    return fmt::format("https://127.0.0.1:{}/{}", httpsPort_, path);
}

std::string HttpsServer::plainHttpUrl(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", httpPort_, path);
}

NetworkOptions HttpsServer::clientOptions() const {
    return {.caFile = caFile(), .connectTimeout = std::chrono::seconds(3), .stallTimeout = std::chrono::seconds(1)};
}

void HttpsServer::serve(const std::string& path, std::string_view bytes) const {
    // It may be a link into a served folder, which must stay as it is.
    fs::remove(directory_ / "files" / path);
    writeFile(directory_ / "files" / path, bytes);
}

void HttpsServer::serveFolder(const fs::path& folder) const {
    mirrorWithLinks(fs::absolute(folder), directory_ / "files");
}

void HttpsServer::setFault(const std::string& path, Fault fault) const {
    // Faults and redirects for a path go to the same file, so a path has one or the other.
    writeFile(directory_ / "faults" / path, kFaultNames.at(static_cast<std::size_t>(fault)));
}

void HttpsServer::redirect(const std::string& path, const std::string& location) const {
    writeFile(directory_ / "faults" / path, "redirect " + location);
}

std::vector<std::string> HttpsServer::requests() const {
    std::vector<std::string> paths;
    // The log is read afresh on each call, and gives an empty list while it does not exist.
    std::ifstream log(directory_ / "requests");
    for (std::string path; std::getline(log, path);) paths.push_back(path);
    return paths;
}

bool waitInRealTime(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The sleep lets sockets make progress, and each step still counts as exactly one frame of
    // game time.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
        director().step(kFrame);
    }
    // Asked once more, since the last step may have finished the work just as the time ran out.
    return done();
}

} // namespace tunorra::test
