/*
 * Parses the text of one track into keys and works out the values between them. The text first
 * loses its closing repeat count, then becomes either a sampled sine wave or a list of entries,
 * and the result is appended to an empty track once per repeat. The same append joins the tracks
 * of different animations. Keys may still lack a value after that, so startFrom has to run before
 * at. Text that cannot be read raises a SourceError with the given place.
 */
#include "baker/animation/Keys.h"

#include "baker/core/Text.h"
#include "baker/drawing/Geometry.h"

#include <fmt/format.h>

#include <numbers>

namespace kovra::baker {

namespace {

using std::numbers::pi;
using Words = std::vector<std::string>;

enum class Kind { Number, Pair, Scale, Colour, Word };

const std::map<std::string, Kind> kProperties = {
    {"move", Kind::Pair},      {"position", Kind::Pair}, {"rotate", Kind::Number}, {"scale", Kind::Scale},
    {"opacity", Kind::Number}, {"colour", Kind::Colour}, {"show", Kind::Word},     {"order", Kind::Word},
    {"visible", Kind::Word},   {"picture", Kind::Word},  {"z", Kind::Word},        {"play", Kind::Word}};

const std::map<std::string, Ease> kEases = {
    {"step", Ease::Step}, {"linear", Ease::Linear}, {"ease", Ease::InOut},    {"in", Ease::In},
    {"out", Ease::Out},   {"back", Ease::Back},     {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic}};

// The samples are joined by straight lines, so this sets how round a wave looks; 2.5 cycles give
// 40 steps and 41 keys.
constexpr int kKeysPerWave = 16;

double bounced(double share) {
    // A fall, then hops that each reach a quarter of the last one's height.
    double t = share * 2.75, width = 1, height = 1;
    // The fall takes 1 of the 2.75 units and the hops take 1, 0.5 and 0.25. At t = 1.5, the middle
    // of the first hop, the result is 1 - 0.25 = 0.75.
    if (t < 1) return t * t;
    // The lower bound on the width makes the third hop the last, even if rounding leaves t a
    // little beyond its end.
    for (t -= 1, height /= 4; t > width && width > 0.25; height /= 4, width /= 2) t -= width;
    return 1 - height * (1 - std::pow(2 * t / width - 1, 2));
}

std::string joined(const Words& words) {
    return fmt::format("{}", fmt::join(words, " "));
}

double parseOne(const std::string& text, const Place& place) {
    const auto numbers = parseNumbers(text);
    if (!numbers || numbers->size() != 1) throw SourceError(place, fmt::format("\"{}\" is no number", text));
    return numbers->front();
}

Value parseValue(Kind kind, const Words& words, const Place& place) {
    const std::string text = joined(words);
    // A pair that starts with @ is kept as a word and is not read as numbers here.
    if (!text.empty() && (kind == Kind::Word || (kind == Kind::Pair && text[0] == '@'))) return {{}, text};
    if (kind == Kind::Colour) {
        if (const auto colour = parseColour(text)) return {*colour};
        throw SourceError(place, fmt::format("\"{}\" should be #rrggbb", text));
    }
    const auto n = parseNumbers(text).value_or(std::vector<double>{});
    // A pair needs both numbers except for a lone 0, which means 0 0. A scale may be given once,
    // and 2 then becomes 2 2 because the front and the back are the same number.
    const bool oneWillDo = kind != Kind::Pair || (n.size() == 1 && n[0] == 0);
    if (!(n.size() == 1 && oneWillDo) && !(n.size() == 2 && kind != Kind::Number))
        throw SourceError(place, fmt::format("\"{}\" should be {}, then perhaps an ease", text,
                                             kind == Kind::Pair ? "two numbers" : "a number"));
    return {{n.front(), kind == Kind::Number ? 0 : n.back(), 0, 0}};
}

// Removes "name number" from the words.
double takeOption(Words& words, const std::string& name, double fallback, const Place& place) {
    const auto found = std::ranges::find(words, name);
    // A name with nothing after it stays among the words and so becomes part of the value's text.
    if (found == words.end() || found + 1 == words.end()) return fallback;
    const double value = parseOne(found[1], place);
    words.erase(found, found + 2);
    return value;
}

std::vector<Key> waveKeys(const std::string& property, Words words, double length, const Place& place) {
    const Kind kind = kProperties.at(property);
    words.erase(words.begin());
    const double cycles = takeOption(words, "cycles", 1, place), lag = takeOption(words, "lag", 0, place);
    const glm::dvec4 swing = parseValue(kind, words, place).numbers;
    // Scale swings around 1 and opacity hangs below 1: a swing of 0.2 runs from 0.6 to 1. The
    // others swing around 0.
    const glm::dvec4 middle = kind == Kind::Scale     ? glm::dvec4(1, 1, 0, 0)
                              : property == "opacity" ? glm::dvec4(1 - swing.x, 0, 0, 0)
                                                      : glm::dvec4(0);
    const int count = std::max(1, int(std::ceil(cycles * kKeysPerWave)));
    std::vector<Key> keys;
    for (int i = 0; i <= count; ++i) {
        const double share = double(i) / count;
        // The lag counts in waves, so 0.25 starts a positive swing at its lowest point.
        keys.push_back({share * length, Value{middle + swing * std::sin(2 * pi * (share * cycles - lag))},
                        Ease::Linear});
    }
    return keys;
}

// Removes a closing "x3" from the text.
int takeRepeats(std::string& text) {
    const size_t start = text.rfind(" x");
    const auto count = start == text.npos ? std::nullopt : parseNumbers(text.substr(start + 2));
    // An ending that is no single number is left in the text as part of the track. Counts below 1
    // become 1.
    if (!count || count->size() != 1) return 1;
    text.erase(start);
    return std::max(1, int(count->front()));
}

std::vector<Key> listedKeys(Kind kind, const std::string& text, double length, const Place& place) {
    const Words entries = split(text, ",\n");
    const bool timed = text.find(':') != text.npos;
    std::vector<Key> keys;
    for (const std::string& entry : entries) {
        const size_t colon = entry.find(':');
        if (timed && colon == entry.npos) throw SourceError(place, fmt::format("\"{}\" has no time", entry));
        // Three entries over a length of 2 land on 0, 1 and 2. A single entry lands on 0, and the
        // divisor is kept at 1 for it.
        Key key{timed ? parseOne(entry.substr(0, colon), place)
                      : length * double(keys.size()) / double(std::max<size_t>(entries.size() - 1, 1))};
        // Without a colon the position is npos, and adding 1 wraps it to 0, so the whole entry is
        // taken.
        Words words = split(entry.substr(colon + 1));
        if (kind == Kind::Word) {
            // Names cannot be blended, so no ease is looked for and a word such as in or out stays
            // part of the value.
            key.ease = Ease::Step;
        } else if (words.size() > 1 && kEases.contains(words.back())) {
            key.ease = kEases.at(words.back());
            words.pop_back();
        }
        key.value = parseValue(kind, words, place);
        // Equal times are allowed and make a jump; a first time below 0 is refused.
        if (key.time < (keys.empty() ? 0 : keys.back().time)) throw SourceError(place, "the times must rise");
        keys.push_back(key);
    }
    if (keys.empty()) throw SourceError(place, "this track has no keys");
    return keys;
}

} // namespace

double eased(Ease ease, double t) {
    switch (ease) {
    case Ease::Step: return t < 1 ? 0 : 1;
    case Ease::Linear: return t;
    case Ease::InOut: return (1 - std::cos(pi * t)) / 2;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    // Starts at 1 - 2.7 + 1.7 = 0, goes beyond 1 on the way, about 1.1 at t = 0.6, and returns to
    // 1.
    case Ease::Back: return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2);
    case Ease::Bounce: return bounced(t);
    // The formula alone would stop just short of or beyond 1, so the end is set by hand.
    case Ease::Elastic: return t < 1 ? 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3) : 1;
    }
    return t;
}

