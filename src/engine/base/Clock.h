// The one source of time: it drives the frame step, the millisecond time and silent sounds alike.
#pragma once

#include <cstdint>

namespace kovra {

class Clock {
public:
    virtual ~Clock() = default;
    // Microseconds since 1970; never goes back.
    virtual std::int64_t microseconds() const = 0;

    std::int64_t milliseconds() const { return microseconds() / 1000; }
    double seconds() const { return static_cast<double>(microseconds()) / 1e6; }

    static const Clock& current();
    // The clock must outlive its use; null brings back the real one.
    static void use(const Clock* clock);
};

// Stands still until it is advanced. It starts on 1 June 2025 at noon, UTC.
class VirtualClock : public Clock {
public:
    std::int64_t microseconds() const override { return now_; }
    void advance(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }

private:
    std::int64_t now_ = 1'748'779'200'000'000;
};

} // namespace kovra
