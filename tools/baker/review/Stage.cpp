/*
 * Turns a baked layout or skeleton at one moment into a flat list of pieces, each with a matrix,
 * an opacity and a name. pose() starts at the subject and addNode walks down a layout, handing
 * over to addSkeleton where a node holds a skeleton. The helpers above the class look up the
 * animation keys round a moment and blend them. Files, pictures and atlas regions are loaded on
 * first use and kept by the Stage, and the pointers and references passed about here point into
 * those caches. The order of the list is the drawing order, back to front.
 */
#include "baker/review/Stage.h"

#include "baker/animation/Animation.h"
#include "baker/core/Files.h"
#include "baker/core/Text.h"
#include "baker/kinds/Layout.h"

namespace kovra::baker {

namespace {

// The two keys round a moment, and how far it is from the first to the second.
struct Between {
    // Borrowed from the keys they were found in, which must outlive this. Both point to the same
    // key when there is nothing to blend.
    const Data *from, *to;
    double share = 0;

    double number(const char* key, double fallback) const {
        return glm::mix(from->at(key).number(fallback), to->at(key).number(fallback), share);
    }
};

// Keys must be in rising order of time. Before the first key or after the last, that key is held.
// With keys at 0, 1 and 3, time 2 gives the second and third keys and a share of 0.5. Among keys
// of equal time the last one wins, so the next key is strictly later and the division is never by
// zero.
Between between(const Data& keys, const char* timeKey, double time) {
    // Static, so that the pointers returned for an empty list stay valid.
    static const Data none;
    const auto& all = keys.items();
    if (all.empty()) return {&none, &none};
    size_t i = 0;
    while (i + 1 < all.size() && all[i + 1].at(timeKey).number() <= time) ++i;
    const double start = all[i].at(timeKey).number();
    if (i + 1 == all.size() || time < start) return {&all[i], &all[i]};
    return {&all[i], &all[i + 1], (time - start) / (all[i + 1].at(timeKey).number() - start)};
}

Between skeletonKeys(const Data& keys, double time) {
    Between result = between(keys, "time", time);
    const Data& curve = result.from->at("curve");
    // A stepped key holds its value until the next one.
    if (curve.text() == "stepped") result.share = 0;
    // The baker's handles stand near the thirds, so the curve's parameter is nearly the time.
    if (const double t = result.share, u = 1 - t; curve.items().size() == 4)
        result.share =
            3 * u * t * (u * curve.items()[1].number() + t * curve.items()[3].number()) + t * t * t;
    return result;
}

// A timeline belongs to a node by its ActionTag, and the first one that also has the property is
// used. An easing type known to tweenTypes() replaces the choice made from Tween.
Between layoutKeys(const Data& content, const Data& node, const char* property, double frame) {
    for (const Data& timeline : content.at("Animation").at("Timelines").items()) {
        if (timeline.at("ActionTag").text() != node.at("ActionTag").text()) continue;
        if (timeline.at("Property").text() != property) continue;
        Between result = between(timeline.at("Frames"), "FrameIndex", frame);
        Ease ease = result.from->at("Tween").flag() ? Ease::Linear : Ease::Step;
        for (const auto& [candidate, type] : tweenTypes())
            if (type == result.from->at("EasingData").at("Type").number()) ease = candidate;
        result.share = eased(ease, result.share);
        return result;
    }
    // The temporary is harmless: an empty list makes between() return its own static data, and
    // callers then fall back to the node's resting values.
    return between({}, "", 0);
}

// A skeleton's animation is taken to last until its latest key, so this searches all nested levels
// for the highest time.
double lastTime(const Data& data) {
    double time = data.at("time").number();
    for (const Data& item : data.items()) time = std::max(time, lastTime(item));
    return time;
}

// The text is a colour without its leading #. One that can't be parsed counts as opaque.
double alphaOf(const Data& colour) {
    return parseColour("#" + colour.text()).value_or(Colour(1)).a;
}

// Scale and rotation are inherited apart, so nothing is sheared.
struct BonePose {
    Point position{}, scale{1};
    double angle = 0;

