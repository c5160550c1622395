/*
 * Builds a `SkeletonData` from JSON, with all names of bones, slots and regions resolved on the
 * way. The sections are read in a fixed order, because each looks up names in those before it:
 * slots need bones, skins need slots and the atlas, clips need all of these and the events. There
 * are two kinds of trouble: an unknown feature is logged and left out, while broken content makes
 * `require` record an error. The caller gets either complete data or null with the first error.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>

namespace kovra {
namespace {

using Kind = SkeletonAttachment::Kind;
using Property = SkeletonClip::Property;
constexpr int none = SkeletonData::none;

// "rrggbbaa"; white when it is anything else.
glm::vec4 readColor(const Json& json) {
    const std::string text = json.asString();
    std::uint32_t bits = 0xFFFFFFFF;
    // Without a single readable digit `bits` stays white as well. As an example, "ff800040"
    // becomes about (1, 0.5, 0, 0.25).
    if (text.size() == 8) std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    return glm::vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

// The fallback is the value that changes nothing: 0 for a move, 1 for a scale.
Vec2 readXY(const Json& json, float fallback) {
    return {json["x"].asFloat(fallback), json["y"].asFloat(fallback)};
}

Vec2 pairAt(const Json& numbers, size_t index) {
    return {numbers.at(index).asFloat(), numbers.at(index + 1).asFloat()};
}

std::vector<Vec2> readPairs(const Json& numbers, float scale) {
    std::vector<Vec2> pairs;
    // A number left over at the end is dropped.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) pairs.push_back(pairAt(numbers, i) * scale);
    return pairs;
}

KeyCurve readCurve(const Json& json) {
    // Four numbers are the two handles, x before y. Anything else that is not "stepped", a missing
    // curve included, counts as linear.
    if (json.isArray() && json.size() == 4) return {KeyCurve::Kind::Bezier, pairAt(json, 0), pairAt(json, 2)};
    return {json.asString() == "stepped" ? KeyCurve::Kind::Stepped : KeyCurve::Kind::Linear};
}

SkeletonEvent readEvent(const Json& json, const SkeletonEvent& defaults) {
    // What a key leaves out comes from the event's own description.
    return {defaults.name, json["int"].asInt(defaults.intValue), json["float"].asFloat(defaults.floatValue),
            json["string"].isString() ? json["string"].text() : defaults.stringValue};
}

template <class T, class ReadValue>
SkeletonClip::Keys<T> readKeys(const Json& json, SkeletonClip& clip, ReadValue readValue) {
    SkeletonClip::Keys<T> keys;
    for (const Json& key : json) {
        // A key before the start is moved to 0. The duration grows with every timeline read, so it
        // ends up as the time of the clip's latest key of any kind.
        keys.push_back({std::max(0.0f, key["time"].asFloat()), readValue(key), readCurve(key["curve"])});
        clip.duration = std::max(clip.duration, keys.back().time);
    }
    // `keyAt` searches by halves and needs this order. The sort is stable, so among keys at one
    // time the last in the file takes effect.
    std::ranges::stable_sort(keys, {}, &SkeletonClip::Key<T>::time);
    return keys;
}

// Reads on after an error, into data that is then thrown away; only the first error is kept.
class Reader {
public:
    Reader(SkeletonData& data, float scale) : data_(data), scale_(scale) {}

    std::string read(const Json& root) {
        // These two end the reading at once: attachments use the atlas without asking again, and
        // nothing can be built without bones.
        if (!data_.atlas) return "no atlas";
        if (!root["bones"].isArray() || root["bones"].size() == 0) return "no bones";
        // A file without skins is accepted, one with skins in another form is not.
        require(root["skins"].isObject() || !root.has("skins"), "\"skins\" is not an object");
        if (root.has("ik")) skip("section", "ik");

        for (const Json& bone : root["bones"]) readBone(bone);
        for (const Json& slot : root["slots"]) readSlot(slot);
        for (const Json& skin : root["skins"]) readSkin(skin);
        for (const Json& event : root["events"])
            data_.events[event.name()] = readEvent(event, {event.name()});
        for (const Json& clip : root["animations"]) readClip(clip);
        return error_;
    }

private:
    // Returns the condition, so that a caller can leave out the step that depends on it.
    bool require(bool holds, const std::string& problem) {
        if (!holds && error_.empty()) error_ = problem;
        return holds;
    }

    // Unlike `require`, this does not make the reading fail.
    void skip(const char* what, const std::string& name) const {
        logError("skeleton {}: skipping the unknown {} \"{}\"", data_.file, what, name);
    }

    int boneNamed(const std::string& name) {
        const int index = data_.boneIndex(name);
        // After an error `none` is returned and may even be stored, which does no harm because the
        // data is not handed out.
        require(index != none, "no bone " + name);
        return index;
    }

    int slotNamed(const std::string& name) {
        const int index = data_.slotIndex(name);
        require(index != none, "no slot " + name);
        return index;
    }

    Placement readPlacement(const Json& json) const {
        const Vec2 scale(json["scaleX"].asFloat(1), json["scaleY"].asFloat(1));
        // The reader's scale applies to lengths alone, not to the bone's own scale or its angle.
        return {readXY(json, 0) * scale_, json["rotation"].asFloat(), scale};
    }

    void readBone(const Json& json) {
        require(json["name"].isString(), "a bone has no name");
        // Looked up before the bone itself is added, so a parent must stand earlier in the file
        // and no bone can be its own ancestor. This is what gives `SkeletonData` its order of
        // parents first.
        const int parent = json["parent"].isString() ? boneNamed(json["parent"].asString()) : none;
        data_.bones.push_back({json["name"].asString(), parent, readPlacement(json)});
    }

    void readSlot(const Json& json) {
        const bool additive = json["additive"].asBool() || json["blend"].asString() == "additive";
        // A slot's place in the list is its index from now on, in skins, clips and draw orders
        // alike.
        data_.slots.push_back({json["name"].asString(), boneNamed(json["bone"].asString()),
                               readColor(json["color"]), json["attachment"].asString(), additive});
    }

    void readSkin(const Json& json) {
        // The skin is keyed by the entry's name, not by the region's, so two skins can give
        // different pictures under one name.
        SkeletonData::Skin& skin = data_.skins[json.name()];
        for (const Json& slot : json) {
            const int index = slotNamed(slot.name());
            for (const Json& entry : slot) {
                if (auto attachment = readAttachment(entry))
                    skin[{index, entry.name()}] = std::move(*attachment);
            }
        }
    }

    std::optional<SkeletonAttachment> readAttachment(const Json& json) {
        const std::string type = json["type"].asString("region");
        // Returned early because a box has no picture: it needs no region and keeps the default
        // colour.
        if (type == "boundingbox")
            return SkeletonAttachment{.kind = Kind::BoundingBox,
                                      .points = readPairs(json["vertices"], scale_)};
        if (type != "region" && type != "mesh" && type != "skinnedmesh") {
            skip("attachment type", type);
            return std::nullopt;
        }

        // The region is named by "path", else by "name", else by the entry's key. An entry "hand"
        // with the name "hand-left" and no path shows the region "hand-left".
        const std::string path = json["path"].asString(json["name"].asString(json.name()));
        const AtlasRegion* region = data_.atlas->findRegion(path);
        // The region is dereferenced below, so going on after this error is not possible here.
        if (!require(region != nullptr, "no region " + path)) return std::nullopt;
        SkeletonAttachment attachment =
            type == "region" ? readRegion(json, *region) : readMesh(json, *region, type == "skinnedmesh");
        attachment.color = readColor(json["color"]);
        return attachment;
    }

    SkeletonAttachment readRegion(const Json& json, const AtlasRegion& region) const {
        // Without a size in the file the picture takes its untrimmed size in the atlas. Both are
        // in unscaled units, so the scale is applied once, at the end.
        const Size size(json["width"].asFloat(region.originalSize.x),
                        json["height"].asFloat(region.originalSize.y));
        return SkeletonAttachment::ofRegion(region, readPlacement(json), size * scale_);
    }

    SkeletonAttachment readMesh(const Json& json, const AtlasRegion& region, bool skinned) {
        SkeletonAttachment mesh{.kind = skinned ? Kind::SkinnedMesh : Kind::Mesh, .region = region};
        // Stored as pixels of the page, since the texture and its size are not needed until
        // drawing.
        for (const Vec2& fraction : readPairs(json["uvs"], 1))
            mesh.pagePixels.push_back(region.pixelAt(fraction));
        if (!skinned) mesh.points = readPairs(json["vertices"], scale_);
        const size_t count = skinned ? readWeights(json["vertices"], mesh.weights) : mesh.points.size();

        // Drawing pairs each point with a page pixel, so the counts must agree. The limit comes
        // from the 16-bit indexes of the triangles.
        bool whole =
            count == mesh.pagePixels.size() && count <= UINT16_MAX && json["triangles"].size() % 3 == 0;
        for (const Json& corner : json["triangles"]) {
            // A negative or missing corner turns into a huge number by the cast and fails the
            // comparison. The check has to use the full value, since the narrowing below could
            // bring a wrong index back into range.
            whole = whole && static_cast<size_t>(corner.asInt(none)) < count;
            mesh.triangles.push_back(static_cast<std::uint16_t>(corner.asInt()));
        }
        require(whole, "the mesh " + json.name() + " is damaged");
        return mesh;
    }

    // For each vertex the number of its bones, then bone, x, y and share for each. Returns the vertex count.
    size_t readWeights(const Json& numbers, std::vector<SkeletonAttachment::Weight>& weights) {
        size_t vertex = 0;
        for (size_t i = 0; i < numbers.size(); ++vertex) {
            // In 2, 0, 10, 0, 0.75, 3, -5, 0, 0.25 the first vertex hangs on two bones: on bone 0
            // at (10, 0) with a share of 0.75, and on bone 3 at (-5, 0) with 0.25. The next vertex
            // begins at index 9.
            for (int left = numbers.at(i++).asInt(); left > 0; --left, i += 4) {
                const int bone = numbers.at(i).asInt(none);
                // Bones are given by number here, not by name, so their range is checked against
                // the finished list. All four numbers must be there before they are read.
                const bool whole = i + 4 <= numbers.size() && bone >= 0 && bone < std::ssize(data_.bones);
                if (!require(whole, "damaged weights")) return 0;
                weights.push_back(
                    {vertex, bone, pairAt(numbers, i + 1) * scale_, numbers.at(i + 3).asFloat()});
            }
        }
        return vertex;
    }

    void readClip(const Json& json) {
        // A second clip of the same name starts afresh and replaces the first. The reference stays
        // valid, as nothing is added to the map while the clip is read.
        SkeletonClip& clip = data_.clips[json.name()] = {json.name()};
        for (const Json& section : json) {
            const std::string kind = section.name();
            if (kind == "bones") {
                for (const Json& bone : section) readBoneTimelines(bone, clip);
            } else if (kind == "slots") {
                for (const Json& slot : section) readSlotTimelines(slot, clip);
            } else if (kind == "drawOrder" || kind == "draworder") {
                // Each key holds a complete order, so applying one does not depend on those before
                // it.
                clip.drawOrders = readKeys<std::vector<int>>(
                    section, clip, [this](const Json& key) { return readDrawOrder(key); });
            } else if (kind == "events") {
                clip.events = readKeys<SkeletonEvent>(section, clip,
                                                      [this](const Json& key) { return readEventKey(key); });
            } else {
                skip("timeline", kind);
            }
        }
    }

    void readBoneTimelines(const Json& json, SkeletonClip& clip) {
        const int bone = boneNamed(json.name());
        for (const Json& timeline : json) {
            const auto add = [&](Property property, auto readValue) {
                const auto widened = [&readValue](const Json& key) {
                    // All value timelines share one key type. Bones use x and y, and a rotation is
                    // read from x.
                    return glm::vec4(readValue(key), 0, 0);
                };
                clip.values.push_back({property, bone, readKeys<glm::vec4>(timeline, clip, widened)});
            };
            if (timeline.name() == "rotate") {
                add(Property::Rotation, [](const Json& key) { return Vec2(key["angle"].asFloat()); });
            } else if (timeline.name() == "translate") {
                // Moves are lengths and follow the reader's scale, as the set-up positions do.
                // Angles and scale factors do not.
                add(Property::Position, [this](const Json& key) { return readXY(key, 0) * scale_; });
            } else if (timeline.name() == "scale") {
                add(Property::Scale, [](const Json& key) { return readXY(key, 1); });
            } else {
                skip("timeline", timeline.name());
            }
        }
    }

    void readSlotTimelines(const Json& json, SkeletonClip& clip) {
        const int slot = slotNamed(json.name());
        for (const Json& timeline : json) {
            if (timeline.name() == "color") {
                const auto color = [](const Json& key) { return readColor(key["color"]); };
                // Colours join the bones' timelines in `values`, where the index then means a
                // slot.
                clip.values.push_back({Property::Color, slot, readKeys<glm::vec4>(timeline, clip, color)});
            } else if (timeline.name() == "attachment") {
                const auto name = [](const Json& key) { return key["name"].asString(); };
                clip.attachments.push_back({slot, readKeys<std::string>(timeline, clip, name)});
            } else {
                skip("timeline", timeline.name());
            }
        }
    }

    // The slots that the key names go to their places, and the others fill the gaps in their own order.
    std::vector<int> readDrawOrder(const Json& key) {
        // With four slots and slot 0 moved by 2, the order starts as none, none, 0, none, and
        // filling the gaps gives 1, 2, 0, 3.
        std::vector<int> order(data_.slots.size(), none);
        const auto isPlaced = [&order](int slot) { return std::ranges::count(order, slot) > 0; };
        for (const Json& move : key["offsets"]) {
            const int slot = slotNamed(move["slot"].asString());
            const long place = static_cast<long>(slot) + move["offset"].asInt();
            // Refuses a place outside the list, a place already taken and a slot moved twice. An
            // unknown slot fails too: its index is `none`, which counts as placed while a gap is
            // left.
            const bool fits =
                place >= 0 && place < std::ssize(order) && order[place] == none && !isPlaced(slot);
            if (require(fits, "a draw order is damaged")) order[place] = slot;
        }
        for (int slot = 0; slot < std::ssize(order); ++slot) {
            // There are as many gaps as slots without a place, so the search finds one each time.
            // The result holds every slot exactly once.
            if (!isPlaced(slot)) *std::ranges::find(order, none) = slot;
        }
        return order;
    }

    SkeletonEvent readEventKey(const Json& key) {
        const std::string name = key["name"].asString();
        const SkeletonEvent* defaults = data_.findEvent(name);
        // A clip may use only events that the "events" section describes, because the defaults
        // come from there.
        return require(defaults != nullptr, "no event " + name) ? readEvent(key, *defaults) : SkeletonEvent();
    }

    SkeletonData& data_;
    float scale_;
    std::string error_;
};

} // namespace

SkeletonReading loadSkeleton(const std::string& file, std::shared_ptr<SkeletonAtlas> atlas, float scale) {
    const Json root = Json::load(file);
    // This failure is returned but not reported here, while an error in the content is reported
    // below.
    if (!root) return {nullptr, "missing or not valid JSON"};
    SkeletonReading reading = readSkeleton(root, std::move(atlas), scale, file);
    if (!reading.data) reportMissing("skeleton", file, reading.error);
    return reading;
}

SkeletonReading readSkeleton(const Json& root, std::shared_ptr<SkeletonAtlas> atlas, float scale,
                             const std::string& file) {
    const auto data = std::make_shared<SkeletonData>(SkeletonData{file, std::move(atlas)});
    const std::string error = Reader(*data, scale).read(root);
    // Data with an error is dropped here, so the unresolved indexes in it reach no one.
    return {error.empty() ? data : nullptr, error};
}

} // namespace kovra
