#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace tunorra {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Any thread may log. Lines go to standard error, debug lines only when verbose, unless a sink takes them.
void writeLog(LogLevel level, std::string_view line);
void setVerboseLog(bool verbose);
void setLogSink(LogSink sink);

// One error line the first time that `name` is reported: "missing file 'bg/logo.png'".
void logMissing(std::string_view kind, std::string_view name);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace tunorra
