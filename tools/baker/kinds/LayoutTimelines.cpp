// Lays a layout's animations end to end on one axis of frames.
#include "baker/core/Text.h"
#include "baker/kinds/Layout.h"

namespace kovra::baker {

namespace {

// The gap also takes the empty key that follows an event on a range's last frame: with an end at
// 60 that key is at 61, and the next range starts at 65.
constexpr int kFramesBetweenRanges = 5;

const std::map<std::string, std::string> kProperties = {
    {"move", "Position"}, {"position", "Position"},       {"rotate", "RotationSkew"}, {"scale", "Scale"},
    {"opacity", "Alpha"}, {"visible", "VisibleForFrame"}, {"colour", "CColor"},       {"picture", "FileData"},
    {"z", "ZOrder"},      {"play", "ActionValue"}};

int frameOf(double seconds) {
    return int(std::round(seconds * kFramesPerSecond));
}

// Reads back what pairData wrote, with its added thousandth: a scale of 0.29 returns as 0.291.
// That is why valuesOf rounds the resting scale to hundredths before multiplying.
Point pairOf(const Data& pair, const std::string& prefix = "") {
    return {pair.at(prefix + "X").number(), pair.at(prefix + "Y").number()};
}

// Searches depth first and returns the first match, so of two nodes with one name the earlier
// wins. The parent itself is not compared, so the root can't be found.
LayoutNode* findNode(LayoutNode& parent, const std::string& name) {
    for (LayoutNode& child : parent.children) {
        if (child.name == name) return &child;
        if (LayoutNode* found = findNode(child, name)) return found;
    }
    return nullptr;
}

// Collects the keys of all animations, one range after another, in timelines_. Each timeline
// belongs to one node and property and runs through all ranges, so addRange must be called with
// rising starts, and timelines() after the last one.
class TimelineBuilder {
public:
    TimelineBuilder(LayoutNode& root, Output& output) : root_(root), output_(output) {}

    // Returns the range's last frame.
    int addRange(const Animation& animation, int start) {
        // Even an animation of no length lasts one frame, and a track whose keys run past the
        // length moves the end further.
        int end = start + std::max(1, frameOf(animation.length));
        // Events need some node to carry them: the last one animated by this range's tracks, or
        // the root's first child if no track found a node.
        LayoutNode* eventNode = root_.children.empty() ? nullptr : &root_.children.front();
        for (const auto& [name, track] : animation.tracks) {
            LayoutNode* node = findNode(root_, name.first);
            // A shared track may name a node that this layout lacks; any other track that does so
            // is an error.
            if (!node && track.shared) continue;
            if (!node) throw SourceError(track.place, "the layout has no node " + name.first);
            if (!kProperties.contains(name.second))
                throw SourceError(track.place, "a node has no " + name.second);
            end = std::max(end, addTrack(*node, name.second, track, start));
            eventNode = node;
        }
        if (eventNode) addEvents(*eventNode, animation.events, start);
        return end;
    }

    Data timelines() const {
        Data all = Data::array();
        for (const auto& [name, frames] : timelines_) {
            Data timeline = Data::object({{"ActionTag", name.first}, {"Property", name.second}});
            for (size_t i = 0; i < frames.size(); ++i) {
                // A key stores the ease that leads to it, while the JSON wants the ease that
                // leaves a frame, so each frame takes the next key's. The last has no next and
                // gets Step, so it doesn't tween.
                const Ease ease = i + 1 < frames.size() ? frames[i + 1].ease : Ease::Step;
                Data frame = Data::object({{"FrameIndex", frames[i].index}, {"Tween", ease != Ease::Step}});
                frame.merge(frames[i].values);
                // An ease without a number here still tweens, just without EasingData.
                if (tweenTypes().contains(ease)) frame["EasingData"]["Type"] = tweenTypes().at(ease);
                timeline["Frames"].add(frame);
            }
            all.add(timeline);
        }
        return all;
    }

private:
    struct Frame {
        int index;
        Data values;
        Ease ease = Ease::Step;
    };

    std::vector<Frame>& framesOf(LayoutNode& node, const std::string& property) {
        // Tags are handed out on first use, counting from 1, so nodes that are never animated get
        // none. A tag already in the data is kept.
        if (node.data.at("ActionTag").isNull()) node.data["ActionTag"] = ++lastTag_;
        return timelines_[{int(node.data.at("ActionTag").number()), property}];
    }

    int addTrack(LayoutNode& node, const std::string& property, const Track& track, int start) {
        std::vector<Frame>& frames = framesOf(node, kProperties.at(property));
        for (const Key& key : track.keys) {
            // These two have no state to hold on to; a nested layout is started by each key.
            if (!key.value && (property == "play" || property == "z")) continue;
            // A key without a value holds the last one in the timeline, which may come from an
            // earlier range, or the resting state if there is none yet.
            const Data values = key.value        ? valuesOf(node, property, *key.value, track.place)
                                : frames.empty() ? restValues(node, property)
                                                 : frames.back().values;
            const int index = start + frameOf(key.time);
            // Indices must keep rising. If the last key is at 10 and another falls on 10, it is
            // dropped when its value is the same and moved to 11 when it differs.
            const bool isTaken = !frames.empty() && frames.back().index >= index;
            if (isTaken && frames.back().values.json() == values.json()) continue;
            frames.push_back({isTaken ? frames.back().index + 1 : index, values, key.ease});
        }
        return frames.back().index;
    }

