// Animations as the TOML beside a drawing gives them, for layouts and skeletons alike: aliases, sequences and
// borrowed tracks are already worked in. Values are in the drawing's terms (y down, clockwise).
#pragma once

#include "baker/core/Job.h"

#include <glm/glm.hpp>

namespace kovra::baker {

enum class Ease { Step, Linear, InOut, In, Out, Back, Bounce, Elastic };

// How far along a value is at a share of the time.
double eased(Ease ease, double share);

struct Value {
    glm::dvec4 numbers{};
    // For values that are names.
    std::string word;

    bool operator==(const Value&) const = default;
};

struct Key {
    double time = 0;
    // None keeps the value from before.
    std::optional<Value> value;
    // How this key is reached.
    Ease ease = Ease::InOut;
};

struct Track {
    // The first stands at time 0.
    std::vector<Key> keys;
    Place place;
    // From an included file, so its target need not exist.
    bool shared = false;

    // Gives every key a value, beginning with this one.
    void startFrom(Value value);
    // Needs every key's value.
    Value at(double time) const;
};

struct Event {
    double time = 0;
    std::string name, text;
};

// Target and property.
using TrackName = std::pair<std::string, std::string>;

struct Animation {
    std::string name;
    Place place;
    double length = 0;
    std::map<TrackName, Track> tracks;
    std::vector<Event> events;
    bool partial = false;
    std::vector<std::string> only;
};

struct Animations {
    // In file order, without the building blocks.
    std::vector<Animation> list;
    std::vector<std::string> free;
    // Of every file that was read.
    std::string text;
};

// A file that does not exist holds no animations.
Animations readAnimations(const Sources& sources, const std::string& file);

} // namespace kovra::baker
