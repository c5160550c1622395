#include "engine/actions/Easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace kovra {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Arcs of one parabola, each half as long as the next and so a quarter as high.
float bounceIn(float t) {
    constexpr float unit = 1 / 2.75f;
    float start = 0;
    float length = unit / 4;
    while (t > start + length && length < 2 * unit) {
        start += length;
        length *= 2;
    }
    return (t - start) * (start + length - t) / (unit * unit);
}

// The "in" form of each family; the others are it mirrored and joined.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    [](float t) { return t * t * (t + 1.7f * (t - 1)); },
    bounceIn,
};

} // namespace

float eased(Ease curve, float progress) {
    const std::ptrdiff_t number = static_cast<std::ptrdiff_t>(curve) - 1;
    if (number < 0 || number >= 3 * std::ssize(families) || progress <= 0 || progress >= 1) return progress;
    const auto in = families[number / 3];
    switch (number % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace kovra
