// Turns animations into a skeleton's timelines. Nothing in the game resets a pose, so every full animation
// also keys, at rest, whatever its siblings move.
#include "baker/core/Text.h"
#include "baker/kinds/Skeleton.h"

namespace kovra::baker {

namespace {

// Also the shortest length that holdToEnd gives an animation.
constexpr double kSampleStep = 1.0 / 30;
// The shortest time between two keys.
constexpr double kInstant = 0.001;
// The runtime turns the shorter way round, so wider turns are cut up.
constexpr double kWidestTurn = 170;

// From the name of a track to that of its timeline in the JSON. A property found here belongs to a
// bone, and others to a slot.
const std::map<std::string, std::string> kBoneTimelines = {
    {"move", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}};
const std::set<std::string> kSlotProperties = {"opacity", "colour", "show", "order"};

// Bezier handles that follow the eases; bounce and elastic have none and are sampled.
const std::map<Ease, std::vector<Data>> kCurves = {{Ease::InOut, {0.36, 0.0, 0.64, 1.0}},
                                                   {Ease::In, {0.333, 0.0, 0.667, 0.333}},
                                                   {Ease::Out, {0.333, 0.667, 0.667, 1.0}},
                                                   {Ease::Back, {0.333, 1.567, 0.667, 1.0}}};

bool matchesAny(const std::vector<std::string>& patterns, const std::string& name) {
    return std::ranges::any_of(patterns, [&](const auto& pattern) { return matches(pattern, name); });
}

// A single key at time 0.
Track constant(const Value& value) {
    return {{{0, value, Ease::Step}}};
}

// Keys at distinct times, joined only by what the runtime can interpolate.
std::vector<Key> playableKeys(const Track& track, bool isRotation) {
    std::vector<Key> keys;
    for (Key key : track.keys) {
        if (!keys.empty()) {
            const Key last = keys.back();
            const double span = key.time - last.time;
            // A key that repeats the last one at the same moment adds nothing and is dropped.
            if (span < kInstant && key.value == last.value) continue;
            // Only rotations are measured, as the turn from the last key that was kept.
            const double turn = isRotation ? std::abs(key.value->numbers.x - last.value->numbers.x) : 0;
            const bool isSampled =
                key.ease == Ease::Bounce || key.ease == Ease::Elastic || turn > kWidestTurn;
            if (span < kInstant) {
                // Two values at one moment make a jump. With keys of 0 and 10 both at 0.5, the
                // second moves to 0.501 and is stepped, so the times still rise.
                key = {last.time + kInstant, key.value, Ease::Step};
            } else if (isSampled && key.ease != Ease::Step) {
                // At least one piece for each sample step, and at least three for each 170
                // degrees: a turn of 360 in 0.1 seconds asks for 3 by time and 6.35 by angle, so
                // it is cut into 7.
                const int count = int(std::ceil(std::max(span / kSampleStep, 3 * turn / kWidestTurn)));
                for (int i = 1; i < count; ++i) {
                    const double time = last.time + span * i / count;
                    // The track itself is asked for the value, so the samples follow the original
                    // ease, and straight lines between them are enough.
                    keys.push_back({time, track.at(time), Ease::Linear});
                }
                // The samples have already followed the ease, so the last piece up to this key is
                // straight as well.
                key.ease = Ease::Linear;
            }
        }
        keys.push_back(key);
    }
    return keys;
}

Data timeline(const std::vector<Key>& keys, const std::function<Data(const Value&)>& describe) {
    Data frames;
    for (size_t i = 0; i < keys.size(); ++i) {
        Data frame = Data::object({{"time", keys[i].time}});
        frame.merge(describe(*keys[i].value));
        // A key holds the ease that leads to it, but a frame holds the curve that leaves it, so
        // each frame takes the ease of the next key. With keys at 0 and 1 and Ease::In on the
        // second, the curve stands on the frame at 0. Words cannot be blended and get no curve,
        // and neither does the last frame.
        const Ease ease =
            i + 1 < keys.size() && keys[i].value->word.empty() ? keys[i + 1].ease : Ease::Linear;
        if (ease == Ease::Step) frame["curve"] = "stepped";
        if (kCurves.contains(ease)) frame["curve"] = Data::array(kCurves.at(ease));
        frames.add(frame);
    }
    return frames;
}

// Writes one animation. It works on its own copy, because tracks and keys are added before
// writing, and write is meant to be called once.
class AnimationWriter {
public:
    AnimationWriter(const Rig& rig, Animation animation) : rig_(rig), animation_(std::move(animation)) {}