    // Applied from right to left: scale, then turn, then move.
    Matrix matrix() const { return translation(position) * rotation(angle) * scaling(scale); }
};

// Serves bones and attachments alike; an absent scale means 1, not 0.
BonePose restPose(const Data& data) {
    return {{data.at("x").number(), data.at("y").number()},
            {data.at("scaleX").number(1), data.at("scaleY").number(1)},
            data.at("rotation").number()};
}

// Parents must be listed before their children, since a child reads its parent's finished pose.
// Translation and rotation keys add to the rest pose and scale keys multiply it. With an unturned
// parent at x = 10 with scale 2, a child resting at x = 5 and moved by 1 lands at 10 + 2 * 6 = 22.
std::map<std::string, BonePose> poseBones(const Data& skeleton, const Data& animation, double time) {
    std::map<std::string, BonePose> poses;
    for (const Data& bone : skeleton.at("bones").items()) {
        const Data& timelines = animation.at("bones").at(bone.at("name").text());
        const Between move = skeletonKeys(timelines.at("translate"), time);
        const Between scale = skeletonKeys(timelines.at("scale"), time);
        // A bone without a parent looks up a blank name, which creates a neutral pose under it.
        // That extra entry stays in the map, and its piece has no name, so no box is drawn for it.
        const BonePose rest = restPose(bone), parent = poses[bone.at("parent").text()];
        poses[bone.at("name").text()] = {
            apply(parent.matrix(), rest.position + Point(move.number("x", 0), move.number("y", 0))),
            parent.scale * rest.scale * Point(scale.number("x", 1), scale.number("y", 1)),
            parent.angle + rest.angle + skeletonKeys(timelines.at("rotate"), time).number("angle", 0)};
    }
    return poses;
}

// Each offset counts from the slot's usual index, and the offsets together must fill every place
// exactly once: for slots a, b, c, the offsets +2, -1, -1 give b, c, a. Only the earlier key is
// read, because an order can't be blended.
std::vector<const Data*> drawOrder(const Data& skeleton, const Data& animation, double time) {
    const auto& slots = skeleton.at("slots").items();
    std::vector<const Data*> order(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        int offset = 0;
        for (const Data& moved : skeletonKeys(animation.at("drawOrder"), time).from->at("offsets").items())
            if (moved.at("slot").text() == slots[i].at("name").text())
                offset = int(moved.at("offset").number());
        order.at(i + offset) = &slots[i];
    }
    return order;
}

} // namespace

// json() uses options_ and files_, so both must stay declared before subject_. The options are
// held by reference and must outlive the Stage.
Stage::Stage(const ReviewOptions& options) : options_(options), subject_(&json(options.subjects.at(0))) {}

const Data& Stage::json(const std::string& path) {
    // A std::map never moves its entries, so references handed out earlier, including subject_,
    // survive the loading of further files.
    if (!files_.contains(path)) files_[path] = Data::fromJson(readFile(options_.assets + "/" + path));
    return files_[path];
}

const Bitmap& Stage::picture(const std::string& path) {
    if (!pictures_.contains(path)) pictures_[path] = Bitmap::load(options_.assets + "/" + path);
    return pictures_[path];
}

// The first request for a region cuts up the whole atlas beside the skeleton and stores each
// region under the skeleton's path plus its name, in the same map as whole pictures. A name still
// absent after that throws.
const Bitmap& Stage::region(const std::string& skeleton, const std::string& name) {
    if (!pictures_.contains(skeleton + name)) {
        const auto lines =
            split(readFile(options_.assets + "/" + withoutExtension(skeleton) + ".atlas"), "\n");
        const auto pairAt = [&](size_t i) {
            const auto numbers = parseNumbers(lines.at(i).substr(lines.at(i).find(':') + 1)).value();
            return Point(numbers.at(0), numbers.at(1));
        };
        std::string page;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].ends_with(".png")) page = folderOf(skeleton) + lines[i];
            // A region's name stands two lines above its xy line and its size on the line after
            // it.
            if (lines[i].starts_with("xy:"))
                pictures_[skeleton + lines.at(i - 2)] =
                    picture(page).cropped(Box::at(pairAt(i), pairAt(i + 1)));
        }
    }
    return pictures_.at(skeleton + name);
}

