// The log, and the record of assets that were asked for in vain. Safe on any thread.
#pragma once

#include <fmt/core.h>
#include <functional>
#include <string>
#include <vector>

namespace kovra {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

// Without a sink errors go to standard error, and debug lines too when KOVRA_DEBUG is set.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs "<kind> <name>: <reason>" as an error and remembers "<kind> <name>". Empty names do not count.
void reportMissing(const std::string& kind, const std::string& name,
                   const std::string& reason = "missing or unreadable");
std::vector<std::string> missingSoFar();
void forgetMissing();

} // namespace kovra
