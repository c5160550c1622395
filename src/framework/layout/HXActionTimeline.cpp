/*
 * Connects timelines with the nodes they animate and edits their keys. A node and a timeline
 * belong together when their action tags are equal, unless one animation target is set, which then
 * takes all timelines. Binding happens on start or through gotoFrame, and the edits that look at a
 * timeline's node pass over timelines not yet bound. The position edits change the stored keys
 * themselves, so they add up when repeated with an offset.
 */
#include "framework/layout/HXActionTimeline.h"

#include "framework/layout/HXLayerJson.h"

#include <algorithm>
#include <cstdint>

namespace kovra {
namespace {

// Gives the position keys in frame order. The timeline still owns them, so the pointers must not
// outlive a change to its frames.
std::vector<PositionFrame*> positionKeys(const Timeline& timeline) {
    std::vector<PositionFrame*> keys;
    for (const auto& frame : timeline.frames())
        if (auto* key = dynamic_cast<PositionFrame*>(frame.get())) keys.push_back(key);
    return keys;
}

void shiftPositionKeys(const Timeline& timeline, Vec2 offset) {
    for (PositionFrame* key : positionKeys(timeline)) key->value += offset;
}

// Visits each descendant together with each timeline that is meant for it.
void foreachAnimated(Node* root, std::vector<Timeline>& timelines,
                     const std::function<void(Node*, Timeline&)>& visit) {
    foreachNodeDescendant(root, [&](Node* node) {
        const int actionTag = animationActionTagOf(node);
        // A plain node with null userData reads as tag 0, so 0 means not animated, and timelines
        // with that tag are not matched here.
        if (actionTag == 0) return;
        for (Timeline& timeline : timelines)
            if (timeline.actionTag() == actionTag) visit(node, timeline);
    });
}

} // namespace

void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& callback) {
    // Walks a copy that holds references, so the callback may add or remove children. The starting
    // node itself is not passed to it.
    for (const Ref<Node>& child : std::vector(node->children())) {
        callback(child);
        // A nested HXLayerJson is visited but not entered, so equal tags inside it do not get
        // mixed up with those of this tree.
        if (!dynamic_cast<HXLayerJson*>(child.get())) foreachNodeDescendant(child, callback);
    }
}

int animationActionTagOf(Node* node) {
    if (const HXBase* base = HXBase::convertToHXBase(node)) return base->getAnimationActionTag();
    // The pointer's value is the tag itself and must never be dereferenced. Plain nodes in such a
    // tree cannot use userData for anything else.
    return static_cast<int>(reinterpret_cast<std::intptr_t>(node->userData()));
}

void setAnimationActionTagOf(Node* node, int actionTag) {
    if (HXBase* base = HXBase::convertToHXBase(node))
        base->setAnimationActionTag(actionTag);
    else
        node->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(actionTag)));
}

HXActionTimeline* HXActionTimeline::create() {
    return make<HXActionTimeline>();
}

HXActionTimeline* HXActionTimeline::clone() const {
    HXActionTimeline* copy = create();
    copy->setFrameCount(frameCount());
    copy->setTimeSpeed(timeSpeed());
    for (const Timeline& timeline : timelines()) copy->timelines().push_back(timeline.clone());
    // The copy may thus order its timelines differently from the source, but those with the same
    // tag keep their order. The animation target is not carried over.
    std::ranges::stable_sort(copy->timelines(), {}, &Timeline::actionTag);
    for (const auto& [name, range] : ranges()) copy->addRange(name, range);
    return copy;
}

void HXActionTimeline::setAnimationTarget(Node* node) {
    animationTarget_ = node;
}

void HXActionTimeline::onStart() {
    bind(target());
}

void HXActionTimeline::bind(Node* root) {
    if (animationTarget_) {
        // Tags play no part here: every timeline drives the one target.
        for (Timeline& timeline : timelines()) timeline.bind(animationTarget_);
    } else {
        foreachAnimated(root, timelines(), [](Node* node, Timeline& timeline) { timeline.bind(node); });
    }
}

void HXActionTimeline::gotoFrame(Node* node, int) {
    bind(node);
    gotoFrameAndPause(0);
}

void HXActionTimeline::stopAllNodeAction(Node* node) {
    foreachAnimated(node, timelines(), [](Node* animated, Timeline&) { animated->stopAllActions(); });
}

void HXActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool removeOtherFrames) {
    const Range* range = findRange(name);
    if (!range) return;
    // For a range of 10 to 20, a timeline with keys from 21 to 30 goes, while one with keys at 0
    // and 30 stays because it spans the range. Timelines without keys stay too. The test relies on
    // keys in ascending order.
    std::erase_if(timelines(), [range](const Timeline& timeline) {
        const Timeline::Frames& keys = timeline.frames();
        return !keys.empty() && (keys.back()->index < range->start || keys.front()->index > range->end);
    });
    if (!removeOtherFrames) return;
    for (Timeline& timeline : timelines()) timeline.keepFramesWithin(range->start, range->end);
}

// An empty name measures the whole timeline and an unknown one gives 0. A time speed of 2 halves
// the result.
float HXActionTimeline::getAnimationDuration(const std::string& name) const {
    const Range whole{0, frameCount()};
    const Range* range = name.empty() ? &whole : findRange(name);
    if (!range) return 0;
    return (static_cast<float>(range->end) - static_cast<float>(range->start)) /
           (framesPerSecond * timeSpeed());
}

void HXActionTimeline::setPositionFrameRelative(Node* node) {
    // Moves the position keys of all timelines by this node's position, whichever node they are
    // bound to.
    setPositionFrameOffset(node->position());
}

void HXActionTimeline::setPositionFrameOffset(Vec2 offset) {
    for (const Timeline& timeline : timelines()) shiftPositionKeys(timeline, offset);
}

void HXActionTimeline::setPositionFrameOffset(const std::string& nodeName, Vec2 offset) {
    for (const Timeline& timeline : timelines())
        if (timeline.node() && timeline.node()->name() == nodeName) shiftPositionKeys(timeline, offset);
}

void HXActionTimeline::setFirstKeyframePosition() {
    for (const Timeline& timeline : timelines()) {
        const auto keys = positionKeys(timeline);
        // Makes each movement start where its node stands at the time of this call.
        if (timeline.node() && !keys.empty()) keys.front()->value = timeline.node()->position();
    }
}

void HXActionTimeline::setLastKeyframePosition(Vec2 position) {
    for (const Timeline& timeline : timelines())
        if (const auto keys = positionKeys(timeline); !keys.empty()) keys.back()->value = position;
}

// The index counts position keys from 0 and is not a frame number: with keys at frames 0, 10 and
// 25, index 2 means the one at 25. Timelines with too few keys are left as they are.
void HXActionTimeline::setKeyframePosition(int index, Vec2 position) {
    for (const Timeline& timeline : timelines()) {
        const auto keys = positionKeys(timeline);
        if (index >= 0 && index < std::ssize(keys)) keys[static_cast<size_t>(index)]->value = position;
    }
}

} // namespace kovra