// A subject has either a layout's list of frame ranges or a skeleton's animations; the loop for
// the other finds nothing.
std::vector<std::pair<std::string, double>> Stage::animations() const {
    std::vector<std::pair<std::string, double>> all;
    for (const Data& range : subject_->at("Content").at("Content").at("AnimationList").items())
        all.emplace_back(range.at("Name").text(),
                         (range.at("EndIndex").number() - range.at("StartIndex").number()) /
                             kFramesPerSecond);
    for (const std::string& name : subject_->at("animations").keys())
        all.emplace_back(name, lastTime(subject_->at("animations").at(name)));
    return all;
}

std::vector<Piece> Stage::pose(const std::string& animation, double time) {
    pieces_.clear();
    if (isLayout()) {
        const Data& content = subject_->at("Content").at("Content");
        double frame = time * kFramesPerSecond;
        // All ranges of a layout lie on one timeline, so the time is counted from the start of the
        // named range. An unknown name leaves it counted from frame 0.
        for (const Data& range : content.at("AnimationList").items())
            if (range.at("Name").text() == animation) frame += range.at("StartIndex").number();
        addNode(content.at("ObjectData"), content, frame, Matrix(1), 1);
    } else {
        addSkeleton(options_.subjects[0], {options_.skin, animation, time, options_.slotPictures}, Matrix(1),
                    1);
    }
    return pieces_;
}

void Stage::addSkeleton(const std::string& path, const Casting& casting, const Matrix& matrix,
                        double opacity) {
    const Data& skeleton = json(path);
    const Data& animation = skeleton.at("animations").at(casting.animation);
    const Data& skins = skeleton.at("skins");
    // With no skin named, the second is taken, as the first place is left to the default one,
    // which the lookup below falls back to for each slot.
    const Data& skin =
        casting.skin.empty() && skins.items().size() > 1 ? skins.items()[1] : skins.at(casting.skin);
    const auto bones = poseBones(skeleton, animation, casting.time);
    for (const Data* slot : drawOrder(skeleton, animation, casting.time)) {
        const std::string& name = slot->at("name").text();
        const Data& timelines = animation.at("slots").at(name);
        const Data& keyed = *skeletonKeys(timelines.at("attachment"), casting.time).from;
        // A key overrides the slot's own attachment even when it names nothing, which is how an
        // animation hides a slot.
        const std::string& shown = (keyed.isNull() ? slot->at("attachment") : keyed.at("name")).text();
        const Data& attachment =
            (skin.at(name).at(shown).isNull() ? skins.at("default") : skin).at(name).at(shown);
        if (attachment.at("path").isNull()) continue;

        // Held by the slot's own variable, so that a picture given for the slot replaces it here
        // without touching the cached region.
        Bitmap bitmap = region(path, attachment.at("path").text());
        for (const std::string& given : casting.slotPictures)
            if (given.starts_with(name + "=")) bitmap = picture(given.substr(name.size() + 1));
        const Between colour = skeletonKeys(timelines.at("color"), casting.time);
        // A colour key replaces the slot's colour instead of multiplying it. Only alpha is used;
        // tints are not drawn.
        const double alpha = colour.from->isNull() ? alphaOf(slot->at("color"))
                                                   : glm::mix(alphaOf(colour.from->at("color")),
                                                              alphaOf(colour.to->at("color")), colour.share);
        const Point size(attachment.at("width").number(), attachment.at("height").number());
        // From right to left: the unit square is centred on the origin, stretched to the
        // attachment's size, placed on its bone and then in the surrounding layout. A 64 x 32
        // attachment thus spans -32 to 32 and -16 to 16 before its own pose applies. Inside a
        // layout the name is left out, so that only nodes are labelled.
        pieces_.push_back({bitmap,
                           matrix * bones.at(slot->at("bone").text()).matrix() *
                               restPose(attachment).matrix() * scaling(size) * translation(Point(-0.5)),
                           opacity * alpha, isLayout() ? "" : name});
    }
    if (isLayout()) return;
    // Bones draw nothing; these pieces only give the boxes a place and a name.
    for (const auto& [name, bone] : bones) pieces_.push_back({{}, translation(bone.position), 1, name});
}

