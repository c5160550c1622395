/*
 * Works the position out from the progress alone, so no error builds up between frames.
 */
#include "core/scene/CircleBy.h"

#include "engine/scene/Node.h"

#include <numbers>

namespace kovra {

CircleBy* CircleBy::createWithDuration(float seconds, const EllipseConfig& config) {
    return make<CircleBy>(seconds, config);
}

void CircleBy::apply(float progress) {
    // With a = 5 and c = 3, half the height is 4. A c beyond a gives a line.
    const float b = std::sqrt(std::max(0.0f, config_.a * config_.a - config_.c * config_.c));
    const float angle = 2 * std::numbers::pi_v<float> * progress;
    target()->setPosition(config_.center + Vec2(config_.a * std::cos(angle), -b * std::sin(angle)));
}

} // namespace kovra