void Track::startFrom(Value value) {
    // The value is carried along: starting from 5, keys with none, 3 and none become 5, 3 and 3.
    for (Key& key : keys) key.value = value = key.value.value_or(value);
}

Value Track::at(double time) const {
    // A key counts from its exact time on, so of two keys at one time the later wins. The next key
    // is therefore strictly later than the last one, and the division below cannot be by 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return *next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return *last.value;
    const double share = eased(next->ease, (time - last.time) / (next->time - last.time));
    return {glm::mix(last.value->numbers, next->value->numbers, share), last.value->word};
}

Track parseTrack(const std::string& property, const std::string& fullText, double length,
                 const Place& place) {
    if (!kProperties.contains(property)) throw SourceError(place, "there is no track called " + property);
    const Kind kind = kProperties.at(property);
    std::string text = trimmed(fullText);
    const int repeats = takeRepeats(text);
    Track once{kind != Kind::Word && text.starts_with("wave ")
                   ? waveKeys(property, split(text), length / repeats, place)
                   : listedKeys(kind, text, length / repeats, place),
               place};
    // This key has no value, so whatever held before goes on until the first stated time.
    if (once.keys[0].time > 0) once.keys.insert(once.keys.begin(), Key{});
    // When the track follows other keys, the value before it holds and then jumps here instead of
    // drifting towards it.
    once.keys[0].ease = Ease::Step;

    Track track{{}, place};
    // Each round starts at the last key of the one before: 0:0, 1:10 x2 gives keys at 0, 1, 1 and
    // 2, with a jump back to 0 at 1.
    for (int i = 0; i < repeats; ++i) append(track, once, i * once.keys.back().time);
    return track;
}

std::vector<Event> parseEvents(const std::string& text, const Place& place) {
    std::vector<Event> events;
    for (const std::string& entry : split(text, ",\n")) {
        const size_t colon = entry.find(':');
        const Words words = split(entry.substr(colon + 1));
        if (colon == entry.npos || words.empty()) throw SourceError(place, "an event is \"time: name\"");
        // An event with a name alone has that name as its text too, while 0.5: say big bang has
        // the name say and the text big bang.
        events.push_back({parseOne(entry.substr(0, colon), place), words[0],
                          words.size() > 1 ? joined({words.begin() + 1, words.end()}) : words[0]});
    }
    return events;
}

void append(Track& track, const Track& other, double start, double stretch) {
    if (track.keys.empty()) {
        track.place = other.place;
        track.shared = other.shared;
        // Keeps the first key at time 0 when the track begins later.
        if (start > 0) track.keys.push_back({0, std::nullopt, Ease::Step});
    }
    for (Key key : other.keys) {
        // Rounding in the stretch could put a key just before the previous one, and the search in
        // at needs times that do not fall.
        key.time = std::max(start + key.time * stretch, track.keys.empty() ? 0 : track.keys.back().time);
        track.keys.push_back(key);
    }
}

} // namespace kovra::baker
