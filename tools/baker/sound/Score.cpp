/*
 * Reads written music and has it played. Text is split into words and bars, each word becomes
 * notes with a start and a length in seconds, and the notes go as parts to perform. A phrase is
 * folded to mono; a tune also gets chords, swing and small random variations, and its ringing end
 * is wrapped onto its beginning. A word that cannot be read is thrown as BadWord deep in the
 * parsing and becomes an error with a place in `reading`, so parsing has to run inside it.
 */
#include "baker/sound/Score.h"

#include "baker/sound/Master.h"
#include "baker/sound/Orchestra.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace kovra::baker::sound {
namespace {

constexpr int kOctave = 12, kFifth = 7;

// Thrown with the word that cannot be read; the caller knows its place.
struct BadWord {
    std::string word;
};

// Takes "c", "F#" or "bb" off the front and gives its semitones above C.
int takePitchClass(std::string_view& word) {
    // A letter's position in the string is its number of semitones: c is 0, e is 4, f is 5 and b
    // is 11.
    const size_t semitones =
        word.empty() ? word.npos : std::string_view("c d ef g a b").find(std::tolower(word[0]));
    if (semitones == word.npos) throw BadWord{std::string(word)};
    // At most one of the two is true, which gives 1, -1 or 0. Since the first letter is skipped,
    // "bb" is b lowered by one: 11 - 1 = 10.
    const int accidental = word.substr(1).starts_with('#') - word.substr(1).starts_with('b');
    word.remove_prefix(1 + std::abs(accidental));
    return semitones + accidental;
}

// Gives the MIDI key, with one digit for the octave: "c4" is (4 + 1) * 12 + 0 = 60, and "bb3" is
// 48 + 10 = 58.
int keyOf(std::string_view note) {
    std::string_view octave = note;
    const int pitchClass = takePitchClass(octave);
    if (octave.size() != 1 || !std::isdigit(octave[0])) throw BadWord{std::string(note)};
    return (octave[0] - '0' + 1) * kOctave + pitchClass;
}

class Chord {
public:
    explicit Chord(std::string_view name) {
        static const std::map<std::string_view, std::vector<int>> kQualities = {
            {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
            {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}}};
        std::string_view quality = name;
        // Takes the root off the front, and what remains is the quality: "Bbm7" leaves root 10 and
        // "m7". A bare root is a major chord.
        root_ = takePitchClass(quality);
        if (!kQualities.contains(quality)) throw BadWord{std::string(name)};
        intervals_ = kQualities.at(quality);
    }

    // "r" is the first root from `low` up, "f" the fifth above it and "o" its octave. A digit counts the
    // chord's notes from `low` up, which keeps one chord close to the next.
    int keyAt(std::string_view place, int low) const {
        // Steps down from the top of the octave above `low` to the nearest root, so the result
        // lies from low to low + 11. With low 48, a G chord starts from 59, which is 4 above a G,
        // and gives 55.
        const int root = low + kOctave - 1 - intervalOf(low + kOctave - 1);
        if (place == "r") return root;
        if (place == "f") return root + kFifth;
        if (place == "o") return root + kOctave;
        if (place.size() != 1 || place[0] < '1' || place[0] > '9') throw BadWord{std::string(place)};
        int key = low - 1;
        // Walks up key by key and counts down at each chord note. For C major with low 50, "1" is
        // 52, "2" is 55 and "3" is 60.
        for (int left = place[0] - '0'; left > 0;) left -= std::ranges::count(intervals_, intervalOf(++key));
        return key;
    }

private:
    // Semitones from the nearest root at or below the key. Adding an octave keeps the remainder
    // from going negative when the root is larger than the key.
    int intervalOf(int key) const { return (key - root_ + kOctave) % kOctave; }

