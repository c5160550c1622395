// Builds the animations of a 1.x file and plays them.
#include "engine/actions/Actions.h"
#include "framework/layout/HXLayerJson1x.h"

namespace kovra {
namespace {

constexpr float defaultSecondsPerFrame = 0.1f;

// The format counts as the engine does up to the first elastic curve, and then leaves three curves out.
Ease easeOf(int tweenType) {
    // Ease's own numbering is used up to ElasticIn. After that the file's numbers run on without a
    // gap while Ease's do not, so the table picks the curve: ElasticIn + 1 gives rest[0], BackOut,
    // and ElasticIn + 5 gives rest[4], BounceInOut.
    constexpr int lastInStep = static_cast<int>(Ease::ElasticIn);
    constexpr Ease rest[] = {Ease::BackOut, Ease::BackInOut, Ease::BounceIn, Ease::BounceOut,
                             Ease::BounceInOut};
    // Negative numbers and those past the table fall back to Linear, which also keeps the index
    // below within bounds.
    if (tweenType < 0 || tweenType > lastInStep + std::ssize(rest)) return Ease::Linear;
    return tweenType <= lastInStep ? static_cast<Ease>(tweenType) : rest[tweenType - lastInStep - 1];
}

// Builds one step that moves, rotates, scales and fades at once under a single curve. Positions in
// the file count from the parent's anchor point: with that anchor at (50, 20), a key at (10, 5)
// moves the node to (60, 25). The parent is looked up here, at build time, so the node must
// already hang in the tree.
Action* readJsonNodeAnimationFrame(const Node& node, const Json& frame, float seconds) {
    const Vec2 origin = node.parent() ? node.parent()->anchorInPoints() : Vec2(0, 0);
    return ease(
        easeOf(frame["tweenType"].asInt()),
        spawn(moveTo(seconds, origin + Vec2(frame["positionx"].asFloat(), frame["positiony"].asFloat())),
              rotateTo(seconds, frame["rotation"].asFloat()),
              scaleTo(seconds, frame["scalex"].asFloat(1), frame["scaley"].asFloat(1)),
              fadeTo(seconds, HXLayerJson::parseJsonChannel(frame["opacity"]))));
}

// Raises `duration` to the time of the last key.
Action* readJsonNodeAnimation(const Node& node, const Json& actionNode, bool loop, float secondsPerFrame,
                              float& duration) {
    // Keys hold absolute frame numbers, while a sequence needs the length of each step. With 0.1
    // seconds per frame, keys at 0, 5 and 12 give steps of 0, 0.5 and 0.7 seconds and raise the
    // duration to 1.2.
    std::vector<Action*> steps;
    float reached = 0;
    for (const Json frame : actionNode["actionframelist"]) {
        const float time = static_cast<float>(frame["frameid"].asInt()) * secondsPerFrame;
        steps.push_back(readJsonNodeAnimationFrame(node, frame, std::max(0.0f, time - reached)));
        reached = time;
    }
    if (steps.empty()) return nullptr;
    duration = std::max(duration, reached);
    Action* action = loop ? forever(sequence(steps)) : sequence(steps);
    action->setTag(actionNode["ActionTag"].asInt());
    return action;
}

} // namespace

void HXLayerJson1x::readAllJsonAnimation(const Json& animation) {
    animations_.clear();
    for (const Json action : animation["actionlist"]) readJsonAnimation(action);
}

// Needs the widgets to be registered already, because tracks find their nodes by name through
// getSubNode. An entry without a name or without nodes is dropped, and a track whose node is
// unknown or has no keys is left out.
void HXLayerJson1x::readJsonAnimation(const Json& action) {
    const auto name = action["name"].text();
    const Json actionNodes = action["actionnodelist"];
    if (!name || actionNodes.size() == 0) return;

    HXJsonAnimation animation;
    animation.loop = action["loop"].asBool();
    const float secondsPerFrame = action["unittime"].asFloat(defaultSecondsPerFrame);
    for (const Json actionNode : actionNodes) {
        Node* node = actionNode["name"].isString() ? getSubNode(actionNode["name"].asString()) : nullptr;
        if (!node) continue;
        if (Action* built =
                readJsonNodeAnimation(*node, actionNode, animation.loop, secondsPerFrame, animation.duration))
            animation.tracks.push_back({node, built});
    }
    // Stored even when no track was built, so playing it is not reported as missing. A later entry
    // with the same name replaces the earlier one.
    animations_[*name] = std::move(animation);
}

const HXJsonAnimation* HXLayerJson1x::findAnimation(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : &found->second;
}

// The loop flag, target and callback are ignored: looping was fixed when the actions were built,
// and each track keeps its own node.
HXActionTimeline* HXLayerJson1x::playAnimation(const std::string& name, bool stopOthers, bool, Node*,
                                               const OnCreated&) {
    if (const HXJsonAnimation* animation = findAnimation(name))
        animation->playAnimation(stopOthers);
    else
        reportMissingRange(name);
    return nullptr;
}

HXActionTimeline* HXLayerJson1x::playAllAnimation(bool stopOthers, bool, Node*, const OnCreated&) {
    for (const auto& entry : animations_) playAnimation(entry.first, stopOthers);
    return nullptr;
}

void HXLayerJson1x::stopAnimation(const std::string& name) {
    if (const HXJsonAnimation* animation = findAnimation(name)) animation->stopAnimation();
}

void HXLayerJson1x::stopAllAnimation() {
    for (const auto& entry : animations_) stopAnimation(entry.first);
}

bool HXLayerJson1x::isAnimationPlaying(const std::string& name) const {
    const HXJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}

bool HXLayerJson1x::isAnimationLoop(const std::string& name) const {
    const HXJsonAnimation* animation = findAnimation(name);
    return animation && animation->loop;
}

// The length of one pass, also for a looping animation, and 0 for an unknown name.
float HXLayerJson1x::getAnimationDuration(const std::string& name) const {
    const HXJsonAnimation* animation = findAnimation(name);
    return animation ? animation->duration : 0;
}

} // namespace kovra
