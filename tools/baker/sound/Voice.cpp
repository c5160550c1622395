/*
 * Writes a line or a call as an utterance and has it rendered with the speaker's settings. A line
 * first gets its syllables, either the mood's own or babble, each with a note of the scale;
 * singLine() then walks through them in order of time, adding letters, pitch and pauses. One
 * chance serves the choice of syllables, their strength and the noise of the voice in turn, so an
 * extra draw early on changes all that follows.
 */
#include "baker/sound/Voice.h"

#include "baker/sound/Throat.h"

#include <cmath>

namespace kovra::baker::sound {
namespace {

constexpr double kEndSeconds = 0.1, kBreathSeconds = 0.14, kGlideSeconds = 0.045;
constexpr double kScoopSemitones = -0.8;
constexpr int kLongestBreath = 7; // syllables

// The degree counts notes of the five-note scale from the speaker's own pitch, and may be
// negative.
struct Syllable {
    std::string letters;
    int degree;
    double seconds;
    bool breatheAfter = false;
};

// Five-note scales never clash with the jingles that play at the same time.
double semitonesOf(int degree, bool minor) {
    constexpr int kMajor[] = {0, 2, 4, 7, 9}, kMinor[] = {0, 3, 5, 7, 10}, kSize = 5;
    // Rounds down, not towards zero, so that the index stays within the scale below the key:
    // degree -1 is the fifth note of the octave beneath, 9 - 12 = -3 semitones in major.
    const int octave = std::floor(static_cast<double>(degree) / kSize);
    return 12 * octave + (minor ? kMinor : kMajor)[degree - octave * kSize];
}

// The mood's own syllables, one for each point of its contour.
std::vector<Syllable> exclaim(const Settings& mood) {
    const std::vector<std::string> words = mood.words("sing");
    const Curve contour = mood.curve("contour");
    std::vector<Syllable> syllables;
    for (const std::string& word : words) {
        // The number of syllables so far is the place of this one, so three words read the contour
        // at 0, 0.5 and 1.
        const int degree = std::lround(contour.at(syllables.size() / std::max(words.size() - 1.0, 1.0)));
        syllables.push_back({word, degree, mood.positive("pace")});
    }
    return syllables;
}

// Syllables picked at random in a lilting rhythm, which wander about the contour and end on it.
std::vector<Syllable> babble(const Settings& mood, double seconds, Chance& chance) {
    const std::vector<std::string> words = mood.words("babble");
    const Curve contour = mood.curve("contour");
    const double pace = mood.positive("pace");
    // The last syllable is held for its own time, so only the rest is divided by the pace: 3
    // seconds with a hold of 0.5 and a pace of 0.25 give 1 + 9.6, cut to 10. At least two, or the
    // division by count - 1 would fail.
    const int count = std::max(2.0, 1 + (seconds - mood.positive("hold") - kEndSeconds) / pace);
    // A line of more than seven syllables breathes near its middle: of ten, after the one at place
    // 4 or 5, counted from 0.
    const int comma = count > kLongestBreath ? count / 2 - chance.below(2) : -1;
    std::vector<Syllable> syllables;
    size_t word = chance.below(words.size());
    for (int i = 0; i < count; ++i) {
        // Steps on by at least one and by less than a full round, so no word comes twice in a row:
        // of three words, 0 is followed by 1 or 2.
        if (words.size() > 1) word = (word + 1 + chance.below(words.size() - 1)) % words.size();
        // The last two syllables stay on the contour, so the melody arrives where the mood wants
        // it.
        const double wander = i < count - 2 ? chance.between(-1.1, 1.1) : 0;
        const int degree = std::lround(contour.at(i / (count - 1.0)) + wander);
        syllables.push_back({words[word], degree,
                             pace * (i == comma ? 1.5
                                     : i % 2    ? 0.8
                                                : 1.15),
                             i == comma});
    }
    // Gives up one syllable for the breath. The mark for the breath sits in its syllable, so it
    // isn't displaced.
    if (comma >= 0) syllables.erase(syllables.begin(), syllables.begin() + 1);
    return syllables;
}

} // namespace

Samples singLine(const Settings& line, int take, Chance& chance) {
    const Settings speaker = line.preset("speaker", "speakers"), mood = line.preset("mood", "moods");
    const char* wordsKey = mood.has("sing") ? "sing" : "babble";
    std::vector<Syllable> syllables =
        mood.has("sing") ? exclaim(mood)
                         : babble(mood, line.positive("seconds", mood.positive("seconds")), chance);
    // Replaces the length that the pace gave to the last syllable.
    syllables.back().seconds = mood.positive("hold");
    // Later takes of a set phrase differ by starting a note higher, then a note lower.
    const int shift = mood.has("sing") ? (take + 1) % 3 - 1 : 0;
    const std::vector<double> bend = mood.numbers("bend", {0});

    Utterance utterance;
    double time = 0;
    for (const Syllable& syllable : syllables) {
        const double hertz = speaker.positive("hertz") *
                             fromSemitones(semitonesOf(syllable.degree + shift, mood.flag("minor")));
        if (!utterance.say(syllable.letters, time, syllable.seconds, chance.between(0.85, 1))) {
            throw mood.error(wordsKey, fmt::format("cannot sing \"{}\"", syllable.letters));
        }
        // The pitch comes in 0.8 semitones low and reaches the note after two glides, 0.09
        // seconds. The limit of a third keeps that point within a short syllable and ahead of the
        // ones below.
        const double glide = std::min(kGlideSeconds, syllable.seconds / 3);
        utterance.pitch(time + glide / 2, hertz * fromSemitones(kScoopSemitones));
        utterance.pitch(time + 2 * glide, hertz);
        // Compares addresses, which tells the last syllable from an equal one earlier; it works
        // because the loop goes by reference. The others end on their note.
        const std::vector<double> ending = &syllable == &syllables.back() ? bend : std::vector<double>{0};
        // Spreads the points from the end of the glide to shortly before the next syllable: two
        // values of a bend fall halfway and at the end.
        for (size_t i = 0; i < ending.size(); ++i) {
            utterance.pitch(time +
                                std::lerp(2 * glide, syllable.seconds - glide / 2, (i + 1.0) / ending.size()),
                            hertz * fromSemitones(ending[i]));
        }
        time += syllable.seconds;
        if (syllable.breatheAfter) {
            utterance.pause(time, kBreathSeconds);
            time += kBreathSeconds;
        }
    }
    // Gives the last syllable time to fade; without it the sound would break off.
    utterance.pause(time, kEndSeconds);
    return utterance.render(speaker, chance);
}

Samples call(const Settings& layer, double pitchFactor, Chance& chance) {
    const double seconds = layer.positive("length");
    const std::vector<double> hertz = layer.numbers("hertz");
    Utterance utterance;
    if (!utterance.say(layer.text("call"), 0, seconds)) throw layer.error("call", "a letter has no sound");
    utterance.pause(seconds, kEndSeconds);
    // The pitch runs over the syllable alone and stays level while it fades. A single value is put
    // at the start.
    for (size_t i = 0; i < hertz.size(); ++i)
        utterance.pitch(seconds * i / std::max(hertz.size() - 1.0, 1.0), hertz[i] * pitchFactor);
    return utterance.render(layer.preset("speaker", "speakers"), chance);
}

} // namespace kovra::baker::sound
