/*
 * Keeps the keys sorted by index and finds the one to show by binary search. A jump enters just
 * the key in force at the frame, an advance enters each key it passes, and both then let that key
 * blend towards the next one. The key in force is remembered, so that a jump within its stretch
 * need not enter it again.
 */
#include "engine/actions/Timeline.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace kovra {

Timeline Timeline::clone() const {
    Timeline copy(actionTag_);
    for (const auto& frame : frames_) copy.frames_.push_back(frame->clone());
    return copy;
}

void Timeline::bind(Node* node) {
    node_ = node;
    inForce_ = nullptr;
}

void Timeline::addFrame(std::unique_ptr<KeyFrame> frame) {
    // A key whose index is already taken goes behind the older one, so a jump shows the newer.
    const auto place = static_cast<std::ptrdiff_t>(firstKeyAfter(frame->index));
    frames_.insert(frames_.begin() + place, std::move(frame));
}

void Timeline::keepFramesWithin(int first, int last) {
    std::erase_if(frames_, [&](const auto& frame) { return frame->index < first || frame->index > last; });
    // The remembered key may be among those just freed.
    inForce_ = nullptr;
}

void Timeline::jumpTo(TimelineAction& action, int frame, bool always) {
    if (!node_ || frames_.empty()) return;
    // With keys at 10 and 20, frame 5 finds 0, raised to 1, and so gets the first key.
    const KeyFrame* key = frames_[std::max<size_t>(firstKeyAfter(frame), 1) - 1].get();
    if (always || key != inForce_ || key->index == frame) key->enter(*node_, action, frame);
    inForce_ = key;
    tweenAt(*node_, frame);
}

void Timeline::advance(TimelineAction& action, int from, double position) {
    if (!node_) return;
    for (size_t i = firstKeyAfter(from); i < frames_.size() && frames_[i]->index <= position; ++i) {
        inForce_ = frames_[i].get();
        inForce_->enter(*node_, action, inForce_->index);
    }
    tweenAt(*node_, position);
}

size_t Timeline::firstKeyAfter(int frame) const {
    const auto indexOf = [](const auto& key) { return key->index; };
    return static_cast<size_t>(std::ranges::upper_bound(frames_, frame, {}, indexOf) - frames_.begin());
}

void Timeline::tweenAt(Node& node, double position) const {
    const size_t next = firstKeyAfter(static_cast<int>(std::floor(position)));
    if (next == 0 || next == frames_.size()) return;
    const KeyFrame& from = *frames_[next - 1];
    const KeyFrame& to = *frames_[next];
    if (!from.tween || position == from.index) return;
    // Keys at 10 and 20 give 0.25 at 12.5. The next key lies beyond the floored position, so the
    // divisor is never zero.
    const double progress = (position - from.index) / (static_cast<double>(to.index) - from.index);
    from.blend(node, to, from.easedProgress(static_cast<float>(progress)));
}

} // namespace kovra