    Data write() {
        auto& tracks = animation_.tracks;
        if (!animation_.only.empty()) {
            for (const Rig::Slot& slot : rig_.slots) {
                // Slots that match none of the patterns are held at opacity 0, even if they had an
                // opacity track. The others keep theirs, or get an empty key that becomes their
                // opacity at rest.
                if (!matchesAny(animation_.only, slot.name)) tracks[{slot.name, "opacity"}] = constant({});
                tracks.try_emplace({slot.name, "opacity"}, Track{{Key{}}});
            }
        }
        // The empty keys added above and in addAnimations have no value yet. This must come before
        // the steps below, which read the values without a check.
        for (auto& [name, track] : tracks) track.startFrom(restValue(name));
        // Before the tracks are written, since it may add a key to one of them.
        holdToEnd();
        for (const auto& [name, track] : tracks) writeTrack(name.first, name.second, track);
        writeDrawOrder();
        for (const Event& event : animation_.events)
            data_["events"].add(
                Data::object({{"time", event.time}, {"name", event.name}, {"string", event.text}}));
        return data_;
    }

private:
    // What a track's target has when nothing moves it. Moves and rotations are relative to the
    // rest pose, so theirs is zero, while scale starts at 1. The slot is looked up without a
    // check, as dropAbsentTargets has removed tracks without one.
    Value restValue(const TrackName& name) const {
        const auto& [target, property] = name;
        if (property == "scale") return {{1, 1, 0, 0}};
        if (property == "opacity") return {{rig_.slot(target)->colour.a, 0, 0, 0}};
        if (property == "colour") return {rig_.slot(target)->colour};
        if (property == "show")
            return {{}, rig_.slot(target)->shown.empty() ? "none" : rig_.slot(target)->shown};
        return {{}, property == "order" ? "rest" : ""};
    }

    // An animation lasts until its last key.
    void holdToEnd() {
        auto& tracks = animation_.tracks;
        const double end = std::max(animation_.length, kSampleStep);
        // With no tracks there is nothing to carry the length, so an order track that belongs to
        // no slot does it. It yields frames in the rest order and changes nothing.
        if (tracks.empty()) tracks[{"", "order"}] = constant({{}, "rest"});
        if (std::ranges::any_of(tracks,
                                [&](const auto& entry) { return entry.second.keys.back().time >= end; }))
            return;
        // One track is enough to stretch the animation: with a length of 2 and the last key at
        // 1.5, the first track repeats its last value at 2.
        std::vector<Key>& keys = tracks.begin()->second.keys;
        keys.push_back({end, keys.back().value, Ease::Step});
    }

    void writeTrack(const std::string& target, const std::string& property, const Track& track) {
        if (kBoneTimelines.contains(property)) {
            // The root has no parent, and its moves stay in the skeleton's axes.
            const Rig::Bone* parent = rig_.bone(rig_.bone(target)->parent);
            const Matrix toParent = parent ? parent->toLocal() : Matrix(1);
            data_["bones"][target][kBoneTimelines.at(property)] =
                timeline(playableKeys(track, property == "rotate"), [&](const Value& value) {
                    if (!value.word.empty()) throw SourceError(track.place, "a bone moves by numbers");
                    // The track turns clockwise and the timeline anticlockwise.
                    if (property == "rotate") return Data::object({{"angle", -value.numbers.x}});
                    Point pair(value.numbers);
                    // The 0 leaves out the parent's position, since this is a movement and not a
                    // place. Under a parent turned 90 and scaled by 2, a drawn move of (0,-10)
                    // flips to (0,10) and becomes (5,0).
                    if (property == "move") pair = toParent * glm::dvec3(flipped(pair), 0);
                    return Data::object({{"x", pair.x}, {"y", pair.y}});
                });
        } else if (property == "show") {
            data_["slots"][target]["attachment"] =
                timeline(playableKeys(track, false), [&](const Value& value) {
                    const bool exists = rig_.slot(target)->attachments.contains(value.word);
                    // A shared track may name attachments that this slot lacks, and the slot then
                    // shows what it shows at rest. In a track of its own that is an error.
                    if (!exists && value.word != "none" && !track.shared)
                        throw SourceError(track.place,
                                          fmt::format("the slot {} has no \"{}\"", target, value.word));
                    const std::string shown =
                        exists || value.word == "none" ? value.word : restValue({target, "show"}).word;
                    // A null name shows nothing.
                    return Data::object({{"name", shown == "none" ? Data() : Data(shown)}});
                });
        } else if (property != "order") {
            // Reached for a colour track and for an opacity track. A slot with both comes here
            // twice and gets the same timeline each time.
            data_["slots"][target]["color"] =
                timeline(playableKeys(colourTrack(target), false), [](const Value& value) {
                    return Data::object({{"color", colourDigits(value.numbers)}});
                });
        }
    }

    // A slot's colour and opacity share one timeline.
    Track colourTrack(const std::string& slot) const {
        const auto trackOf = [&](const char* property) {
            const auto found = animation_.tracks.find({slot, property});
            return found == animation_.tracks.end() ? constant(restValue({slot, property})) : found->second;
        };
        const Track colour = trackOf("colour"), opacity = trackOf("opacity");
        const auto both = [](const Value& rgb, const Value& alpha) {
            return Value{{glm::dvec3(rgb.numbers), alpha.numbers.x}};
        };
        Track result;
        // With a fixed colour the opacity keeps its own keys and eases, and no sampling is needed.
        if (colour.keys.size() == 1) {
            for (const Key& key : opacity.keys)
                result.keys.push_back({key.time, both(colour.at(0), *key.value), key.ease});
            return result;
        }
        const double end = std::max(colour.keys.back().time, opacity.keys.back().time);
        // When the colour moves, the two tracks may have different times and eases, so both are
        // sampled evenly from 0 to the end: an end of 0.49 gives 14.7 steps, rounded up to 15, and
        // 16 keys. At least one step keeps the division below valid.
        const int count = std::max(1, int(std::ceil(end / kSampleStep)));
        for (int i = 0; i <= count; ++i) {
            const double time = end * i / count;
            result.keys.push_back({time, both(colour.at(time), opacity.at(time)), Ease::Linear});
        }
        return result;
    }