    int root_;
    std::vector<int> intervals_;
};

using Words = std::vector<std::string>;
using KeyReader = std::function<int(std::string_view note, double time)>;

std::vector<Note> readNotes(const Words& words, double start, double step, const KeyReader& readKey) {
    std::vector<Note> notes;
    // Index of the first note of the latest step that was not a hold. A "-" lengthens everything
    // from here on, so "c5+e5 -" holds both notes for two steps.
    size_t held = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        // Multiplied rather than summed up, so rounding errors do not grow along the tune.
        const double time = start + i * step;
        if (words[i] == "-") {
            for (Note& note : notes | std::views::drop(held)) note.seconds += step;
            continue;
        }
        // Set before the rest is skipped, so that a "-" after a "." finds no note and prolongs the
        // silence.
        held = notes.size();
        if (words[i] == ".") continue;
        for (const auto note : std::views::split(words[i], '+')) {
            notes.push_back({time, step, readKey({note.begin(), note.end()}, time)});
        }
    }
    return notes;
}

// Runs `read`, and turns a bad word into an error at the key.
template <class Read>
auto reading(const Settings& settings, std::string_view key, Read read) {
    try {
        return read();
    } catch (const BadWord& bad) {
        throw settings.error(key, fmt::format("cannot read \"{}\"", bad.word));
    }
}

Part partFor(const Settings& settings, std::vector<Note> notes) {
    // perform takes a part's length from its last event, so it needs at least one note.
    if (notes.empty()) throw settings.error("play", "there is no note to play");
    const Settings instrument = settings.preset("play", "instruments");
    return {.bank = static_cast<int>(instrument.number("bank", 0)),
            .program = static_cast<int>(instrument.number("program")),
            .release = instrument.positive("release", 1),
            .notes = std::move(notes)};
}

// The bars of a text, which are divided by "|".
std::vector<Words> barsOf(const Settings& settings, std::string_view key) {
    std::vector<Words> bars(1);
    for (const std::string& word : settings.words(key)) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    // A closing "|" is allowed and leaves an empty bar to drop. A leading or doubled one is an
    // error.
    if (bars.back().empty()) bars.pop_back();
    if (bars.empty() || std::ranges::any_of(bars, &Words::empty)) throw settings.error(key, "a bar is empty");
    return bars;
}

// Holds the timing and the chords that all parts of a tune share. Each bar has its own list of
// chords, which divide the bar evenly.
class Tune {
public:
    explicit Tune(const Settings& tune)
        : beatSeconds_(60 / tune.positive("tempo")), barSeconds_(beatSeconds_ * tune.positive("beats")),
          swing_(tune.number("swing", 0)) {
        for (const Words& bar : barsOf(tune, "chords")) {
            chords_.push_back(
                reading(tune, "chords", [&] { return std::vector<Chord>(bar.begin(), bar.end()); }));
        }
    }

    double seconds() const { return chords_.size() * barSeconds_; }

    // Only one of the two keys is read. If a part's own table has both, "notes" stays unread and
    // rejectUnread refuses it, which is why that call comes last.
    Part part(const Settings& settings, Chance& chance) const {
        const char* key = settings.has("pattern") ? "pattern" : "notes";
        Part part = partFor(settings, reading(settings, key, [&] { return notesOf(settings, key); }));
        for (Note& note : part.notes) humanise(note, chance);
        part.decibels = settings.number("gain", 0);
        part.pan = settings.number("pan", 0);
        settings.rejectUnread();
        return part;
    }

private:
    // The written bars repeat until the part's range of bars is full.
    std::vector<Note> notesOf(const Settings& part, std::string_view key) const {
        const std::vector<Words> written = barsOf(part, key);
        // The step length is taken from the first bar, so every bar must have as many steps.
        if (std::ranges::any_of(written, [&](const Words& bar) { return bar.size() != written[0].size(); })) {
            throw part.error(key, "the bars differ in their number of steps");
        }
        const std::vector<double> range = part.numbers("bars", {1, static_cast<double>(chords_.size())});
        // Bars count from 1 and include the last: 5 to 8 gives first 4 and count 4, which two
        // written bars fill twice and three cannot fill. A single number means that one bar.
        const int first = range.front() - 1, count = range.back() - first;
        if (first < 0 || count < 1 || first + count > std::ssize(chords_) || count % written.size() != 0) {
            throw part.error(key, fmt::format("{} written bars do not fill bars {} to {} of {}",
                                              written.size(), range.front(), range.back(), chords_.size()));
        }
        Words words;
        for (int bar = 0; bar < count; ++bar)
            std::ranges::copy(written[bar % written.size()], std::back_inserter(words));
        const int low = key == "pattern" ? keyOf(part.text("low")) : 0;
        // Times count from the start of the tune, not of the part, so that chordAt finds the right
        // bar. Eight steps in a bar of 2 seconds last 0.25 each.
        return readNotes(words, first * barSeconds_, barSeconds_ / written[0].size(),
                         [&](std::string_view note, double time) {
                             return key == "pattern" ? chordAt(time).keyAt(note, low) : keyOf(note);
                         });
    }

