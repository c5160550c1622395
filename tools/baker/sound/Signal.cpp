/*
 * Converts between seconds, samples, decibels and semitones, mixes layers, and holds the curves,
 * chance and filter that a voice is rendered with. A curve is filled first and then read at any
 * place without changing. A chance and a filter move on with each number they give, so the order
 * of calls to them is part of the result.
 */
#include "baker/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace kovra::baker::sound {

// Rounds to the nearest sample and counts a negative time as zero: 0.1 seconds give 4410.
size_t samplesIn(double seconds) {
    return std::lround(std::max(seconds, 0.0) * kSampleRate);
}

double secondsOf(size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

void addInto(Samples& mix, const Samples& part, double at, double gain) {
    const size_t start = samplesIn(at);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

// The divisor is at least 1, so a single value lands at 0 instead of dividing by zero; three
// values land at 0, 0.5 and 1.
Curve Curve::evenly(const std::vector<double>& values) {
    Curve curve;
    for (size_t i = 0; i < values.size(); ++i) curve.add(i / std::max(values.size() - 1.0, 1.0), values[i]);
    return curve;
}

double Curve::at(double x) const {
    // Finds the first point beyond x, so of several points with the same x the last one counts,
    // and the division below never meets two equal ones.
    const auto next = std::ranges::upper_bound(points_, x, {}, &Point::x);
    if (next == points_.begin()) return next->value;
    const Point& last = next[-1];
    if (next == points_.end()) return last.value;
    const double t = (x - last.x) / (next->x - last.x);
    return std::lerp(last.value, next->value, t * t * (3 - 2 * t));
}

Chance::Chance(std::string_view name) {
    // Unsigned, so that letters beyond ASCII give the same seed whether or not the platform's char
    // has a sign.
    const std::vector<unsigned char> letters(name.begin(), name.end());
    std::seed_seq seed(letters.begin(), letters.end());
    generator_.seed(seed);
}

double Chance::between(double low, double high) {
    // Scales the raw number by hand, because the standard fixes what mt19937 gives but not what
    // its distributions make of it.
    return low + (high - low) * generator_() / std::mt19937::max();
}

void Filter::tune(double hertz) {
    // The tangent grows without bound towards half the sample rate, so the frequency stops at 0.45
    // of the rate, 19845 hertz.
    step_ = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45));
}

Filter::Bands Filter::run(double input) {
    // Solves for the new output and both states at once, which is what lets tune() be called
    // between any two samples. The three bands add up to the input, and the damping brings the
    // band to a gain of 1 at its centre.
    const double high =
        (input - (damping_ + step_) * bandState_ - lowState_) / (1 + step_ * (damping_ + step_));
    const double band = step_ * high + bandState_;
    const double low = step_ * band + lowState_;
    bandState_ = band + step_ * high;
    lowState_ = low + step_ * band;
    return {low, band * damping_, high};
}

} // namespace kovra::baker::sound