// The node is added before its children, which puts it beneath them and makes the root the first
// piece. The matrix passed down takes coordinates measured from the node's own corner.
void Stage::addNode(const Data& node, const Data& content, double frame, const Matrix& outer,
                    double outerOpacity) {
    const auto keys = [&](const char* property) { return layoutKeys(content, node, property, frame); };
    // Keys call the values X and Y, while the node may store them with a prefix, as in ScaleX. The
    // resting value stands in for a missing key.
    const auto pair = [&](const char* property, const std::string& prefix, double fallback) {
        const Data& rest = node.at(property);
        return Point(keys(property).number("X", rest.at(prefix + "X").number(fallback)),
                     keys(property).number("Y", rest.at(prefix + "Y").number(fallback)));
    };
    const bool visible =
        keys("VisibleForFrame").from->at("Value").flag(node.at("VisibleForFrame").flag(true));
    // Returning here leaves out the whole subtree, not just this node.
    if (!visible && !options_.showsHidden) return;
    const double alpha = keys("Alpha").number("Value", node.at("Alpha").number(255)) / 255;
    const double opacity = options_.showsHidden ? 1 : outerOpacity * alpha;

    std::string file;
    // The last source that exists wins, so a texture set by the animation replaces the node's own.
    for (const Data* source : {&node.at("FileData"), &node.at("NormalFileData"), &node.at("JsonFile"),
                               &keys("FileData").from->at("TextureFile")})
        if (isFile(options_.assets + "/" + source->at("Path").text())) file = source->at("Path").text();
    std::optional<Bitmap> bitmap;
    if (file.ends_with(".png") || file.ends_with(".jpg")) bitmap = picture(file);
    const Point size =
        bitmap && !node.at("Scale9Enable").flag() ? Point(bitmap->size()) : pair("Size", "", 0);
    // From right to left: the anchor is brought to the origin, then scale, turn and move follow.
    // With a 100 x 40 node and anchor 0.5, the shift is (-50, -20). The angle is negated because
    // layouts count it the other way.
    const Matrix matrix = outer * translation(pair("Position", "", 0)) *
                          rotation(-keys("RotationSkew").number("X", node.at("Rotation").number())) *
                          scaling(pair("Scale", "Scale", 1)) *
                          translation(-pair("AnchorPoint", "Scale", 0) * size);
    // Mirroring is about the centre and goes into this piece's matrix only, so children are not
    // flipped with it.
    const Point mirror(node.at("FlipX").flag() ? -1 : 1, node.at("FlipY").flag() ? -1 : 1);
    pieces_.push_back({bitmap,
                       matrix * translation(size / 2.0) * scaling(size * mirror) * translation(Point(-0.5)),
                       opacity, node.at("Name").text()});

    // A file that didn't come with a JsonFile entry is a nested layout, shown at its frame 0
    // whatever the outer frame. Otherwise it is a skeleton, posed at time 0.
    if (file.ends_with(".json") && node.at("JsonFile").isNull()) {
        const Data& nested = json(file).at("Content").at("Content");
        addNode(nested.at("ObjectData"), nested, 0, matrix, opacity);
    } else if (file.ends_with(".json")) {
        addSkeleton(file, {node.at("Skin").text(), node.at("Animation").text()}, matrix, opacity);
    }
    for (const Data& child : node.at("Children").items()) addNode(child, content, frame, matrix, opacity);
}

} // namespace kovra::baker
