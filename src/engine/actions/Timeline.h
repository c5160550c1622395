// The key frames of one property of one node. Before the first key that key's value holds, after the last
// the last's. The node is only watched: it may die while the timeline plays.
#pragma once

#include "engine/actions/TimelineFrames.h"
#include "engine/base/Object.h"

namespace kovra {

class Timeline {
public:
    using Frames = std::vector<std::unique_ptr<KeyFrame>>;

    // The action tag says which node the timeline is meant for.
    explicit Timeline(int actionTag) : actionTag_(actionTag) {}
    // A copy of the keys, bound to no node.
    Timeline clone() const;

    int actionTag() const { return actionTag_; }
    Node* node() const { return node_; }
    void bind(Node* node);

    // In the order of their indexes.
    const Frames& frames() const { return frames_; }
    void addFrame(std::unique_ptr<KeyFrame> frame);
    void keepFramesWithin(int first, int last);

    // Shows a frame without passing over the keys on the way. With `always` the key is entered even if it
    // is the one that was in force.
    void jumpTo(TimelineAction& action, int frame, bool always);
    // Enters every key after the frame `from` up to the position, then tweens.
    void advance(TimelineAction& action, int from, double position);

private:
    size_t firstKeyAfter(int frame) const;
    void tweenAt(Node& node, double position) const;

    int actionTag_;
    Weak<Node> node_;
    Frames frames_;
    const KeyFrame* inForce_ = nullptr;
};

} // namespace kovra
