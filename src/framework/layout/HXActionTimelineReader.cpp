// Builds a layout's master timeline from its file.
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "framework/layout/HXActionTimeline.h"
#include "framework/layout/HXInnerActionFrame.h"
#include "framework/layout/HXLayerJson2x.h"

namespace kovra {
namespace {

using NewKey = std::unique_ptr<KeyFrame>;

// One template serves the properties whose keys carry a pair of numbers: the JSON is parsed the
// same way for each, and the frame type alone decides what the pair drives.
template <class Frame>
NewKey readPairFrame(const Json& frame) {
    return std::make_unique<Frame>(HXLayerJson2x::parseJsonPosition(frame));
}

constexpr auto readPositionFrame = readPairFrame<PositionFrame>;
constexpr auto readScaleFrame = readPairFrame<ScaleFrame>;
constexpr auto readRotationSkewFrame = readPairFrame<RotationSkewFrame>;
constexpr auto readAnchorPointFrame = readPairFrame<AnchorFrame>;

// A key without a value shows the node.
NewKey readVisibleFrame(const Json& frame) {
    return std::make_unique<VisibleFrame>(frame["Value"].asBool(true));
}

NewKey readColorFrame(const Json& frame) {
    return std::make_unique<ColorFrame>(HXLayerJson2x::parseJsonColor(frame["Color"]));
}

NewKey readEventFrame(const Json& frame) {
    return std::make_unique<EventFrame>(frame["Value"].asString());
}

// The value is read as a channel: absent means 255, and 256 or more wraps, so 300 becomes 44.
NewKey readAlphaFrame(const Json& frame) {
    return std::make_unique<OpacityFrame>(
        key_writers::Opacity{HXLayerJson::parseJsonChannel(frame["Value"])});
}

NewKey readZOrderFrame(const Json& frame) {
    return std::make_unique<ZFrame>(frame["Value"].asInt());
}

NewKey readTextureFrame(const Json& frame) {
    const Json texture = frame["TextureFile"];
    if (texture["Type"].asString() != "Normal")
        return std::make_unique<TextureFrame>(texture["Plist"].asString());
    // A picture that is found nowhere keeps its name, to be reported under it when the key is entered.
    const std::string name = texture["Path"].asString();
    const std::string path = Files::fullPath(name);
    return std::make_unique<TextureFrame>(path.empty() ? name : path);
}

// With neither of the two kinds below, the key keeps the kind it was created with. The range is
// looked up by name when the key is entered, since this JSON does not hold the nested layout's
// ranges.
NewKey readInnerActionFrame(const Json& frame) {
    auto key = HXInnerActionFrame::create();
    const std::string kind = frame["InnerActionType"].asString();
    if (kind == "LoopAction") key->kind = InnerActionFrame::Kind::Loop;
    if (kind == "NoLoopAction") key->kind = InnerActionFrame::Kind::NoLoop;
    key->singleFrameIndex = frame["SingleFrameIndex"].asInt();
    key->enterByName = true;
    // The format spells the key so. Only an absent name stands for the whole axis.
    const Json name = frame["CurrentAniamtionName"];
    key->animationName = name ? name.asString() : HXInnerActionFrame::allAnimations;
    return key;
}

// Without easing data the key keeps the easing it was made with. The same holds when only the type
// is absent, since the current value is passed as the default.
void readFrameEasingData(const Json& frame, KeyFrame& key) {
    const Json easing = frame["EasingData"];
    if (!easing) return;
    key.easing = easing["Type"].asInt(key.easing);
    for (const Json point : frame["Points"])
        key.easingPoints.insert(key.easingPoints.end(), {point["X"].asFloat(), point["Y"].asFloat()});
}

} // namespace

HXActionTimeline* HXActionTimeline::createActionTimeline(const Json& content) {
    const Json animation = content["Animation"];
    const int frames = animation["Duration"].asInt();
    // Also covers a layout with no animation at all, as an absent duration reads as 0.
    if (frames < 1) return nullptr;

    HXActionTimeline* master = create();
    master->setFrameCount(frames);
    master->setTimeSpeed(animation["Speed"].asFloat(1));
    for (const Json range : content["AnimationList"])
        master->addRange(range["Name"].asString(), {range["StartIndex"].asInt(), range["EndIndex"].asInt()});
    for (const Json timeline : animation["Timelines"]) master->timelines().push_back(readTimeline(timeline));
    return master;
}

// The reader found by property name fills in only the key's value; index, tween and easing are
// common to all keys and are set here. A property that is not in the table gives a timeline with
// its action tag and no keys, so one unknown entry does not spoil the rest.
Timeline HXActionTimeline::readTimeline(const Json& json) {
    static const std::map<std::string, NewKey (*)(const Json&)> readers = {
        {"VisibleForFrame", readVisibleFrame},
        {"Position", readPositionFrame},
        {"Scale", readScaleFrame},
        {"RotationSkew", readRotationSkewFrame},
        {"CColor", readColorFrame},
        {"FrameEvent", readEventFrame},
        {"FileData", readTextureFrame},
        {"Alpha", readAlphaFrame},
        {"AnchorPoint", readAnchorPointFrame},
        {"ZOrder", readZOrderFrame},
        {"ActionValue", readInnerActionFrame},
    };

    Timeline timeline(json["ActionTag"].asInt());
    const auto reader = readers.find(json["Property"].asString());
    if (reader == readers.end()) return timeline;
    for (const Json frame : json["Frames"]) {
        NewKey key = reader->second(frame);
        // HXInnerActionFrame::enter compares this with the frame being entered, and starts its
        // animation only when they are equal.
        key->index = frame["FrameIndex"].asInt();
        // A key tweens unless the file says otherwise.
        key->tween = frame["Tween"].asBool(true);
        readFrameEasingData(frame, *key);
        timeline.addFrame(std::move(key));
    }
    return timeline;
}

} // namespace kovra
