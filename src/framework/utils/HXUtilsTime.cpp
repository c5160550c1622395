/*
 * Reads the clock, formats local time for names, holds back clicks that come too fast, and wraps
 * the random generator. The click times are one map for the whole program, keyed by name, so
 * callers using the same name share a limit.
 */
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "framework/utils/HXUtils.h"

#include <cstdlib>
#include <ctime>
#include <map>

namespace kovra {
namespace {

std::map<std::string, std::int64_t>& acceptedClicks() {
    static std::map<std::string, std::int64_t> times;
    return times;
}

std::time_t secondsNow() {
    return Clock::current().milliseconds() / 1000;
}

std::string localTime(const char* format) {
    const std::time_t now = secondsNow();
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, format, &parts)};
}

} // namespace

std::int64_t HXUtils::millisecond() {
    return Clock::current().milliseconds();
}

std::string HXUtils::getSystemYMDHMS() {
    return localTime("%Y%m%d%H%M%S");
}

std::string HXUtils::getSystemYMD() {
    return localTime("%Y%m%d");
}

bool HXUtils::canClick(const std::string& name, std::int64_t milliseconds) {
    const std::int64_t now = millisecond();
    const auto [entry, first] = acceptedClicks().try_emplace(name, now);
    // A refused click doesn't move the stored time. With 300 ms and a click accepted at 1000, one
    // at 1300 is refused and one at 1301 accepted.
    if (!first && now - entry->second <= milliseconds) return false;
    entry->second = now;
    return true;
}

void HXUtils::forgetClicks() {
    acceptedClicks().clear();
}

void HXUtils::randomize() {
    srand48(chooseSeed(static_cast<std::uint32_t>(secondsNow())));
}

int HXUtils::randomInt(int n) {
    // Gives 0 to n - 1; the test for 0 avoids a division by zero.
    return n == 0 ? 0 : static_cast<int>(lrand48() % n);
}

} // namespace kovra
