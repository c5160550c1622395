/*
 * Sends each line to the sink, or to standard error without one, and gathers missing assets in a
 * sorted set without duplicates. One mutex guards it all and stays held while the sink runs, so
 * lines reach it one at a time.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace kovra {

namespace {

struct LogState {
    // Recursive because reportMissing holds it while its error line goes through writeLog, which
    // locks again.
    std::recursive_mutex mutex;
    LogSink sink;
    std::set<std::string> missing;
    const bool printsDebug = std::getenv("KOVRA_DEBUG") != nullptr;
};

LogState& state() {
    // Never destroyed, so logging still works while other statics end.
    static auto* state = new LogState;
    return *state;
}

} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void writeLog(LogLevel level, const std::string& line) {
    const std::lock_guard lock(state().mutex);
    if (state().sink)
        state().sink(level, line);
    else if (level == LogLevel::Error || state().printsDebug)
        std::fprintf(stderr, "kovra: %s\n", line.c_str());
}

void reportMissing(const std::string& kind, const std::string& name, const std::string& reason) {
    // A name made only of spaces counts as empty too.
    if (name.find_first_not_of(' ') == std::string::npos) return;
    const std::lock_guard lock(state().mutex);
    state().missing.insert(kind + " " + name);
    logError("{} {}: {}", kind, name, reason);
}

std::vector<std::string> missingSoFar() {
    const std::lock_guard lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

void forgetMissing() {
    const std::lock_guard lock(state().mutex);
    state().missing.clear();
}

} // namespace kovra
