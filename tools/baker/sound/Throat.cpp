/*
 * Collects syllables as curves over time and turns them into sound. say(), pause() and pitch()
 * only add points to the curves, in rising order of time because the curves are searched by
 * halving. render() then reads the curves once a frame, shapes a row of harmonics by the
 * resonances of the mouth, blends from the last frame's row to the next and adds filtered noise
 * for the breath.
 */
#include "baker/sound/Throat.h"

#include <algorithm>
#include <cmath>

namespace kovra::baker::sound {
namespace {

using Formants = std::array<double, 3>;

struct Letter {
    char name;
    Formants formants; // of a grown man; smaller mouths scale them up
    double voicing;
    double seconds; // 0 for what can be held
};

// Names are told apart by case: M can be held and m is brief, though both have the same
// resonances.
constexpr Letter kLetters[] = {
    {'a', {740, 1180, 2500}, 1, 0},       {'e', {500, 1800, 2500}, 0.95, 0},
    {'i', {310, 2200, 2900}, 0.8, 0},     {'o', {500, 860, 2450}, 0.95, 0},
    {'u', {330, 760, 2300}, 0.8, 0},      {'M', {230, 900, 2200}, 0.6, 0},
    {'m', {230, 900, 2200}, 0.35, 0.06},  {'n', {230, 1500, 2500}, 0.35, 0.05},
    {'l', {310, 1250, 2700}, 0.45, 0.05}, {'w', {290, 620, 2200}, 0.4, 0.07},
    {'y', {270, 2200, 3000}, 0.45, 0.06}, {'b', {220, 800, 2200}, 0.04, 0.04},
    {'d', {220, 1700, 2600}, 0.04, 0.04}, {'h', {520, 1500, 2500}, 0.03, 0.055},
};

// About 1.5 milliseconds. Pitch, resonances and loudness are worked out once for each frame.
constexpr size_t kFrameSamples = 64;
constexpr int kHarmonics = 40;
// Below 150 hertz the count of 40 ends the row of harmonics, above it this limit does.
constexpr double kTopHertz = 6000;
constexpr double kMouthSeconds = 0.022; // half the time that it takes from one letter to the next
constexpr double kReleaseSeconds = 0.09;
constexpr double kAspiration = 0.3;

using Harmonics = std::array<double, kHarmonics>;

// The resonances are wide, so that the few harmonics of a high voice neither miss nor ring in them.
double mouthGain(const Formants& formants, double hertz) {
    // The resonances above the third lift the treble.
    double gain = 1 + std::pow(1.8 * hertz / formants.back(), 2);
    for (const double formant : formants) {
        // At the resonance itself the ratio is 1 and the gain is one over the width: at 500 hertz
        // the width is 0.27, which lifts by about 3.7.
        const double ratio = hertz / formant, width = 0.09 + 90 / formant;
        gain /= std::hypot(1 - ratio * ratio, ratio * width);
    }
    return gain;
}

Harmonics harmonicsOf(double hertz, const Formants& formants, double softness, double level) {
    Harmonics amplitudes{};
    double energy = 0;
    for (int k = 1; k <= kHarmonics && k * hertz < kTopHertz; ++k) {
        // The last factor fades the harmonics out towards kTopHertz, so that one which crosses the
        // limit as the pitch rises is already silent.
        const double amplitude = mouthGain(formants, k * hertz) * std::pow(k, -softness) *
                                 (1 - std::pow(k * hertz / kTopHertz, 4));
        amplitudes[k - 1] = amplitude;
        energy += amplitude * amplitude;
    }
    // Makes the squares add up to the square of the level, so the loudness stays the same whatever
    // the vowel and the pitch.
    for (double& amplitude : amplitudes) amplitude *= level / std::sqrt(energy);
    return amplitudes;
}

// The sum of sin(k x phase), each between its two amplitudes.
double sumHarmonics(double phase, const Harmonics& from, const Harmonics& to, double blend) {
    // Uses sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x), so one sine and one cosine serve for all
    // the harmonics.
    const double twiceCosine = 2 * std::cos(phase);
    double sum = 0, sine = std::sin(phase), lastSine = 0;
    // The silent harmonics are at the end of the row, so the first that is silent in both rows
    // ends the sum.
    for (int k = 0; k < kHarmonics && from[k] + to[k] > 0; ++k) {
        sum += sine * (from[k] + (to[k] - from[k]) * blend);
        lastSine = std::exchange(sine, twiceCosine * sine - lastSine);
    }
    return sum;
}

} // namespace

bool Utterance::say(const std::string& syllable, double start, double seconds, double strength) {
    std::vector<Letter> letters;
    double brief = 0, held = 0;
    for (const char name : syllable) {
        const auto letter = std::ranges::find(kLetters, name, &Letter::name);
        // Nothing has been added to a curve yet, so a refused syllable leaves the utterance as it
        // was.
        if (letter == std::end(kLetters)) return false;
        letters.push_back(*letter);
        brief += letter->seconds;
        held += letter->seconds == 0;
    }
    // Brief letters keep their own length but take at most half the time: "la" in 0.5 seconds is
    // 0.05 of l and 0.45 of a, in 0.08 seconds it is 0.04 of each. With no letter to hold, the
    // brief ones stretch: "mm" in 0.4 seconds is twice 0.2.
    const double briefSeconds = held ? std::min(brief, seconds / 2) : seconds;
    // Puts silence at the start. A curve is level before its first point, so the voice would
    // otherwise set in at the strength of its first letter.
    if (seconds_ == 0) pause(start, 0);
    double time = start;
    for (const Letter& letter : letters) {
        const bool isHeld = letter.seconds == 0;
        const double length =
            isHeld ? (seconds - briefSeconds) / held : briefSeconds * letter.seconds / brief;
        // Points lie this far inside the letter, and the curves ease across the border between two
        // letters. Dividing by 2.5 keeps the first point ahead of the second, at 0.4 and 0.6 of a
        // short letter.
        const double margin = std::min(kMouthSeconds, length / 2.5);
        for (const double at : {time + margin, time + length - margin}) {
            // Every syllable dies away a little, as sung ones do.
            const double level = strength * (1 - 0.35 * (at - start) / seconds);
            voicing_.add(at, letter.voicing * level);
            breath_.add(at, letter.name == 'h' ? level : 0);
        }
        // One vowel slides into the next.
        const double slide = isHeld && held > 1 ? length / 2.5 : margin;
        // Where several letters are held, each keeps its resonances for just the middle fifth of
        // its time.
        for (size_t i = 0; i < formants_.size(); ++i) {
            for (const double at : {time + slide, time + length - slide})
                formants_[i].add(at, letter.formants[i]);
        }
        time += length;
    }
    seconds_ = time;
    return true;
}

void Utterance::pause(double start, double seconds) {
    // The first zero ends the release, after 0.09 seconds or half the pause if that is shorter;
    // the second keeps the silence up to the end, from where the next syllable rises. Resonances
    // get no points, so the mouth moves on during the pause.
    for (const double at : {start + std::min(kReleaseSeconds, seconds / 2), start + seconds}) {
        voicing_.add(at, 0);
        breath_.add(at, 0);
    }
    seconds_ = start + seconds;
}

Samples Utterance::render(const Settings& speaker, Chance& chance) const {
    const double mouth = speaker.positive("mouth"), softness = speaker.number("softness");
    const double airiness = speaker.number("breath"), roughness = speaker.number("rough", 0);
    const std::vector<double> vibrato = speaker.numbers("vibrato", {0});
    // Cut to whole frames, which drops at most 63 samples.
    Samples samples(samplesIn(seconds_) / kFrameSamples * kFrameSamples);
    Filter air(1000, 2.5), hiss(4500, 0.7), unsteadiness(9, 0.7), rasp(70, 0.7);
    Harmonics last{};
    double phase = 0;
    for (size_t frame = 0; frame < samples.size(); frame += kFrameSamples) {
        const double time = secondsOf(frame), voicing = voicing_.at(time);
        const Formants formants{formants_[0].at(time) * mouth, formants_[1].at(time) * mouth,
                                formants_[2].at(time) * mouth};
        // The first number of the vibrato is its rate in hertz and the last its depth in
        // semitones; the default of a single 0 leaves the pitch alone.
        const double hertz =
            hertz_.at(time) * fromSemitones(vibrato.back() * std::sin(kTurn * vibrato.front() * time));
        const Harmonics next = harmonicsOf(hertz, formants, softness, voicing);
        const double breath = kAspiration * breath_.at(time) + airiness * voicing;
        air.tune(formants[1]);
        for (size_t i = 0; i < kFrameSamples; ++i) {
            // Each sample draws three random numbers, this one even without roughness, so changing
            // the roughness leaves the draws of the other noises in place.
            const double shake = roughness * rasp.run(chance.noise()).low;
            // The phase is summed up instead of derived from the time, so a change of pitch bends
            // the wave without a jump.
            phase += kTurn * hertz / kSampleRate * (1 + 0.3 * unsteadiness.run(chance.noise()).low + shake);
            const double tone = sumHarmonics(phase, last, next, static_cast<double>(i) / kFrameSamples);
            samples[frame + i] = tone * (1 + 8 * shake) + breath * hiss.run(air.run(chance.noise()).band).low;
        }
        // The next frame starts from the amplitudes that this one reached. The first starts from
        // silence.
        last = next;
    }
    return samples;
}

} // namespace kovra::baker::sound