    // A play that begins after an event enters the last key before it, so an empty one follows each event.
    void addEvents(LayoutNode& node, const std::vector<Event>& events, int start) {
        for (const Event& event : events) {
            std::vector<Frame>& frames = framesOf(node, "FrameEvent");
            // Frame 0 is kept for an empty key. An event at time 0 of the first range gives an
            // empty key at 0, the event at 1 and an empty key at 2.
            const int index = std::max(1, start + frameOf(event.time));
            const Data nothing = Data::object({{"Value", ""}});
            if (frames.empty()) frames.push_back({std::min(start, index - 1), nothing});
            // The closing empty key gives way to an event that falls on it or before it. After an
            // event at 1, another at 2 replaces the empty key at 2, and a new empty key goes to 3.
            if (frames.size() > 1 && frames.back().index >= index) frames.pop_back();
            frames.push_back(
                {std::max(index, frames.back().index + 1), Data::object({{"Value", event.name}})});
            frames.push_back({frames.back().index + 1, nothing});
        }
    }

    // Gives the state that the layout itself shows, with the defaults for keys that addNode left
    // out, such as 255 for Alpha. A move or rotation of zero goes through valuesOf and comes back
    // as the node's own.
    Data restValues(const LayoutNode& node, const std::string& property) {
        const Data& data = node.data;
        if (property == "opacity") return Data::object({{"Value", int(data.at("Alpha").number(255))}});
        if (property == "visible") return Data::object({{"Value", data.at("VisibleForFrame").flag(true)}});
        if (property == "colour")
            return Data::object(
                {{"Color", data.at("CColor").isNull() ? colourData(Colour(1)) : data.at("CColor")}});
        if (property == "position") return data.at("Position");
        if (property == "picture") return textureValues(data.at("FileData").at("Path").text());
        return valuesOf(node, property, {glm::dvec4(property == "scale" ? 1 : 0)}, {});
    }

    static Data textureValues(const std::string& path) {
        return Data::object({{"TextureFile", Data::object({{"Type", "Normal"}, {"Path", path}})}});
    }

    Point offsetTo(const LayoutNode& node, const std::string& name, const Place& place) {
        const LayoutNode* goal = findNode(root_, name);
        if (!goal) throw SourceError(place, "the layout has no node " + name);
        // Measured between the two anchors in units of the drawing, shifts included, so the nodes
        // may have different parents. The caller converts it to the parent's points.
        return goal->pivot + goal->element->pair("data-shift") - node.pivot -
               node.element->pair("data-shift");
    }

    Data valuesOf(const LayoutNode& node, const std::string& property, const Value& value,
                  const Place& place) {
        const Data& data = node.data;
        const Point pair(value.numbers);
        const std::string& word = value.word;
        // A word such as "@door" means the place of the node named door. Moves count from the
        // resting position: at x 100 with a parent zoom of 2, a move of 20 gives 140.
        if (property == "move" || word.starts_with('@')) {
            const Point offset = word.empty() ? pair : offsetTo(node, word.substr(1), place);
            return pairData(pairOf(data.at("Position")) + flipped(offset) * node.parentZoom);
        }
        if (property == "position") return pairData(pair);
        // Adds to the resting angle, so 15 on a node at 30 gives 45. Both numbers are the same,
        // which turns the node without skewing it.
        if (property == "rotate") return pairData(Point(data.at("Rotation").number() + pair.x));
        // A node that rests at scale 0 could never grow by multiplying.
        if (const Point rest = pairOf(data.at("Scale"), "Scale"); property == "scale")
            return pairData(rest == Point(0) ? pair : glm::round(rest * 100.0) / 100.0 * pair);
        if (property == "opacity")
            return Data::object({{"Value", int(std::round(std::clamp(pair.x, 0.0, 1.0) * 255))}});
        if (property == "colour") return Data::object({{"Color", colourData(value.numbers)}});
        if (property == "picture") {
            output_.need(node.element->assetPath(word));
            return textureValues(node.element->assetPath(word));
        }
        // "walk loop" plays walk in a loop, while "walk" alone plays it once.
        if (property == "play")
            return Data::object({{"InnerActionType", word.ends_with(" loop") ? "LoopAction" : "NoLoopAction"},
                                 {"CurrentAniamtionName", split(word).front()}});
        if (const auto z = parseNumbers(word); property == "z" && z)
            return Data::object({{"Value", int(z->front())}});
        if (property == "visible" && (word == "on" || word == "off"))
            return Data::object({{"Value", word == "on"}});
        // Reached, for example, by a z that is not a number or a visible that is neither "on" nor
        // "off".
        throw SourceError(place, fmt::format("\"{}\" is no value for {}", word, property));
    }

    LayoutNode& root_;
    Output& output_;
    int lastTag_ = 0;
    // By action tag and property.
    std::map<std::pair<int, std::string>, std::vector<Frame>> timelines_;
};

} // namespace

const std::map<Ease, int>& tweenTypes() {
    static const std::map<Ease, int> types = {{Ease::InOut, 3},    {Ease::In, 4},    {Ease::Out, 5},
                                              {Ease::Elastic, 23}, {Ease::Back, 26}, {Ease::Bounce, 29}};
    return types;
}

// Without animations the content is left untouched. Otherwise one builder serves them all: lengths
// of 1 and 0.5 seconds give ranges 0 to 60 and 65 to 95, and a Duration of 95.
void addTimelines(LayoutNode& root, const Animations& animations, Data& content, Output& output) {
    if (animations.list.empty()) return;
    TimelineBuilder builder(root, output);
    int start = 0, end = 0;
    for (const Animation& animation : animations.list) {
        end = builder.addRange(animation, start);
        content["AnimationList"].add(
            Data::object({{"Name", animation.name}, {"StartIndex", start}, {"EndIndex", end}}));
        start = end + kFramesBetweenRanges;
    }
    content["Animation"] =
        Data::object({{"Duration", end}, {"Speed", 1.0}, {"Timelines", builder.timelines()}});
}

} // namespace kovra::baker
