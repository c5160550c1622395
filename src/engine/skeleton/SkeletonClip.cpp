/*
 * Evaluates a clip's keys and writes the result into a skeleton. `pose` blends the continuous
 * values, bones and colours, from what the skeleton holds now towards the keyed ones, so clips
 * posed one after another mix in that order. `switchPictures` handles what cannot be blended and
 * acts on the keys between two times. Both rely on keys sorted by time, and neither updates the
 * bones' world values.
 */
#include "engine/skeleton/SkeletonClip.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace kovra {
namespace {

using Property = SkeletonClip::Property;

// The last key at or before the time; null before the first.
template <class T>
const SkeletonClip::Key<T>* keyAt(const SkeletonClip::Keys<T>& keys, float time) {
    // Of several keys at the same time, the last one counts.
    const auto later = std::ranges::upper_bound(keys, time, {}, &SkeletonClip::Key<T>::time);
    return later == keys.begin() ? nullptr : &*(later - 1);
}

template <class T>
const T* newValue(const SkeletonClip::Keys<T>& keys, float from, float to) {
    // The key at `from` counts as done and the one at `to` as new. With keys at 0, 0.5 and 1,
    // going from 0.2 to 1 gives only the last; the key at 0 needs a `from` below 0.
    const auto* key = keyAt(keys, to);
    return key && key != keyAt(keys, from) ? &key->value : nullptr;
}

float turnTowards(float from, float to, float progress) {
    // From 350 to 10 degrees the remainder of -340 is 20, so halfway is 360, not 180.
    return from + std::remainder(to - from, 360.0f) * progress;
}

std::optional<glm::vec4> valueAt(const SkeletonClip::ValueTimeline& timeline, float time) {
    const auto* key = keyAt(timeline.keys, time);
    if (!key) return std::nullopt;
    // The last key's value holds from then on. Past this line a later key exists, and its time is
    // greater, so the division below is not by zero.
    if (key == &timeline.keys.back()) return key->value;

    const auto* next = key + 1;
    const float progress = key->curve.progressAt((time - key->time) / (next->time - key->time));
    if (timeline.property == Property::Rotation)
        return glm::vec4(turnTowards(key->value.x, next->value.x, progress));
    return glm::mix(key->value, next->value, progress);
}

// With a goal of 90 degrees, a bone at 30 and a weight of 0.25, the bone turns to 45.
void poseBone(SkeletonBone& bone, Property property, Vec2 value, float weight) {
    const Placement& setup = bone.data->setup;
    if (property == Property::Position) {
        bone.position = glm::mix(bone.position, setup.position + value, weight);
    } else if (property == Property::Scale) {
        bone.scale = glm::mix(bone.scale, setup.scale * value, weight);
    } else {
        // Counted back from the goal, so that a full weight leaves exactly the keyed angle.
        bone.rotation = turnTowards(setup.rotation + value.x, bone.rotation, 1 - weight);
    }
}

} // namespace

float KeyCurve::progressAt(float fraction) const {
    if (kind == Kind::Linear) return fraction;
    if (kind == Kind::Stepped || fraction <= 0) return 0;

    const auto pointAt = [this](float t) {
        return 3 * t * (1 - t) * ((1 - t) * firstHandle + t * secondHandle) + t * t * t;
    };
    constexpr float precision = 1e-5f;
    float t = 0.5f;
    // Halves the step until the curve's x meets the fraction, then takes y there. This expects x
    // to rise with t. The ends (0, 0) and (1, 1) are implied by the formula above.
    for (float step = 0.25f; step > precision; step /= 2) t += pointAt(t).x < fraction ? step : -step;
    return pointAt(t).y;
}

void SkeletonClip::pose(Skeleton& skeleton, float time, float weight) const {
    for (const ValueTimeline& timeline : values) {
        const auto value = valueAt(timeline, time);
        if (!value) continue;
        if (timeline.property == Property::Color) {
            glm::vec4& color = skeleton.slots()[timeline.boneOrSlot].color;
            color = glm::mix(color, *value, weight);
        } else {
            poseBone(skeleton.bones()[timeline.boneOrSlot], timeline.property, Vec2(*value), weight);
        }
    }
}

void SkeletonClip::switchPictures(Skeleton& skeleton, float from, float to) const {
    for (const AttachmentTimeline& timeline : attachments) {
        if (const auto* shown = newValue(timeline.keys, from, to))
            skeleton.attach(skeleton.slots()[timeline.slot], *shown);
    }
    if (const auto* order = newValue(drawOrders, from, to)) skeleton.setDrawOrder(*order);
}

int SkeletonClip::eventTimelineIndex() const {
    // With 3 value timelines, 2 for attachments and a draw order, the events have index 6.
    return static_cast<int>(values.size() + attachments.size()) + (drawOrders.empty() ? 0 : 1);
}

} // namespace kovra
