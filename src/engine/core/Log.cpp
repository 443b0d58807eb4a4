/*
 * Sends lines to the sink or to standard error under one lock, which also guards the settings and
 * the set of names already reported missing.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Ref.h"

namespace tunorra {
namespace {

struct LogState {
    // Recursive, because logMissing() calls writeLog() with the lock held, and a sink may log as
    // well.
    std::recursive_mutex mutex;
    bool verbose = false;
    LogSink sink;
    std::set<std::string> reported;
};

LogState& state() { return singleton<LogState>(); }

} // namespace

void writeLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(state().mutex);
    // A sink gets debug lines whether or not `verbose` is set.
    if (state().sink) {
        state().sink(level, line);
    } else if (level == LogLevel::Error || state().verbose) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "tunorra: %.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void setVerboseLog(bool verbose) {
    const std::scoped_lock lock(state().mutex);
    state().verbose = verbose;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

void logMissing(std::string_view kind, std::string_view name) {
    const std::scoped_lock lock(state().mutex);
    const auto [line, isNew] = state().reported.insert(fmt::format("missing {} '{}'", kind, name));
    if (isNew) writeLog(LogLevel::Error, *line);
}

} // namespace tunorra
