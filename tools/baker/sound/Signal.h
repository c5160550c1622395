// The raw material of every sound: samples, curves over time, repeatable chance and a filter.
#pragma once

#include <cstdint>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace kovra::baker::sound {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;
// One channel or two, of equal length.
using Channels = std::vector<Samples>;

size_t samplesIn(double seconds);
double secondsOf(size_t samples);
double fromDecibels(double decibels);
double fromSemitones(double semitones);

// Adds `part` to `mix` from a time on, making room for it.
void addInto(Samples& mix, const Samples& part, double at = 0, double gain = 1);

// Eases from point to point, and is level before the first and after the last.
class Curve {
public:
    // Spreads the values evenly over 0 to 1.
    static Curve evenly(const std::vector<double>& values);

    // In rising order of `x`.
    void add(double x, double value) { points_.push_back({x, value}); }
    double at(double x) const;

private:
    struct Point {
        double x, value;
    };
    std::vector<Point> points_;
};

// Random numbers that follow from a name alone, with any standard library.
class Chance {
public:
    explicit Chance(std::string_view name);

    double between(double low, double high);
    size_t below(size_t count) { return generator_() % count; }
    double noise() { return between(-1, 1); }

private:
    std::mt19937 generator_;
};

// A two-pole filter that stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Filter(double hertz, double q) : damping_(1 / q) { tune(hertz); }
    void tune(double hertz);
    Bands run(double input);

private:
    double damping_;
    double step_ = 0;
    double bandState_ = 0, lowState_ = 0;
};

} // namespace kovra::baker::sound
