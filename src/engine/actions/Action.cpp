#include "engine/actions/Action.h"

#include <algorithm>

namespace kovra {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    ++run_;
    onStart();
}

void Action::stop() {
    if (target_) onStop();
    abandon();
}

void Action::abandon() {
    target_ = nullptr;
    ++run_;
}

void Action::step(float dt) {
    elapsed_ += dt;
    advanceTo(elapsed_);
}

void Action::advanceTo(double seconds) {
    // So that sixty steps of 1/60 s make a second in spite of rounding.
    constexpr double tolerance = 1e-4;
    done_ = seconds + tolerance >= duration_;
    apply(done_ ? 1 : static_cast<float>(std::max(seconds, 0.0) / std::max<double>(duration_, tolerance)));
}

void Action::apply(float) {}

} // namespace kovra