    const Chord& chordAt(double time) const {
        // The slack lifts a time that rounding left just below a bar line or chord change over it.
        // With bars of 2 seconds, 5 seconds is position 2.5: the third bar and, if it has two
        // chords, the second.
        const double position = time / barSeconds_ + kSlack;
        const std::vector<Chord>& bar = chords_[static_cast<size_t>(position)];
        return bar[static_cast<size_t>(std::fmod(position, 1) * bar.size())];
    }

    // Leans on the first beat of the bar, swings the off-beats and never plays two notes quite alike.
    void humanise(Note& note, Chance& chance) const {
        const auto swung = [&](double time) {
            // The shift grows with the distance to the nearest beat, so beats stay put and the
            // half-beat moves most. With swing 0.4 and beats of 0.5 seconds, it comes 0.4 * 0.5 *
            // 0.5 = 0.1 seconds late.
            return time + swing_ * beatSeconds_ * std::abs(std::remainder(time / beatSeconds_, 1));
        };
        const auto isOn = [&](double pulse) {
            return std::abs(std::remainder(note.start / pulse, 1)) < kSlack;
        };
        note.strength = (isOn(barSeconds_)    ? 0.95
                         : isOn(beatSeconds_) ? 0.88
                                              : 0.8) +
                        chance.between(-0.04, 0.04);
        // Computed before the start is moved, since it needs the written start. Ends swing like
        // starts, so a note reaches to just before the next one, and the gap lets a repeated key
        // sound anew.
        const double end = swung(note.start + note.seconds) - kBreathSeconds;
        note.start = swung(note.start) + chance.between(0, kLatenessSeconds);
        note.seconds = end - note.start;
    }

    static constexpr double kSlack = 1e-6, kBreathSeconds = 0.01, kLatenessSeconds = 0.008;

    // barSeconds_ is computed from beatSeconds_, so it must be declared after it. At tempo 120
    // with 4 beats they are 0.5 and 2.
    double beatSeconds_, barSeconds_, swing_;
    std::vector<std::vector<Chord>> chords_;
};

} // namespace

Samples playPhrase(const Settings& layer, int transpose) {
    std::vector<Note> notes = reading(layer, "notes", [&] {
        return readNotes(layer.words("notes"), 0, layer.positive("step"),
                         [&](std::string_view note, double) { return keyOf(note) + transpose; });
    });
    // Lengthens the notes without moving their starts, so they overlap.
    for (Note& note : notes) note.seconds += layer.number("ring", 0);
    Channels sound = perform({partFor(layer, std::move(notes))});
    // Folds the right side into the left, as an effect's layer is mono.
    addInto(sound[0], sound[1]);
    return sound[0];
}

Channels playTune(const Settings& settings, Chance& chance) {
    const Tune tune(settings);
    std::vector<Part> parts;
    // The parts draw from the same chance in turn, so their order affects the variations.
    for (const Settings& part : settings.list("parts")) parts.push_back(tune.part(part, chance));
    Channels sound = perform(parts);
    // perform renders past the last note; this brings the sound to exactly the tune's length.
    wrapAround(sound, tune.seconds());
    return sound;
}

} // namespace kovra::baker::sound
