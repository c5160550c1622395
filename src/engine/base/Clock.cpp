#include "engine/base/Clock.h"

#include <chrono>

namespace kovra {

namespace {

// Takes the date once and counts on steadily, so that setting the computer's time disturbs nothing.
class RealClock : public Clock {
public:
    std::int64_t microseconds() const override {
        const auto now = startDate_ + (std::chrono::steady_clock::now() - start_);
        return std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    }

private:
    const std::chrono::system_clock::time_point startDate_ = std::chrono::system_clock::now();
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

const Clock* replacement = nullptr;

} // namespace

const Clock& Clock::current() {
    static const auto* real = new RealClock;
    return replacement ? *replacement : *real;
}

void Clock::use(const Clock* clock) {
    replacement = clock;
}

} // namespace kovra
