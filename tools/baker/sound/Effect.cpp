/*
 * Builds one sound effect by adding up layers that are synthesised from settings. For each start
 * time of a layer, mixEffect has sourceOf pick a generator, shape applies the volume envelope, and
 * the result is brought to a common loudness before it joins the mix. The random source is passed
 * along by reference, so the order of layers and starts decides which numbers each one draws.
 */
#include "baker/sound/Effect.h"

#include "baker/sound/Master.h"
#include "baker/sound/Score.h"
#include "baker/sound/Voice.h"

#include <cmath>

namespace kovra::baker::sound {
namespace {

// The default fade at both ends of a layer, which keeps it from starting or stopping with a click.
constexpr double kEdgeSeconds = 0.0015;
constexpr double kRingsFor = 6; // decay times until a struck thing is silent
constexpr double kHighestHertz = 15000;

// A layer that decays needs no length: a decay of 0.5 seconds gives 3 seconds, by when the level
// is down to e^-6, about 0.0025.
double lengthOf(const Settings& layer) {
    return layer.has("decay") ? layer.positive("length", kRingsFor * layer.positive("decay"))
                              : layer.positive("length");
}

// Each partial dies away the sooner the higher it is, as in anything that is struck.
Samples tone(const Settings& layer, double pitchFactor) {
    const Curve hertz = layer.curve("tone");
    const std::vector<double> partials = layer.numbers("partials", {1});
    // The first number is the rate per second and the last the depth in semitones.
    const std::vector<double> wobble = layer.numbers("wobble", {0});
    // Infinity makes the exponent zero, so a layer without decay keeps its level.
    const double decay = layer.positive("decay", INFINITY);
    Samples samples(samplesIn(lengthOf(layer)));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = secondsOf(i);
        const double now = hertz.at(static_cast<double>(i) / samples.size()) * pitchFactor *
                           fromSemitones(wobble.back() * std::sin(kTurn * wobble.front() * time));
        // The phase is accumulated rather than computed from the time, so that a gliding pitch
        // causes no jumps.
        phase += kTurn * now / kSampleRate;
        for (const double partial : partials) {
            if (now * partial > kHighestHertz) continue;
            // Partial 4 is a quarter as loud as the first and dies away twice as fast.
            samples[i] += std::sin(phase * partial) / partial * std::exp(-time / decay * std::sqrt(partial));
        }
    }
    return samples;
}

Samples noise(const Settings& layer, double pitchFactor, Chance& chance) {
    const Curve hertz = layer.curve("noise");
    const double q = layer.positive("q", 1), decay = layer.positive("decay", INFINITY);
    Samples samples(samplesIn(lengthOf(layer)));
    // The 1000 is never heard, as both filters are tuned before their first sample. Running two in
    // a row narrows the band more steeply than one.
    Filter first(1000, q), second(1000, q);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double now = hertz.at(static_cast<double>(i) / samples.size()) * pitchFactor;
        first.tune(now);
        second.tune(now);
        // A higher band is wider, and would otherwise be louder.
        samples[i] = second.run(first.run(chance.noise()).band).band / std::sqrt(now) *
                     std::exp(-secondsOf(i) / decay);
    }
    return samples;
}

// A grain is a short ring; one whose pitch rises is a bubble.
Samples grains(const Settings& layer, double pitchFactor, Chance& chance) {
    const Curve hertz = layer.curve("grains");
    const double seconds = layer.positive("length"), rate = layer.positive("rate"),
                 decay = layer.positive("grain");
    const double spread = layer.number("spread", 12), rise = layer.number("rise", 0);
    Samples samples(samplesIn(seconds)), grain(samplesIn(kRingsFor * decay));
    // The logarithm is negative, so time advances by random gaps between 0 and about 4.6 / rate:
    // at most 0.46 seconds for a rate of 10. The lower bound of 0.01 keeps the gap finite.
    for (double time = 0; time < seconds; time -= std::log(chance.between(0.01, 1)) / rate) {
        const double start = hertz.at(time / seconds) * pitchFactor * fromSemitones(spread * chance.noise());
        double phase = 0;
        for (size_t i = 0; i < grain.size(); ++i) {
            const double age = secondsOf(i) / decay;
            phase += kTurn * std::min(start * (1 + rise * age), kHighestHertz) / kSampleRate;
            // The difference of two decays starts at zero, rises quickly and then fades, so a
            // grain has no click at its start.
            grain[i] = std::sin(phase) * (std::exp(-age) - std::exp(-8 * age));
        }
        // Squaring spreads the gains from 0.09 to 1 with more quiet grains than loud ones. The
        // buffer is fully rewritten for the next grain.
        addInto(samples, grain, time, std::pow(chance.between(0.3, 1), 2));
    }
    return samples;
}

void shape(Samples& samples, const Settings& layer) {
    const Curve swell = layer.curve("swell", {1});
    const std::vector<double> flutter = layer.numbers("flutter", {0});
    const double fade = layer.positive("fade", kEdgeSeconds);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Edge climbs from 0 to 1 over the fade and falls again towards the end. If the fades
        // overlap, it never reaches 1.
        const double time = secondsOf(i),
                     edge = std::min({1.0, time / fade, secondsOf(samples.size() - i) / fade});
        // A quarter sine keeps the power even where a loop's end overlaps its beginning.
        samples[i] *= swell.at(static_cast<double>(i) / samples.size()) * std::sin(kTurn / 4 * edge) *
                      (1 - flutter.back() * (1 - std::cos(kTurn * flutter.front() * time)) / 2);
    }
}

// The first key present in this order decides the source.
Samples sourceOf(const Settings& layer, int semitones, Chance& chance) {
    const double pitchFactor = fromSemitones(semitones);
    if (layer.has("play")) return playPhrase(layer, semitones);
    if (layer.has("call")) return call(layer, pitchFactor, chance);
    if (layer.has("tone")) return tone(layer, pitchFactor);
    if (layer.has("noise")) return noise(layer, pitchFactor, chance);
    if (layer.has("grains")) return grains(layer, pitchFactor, chance);
    throw layer.error("like", "a layer needs one of play, call, tone, noise and grains");
}

} // namespace

Samples mixEffect(const Settings& effect, int take, Chance& chance) {
    // Later takes are a tone higher, then a tone lower.
    const int shift = 2 * ((take + 1) % 3 - 1);
    Samples mix;
    for (const Settings& layer : effect.list("layers")) {
        const std::vector<double> starts = layer.numbers("at", {0});
        // Shorter lists are repeated: four starts with two pitches alternate between them.
        const std::vector<double> pitches = layer.numbers("pitch", {0}), gains = layer.numbers("gain", {0});
        for (size_t i = 0; i < starts.size(); ++i) {
            // Made anew for each start, so repeated noise and grains differ.
            Samples samples = sourceOf(layer, shift + pitches[i % pitches.size()], chance);
            shape(samples, layer);
            const double level = loudness(samples);
            // Written this way round so that a level that is not a number is refused too, before
            // the division below.
            if (!(level > 0)) throw layer.error("length", "this layer is silent");
            // Dividing by the loudness puts every layer on the same footing, so a gain of 0
            // decibels means the same for a tone as for noise.
            addInto(mix, samples, starts[i], fromDecibels(gains[i % gains.size()]) / level);
        }
        // Must follow the loop, because the generators and shape read their settings there.
        layer.rejectUnread();
    }
    if (mix.empty()) throw effect.error("layers", "there is no layer");
    return mix;
}

} // namespace kovra::baker::sound
