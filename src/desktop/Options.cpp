/*
 * Turns the command line into an Options. describe() ties each option to its field and its check,
 * and parseOptions() runs the parser and only then fills in the directories that are still empty.
 * A missing home directory therefore matters only to a player who gave no --data-dir.
 */
#include "desktop/Options.h"

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/Parse.h"

namespace tunorra {
namespace fs = std::filesystem;
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

Size parseSize(const std::string& text) {
    const auto isSide = [](const std::string& side) {
        // Writing the number back must give the same text, which turns away "0540", "+540" and
        // "540px", whatever toInt() makes of them.
        const int pixels = toInt(side);
        return std::to_string(pixels) == side && pixels >= kSmallestSide && pixels <= kLargestSide;
    };
    const auto sides = split(text, "x");
    if (sides.size() != 2 || !isSide(sides[0]) || !isSide(sides[1])) {
        throw std::runtime_error(fmt::format("--size: '{}' is not a size like 540x960, with sides from {} to {}", text,
                                             kSmallestSide, kLargestSide));
    }
    return {toFloat(sides[0]), toFloat(sides[1])};
}

std::string checkAddress(const std::string& text) {
    const auto parts = split(text, "://");
    const bool hasHost = parts.size() > 1 && !parts[1].empty() && !parts[1].starts_with('/');
    if (hasHost && (parts[0] == "https" || parts[0] == "http") && text.find(' ') == std::string::npos) return {};
    return fmt::format("'{}' is not an address that starts with https:// or http://", text);
}

std::string defaultDataDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The XDG standard has relative paths ignored, so one falls through to the home directory.
    if (data && *data == '/') return fs::path(data) / "tunorra";
    if (home && *home) return fs::path(home) / ".local/share/tunorra";
    throw std::runtime_error("there is no home directory to save in: name a directory with --data-dir");
}

// On Linux this link leads to the running executable, so the assets are found from any working
// directory.
std::string assetsBesideExecutable() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets"; }

void describe(CLI::App& app, Options& options) {
    const CLI::Validator address(checkAddress, "");
    // `value` is bound by reference and written during the parse, so the Options passed to
    // describe() must still exist then.
    const auto add = [&](const char* name, const char* kind, auto& value, const char* help) {
        return app.add_option(name, value, help)->option_text(kind);
    };
    app.set_version_flag("--version", "Tunorra " TUNORRA_VERSION);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The window's size (default: 9:16, fitted to the display)")
        ->option_text("WxH");
    add("--data-dir", "DIR", options.dataDirectory, "Where progress is saved (default: $XDG_DATA_HOME/tunorra)");
    add("--assets", "DIR", options.assetsDirectory, "The built assets (default: beside the executable)");
    add("--song-url", "URL", options.servers.SongDownloadBaseUrl, "The song server's .../Music/")->check(address);
    add("--config-url", "URL", options.servers.ConfigDownloadBaseUrl, "The catalogue server's .../Public/config/")
        ->check(address);
    add("--probe-url", "URL", options.servers.TimestampProbeUrl, "Asked after a failed download, before its retry")
        ->check(address);
    add("--ca-file", "FILE", options.caFile, "Certificates to trust in place of the system's")
        ->check(CLI::ExistingFile);
    add("--seed", "N", options.seed, "Makes the random choices repeatable");
    app.add_flag("--verbose", options.verbose, "Log analytics events and debug lines");
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Tunorra: tap the tiles in time with the music, with the mouse or with D, F, J and K.", "tunorra");
    describe(app, options);
    try {
        // Help and version requests arrive as exceptions derived from CLI::Success, and exit()
        // prints their text. Other parse errors are not caught here: they reach the caller as
        // CLI::Error, which is a std::runtime_error.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    }
    if (options.dataDirectory.empty()) options.dataDirectory = defaultDataDirectory();
    if (options.assetsDirectory.empty()) options.assetsDirectory = assetsBesideExecutable();
    return options;
}

} // namespace tunorra