    // Starts from the rest order and applies the slots' moves one after another, in rest order, so
    // a later move sees what earlier ones did. With slots a, b and c, "after c" on a gives b, c,
    // a.
    std::vector<std::string> orderAt(double time) const {
        std::vector<std::string> order;
        for (const Rig::Slot& slot : rig_.slots) order.push_back(slot.name);
        for (const Rig::Slot& slot : rig_.slots) {
            const auto track = animation_.tracks.find({slot.name, "order"});
            if (track == animation_.tracks.end()) continue;
            const auto words = split(track->second.at(time).word);
            if (words == std::vector<std::string>{"rest"}) continue;
            const bool isSound = words.size() == 2 && (words[0] == "before" || words[0] == "after");
            if (!isSound || words[1] == slot.name || !rig_.slot(words[1])) {
                // A shared track may name a slot that this rig lacks, or the slot itself, and is
                // then passed over. Words of any other form fail even in a shared track.
                if (isSound && track->second.shared) continue;
                throw SourceError(track->second.place,
                                  "an order is \"before SLOT\", \"after SLOT\" or \"rest\"");
            }
            // The slot is taken out before the other is looked up, so the position found is right
            // for inserting. The other slot is surely found, as it exists and is not the one
            // removed.
            std::erase(order, slot.name);
            order.insert(std::ranges::find(order, words[1]) + (words[0] == "after" ? 1 : 0), slot.name);
        }
        return order;
    }

    void writeDrawOrder() {
        // An order depends on the tracks of all slots together, so a frame is written at each time
        // when any of them has a key.
        std::set<double> times;
        for (const auto& [name, track] : animation_.tracks)
            if (name.second == "order")
                for (const Key& key : track.keys) times.insert(key.time);
        for (const double time : times) {
            const auto order = orderAt(time);
            Data frame = Data::object({{"time", time}});
            for (size_t i = 0; i < order.size(); ++i) {
                const std::string& name = rig_.slots[i].name;
                // The offset is the new place minus the place at rest: when a, b, c becomes b, c,
                // a, a gets 2 and b and c get -1 each. Slots that stay are left out, and a frame
                // without offsets is the rest order.
                if (const int offset = int(std::ranges::find(order, name) - order.begin()) - int(i);
                    offset != 0)
                    frame["offsets"].add(Data::object({{"slot", name}, {"offset", offset}}));
            }
            data_["drawOrder"].add(frame);
        }
    }

    const Rig& rig_;
    Animation animation_;
    Data data_ = Data::object();
};

// Removes shared tracks whose bone or slot this rig lacks, and fails for others. An unknown
// property fails even in a shared track. The writer relies on this when it looks targets up
// without a check.
void dropAbsentTargets(const Rig& rig, Animation& animation) {
    std::erase_if(animation.tracks, [&](const auto& entry) {
        const auto& [target, property] = entry.first;
        const Track& track = entry.second;
        const bool isOfBone = kBoneTimelines.contains(property);
        if (!isOfBone && !kSlotProperties.contains(property))
            throw SourceError(track.place, "neither bones nor slots have a track " + property);
        if (isOfBone ? rig.bone(target) != nullptr : rig.slot(target) != nullptr) return false;
        if (track.shared) return true;
        throw SourceError(track.place, fmt::format("there is no {} {}", isOfBone ? "bone" : "slot", target));
    });
}

} // namespace

void addAnimations(const Rig& rig, const Animations& animations, Data& skeleton) {
    // A copy, since tracks are dropped from it and added to it below.
    std::vector<Animation> list = animations.list;
    // Filled from all the animations before the first is written, because an animation must also
    // rest what a later one in the list moves.
    std::set<TrackName> moved;
    skeleton["events"] = Data::object();
    for (Animation& animation : list) {
        dropAbsentTargets(rig, animation);
        // Partial animations and targets that match the free patterns do not oblige the others to
        // key them.
        for (const auto& [name, track] : animation.tracks)
            if (!animation.partial && !matchesAny(animations.free, name.first)) moved.insert(name);
        for (const Event& event : animation.events) skeleton["events"][event.name] = Data::object();
    }
    skeleton["animations"] = Data::object();
    for (Animation& animation : list) {
        if (!animation.partial)
            for (const TrackName& name : moved) animation.tracks.try_emplace(name, Track{{Key{}}});
        skeleton["animations"][animation.name] = AnimationWriter(rig, animation).write();
    }
}

} // namespace kovra::baker
