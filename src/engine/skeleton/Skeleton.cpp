/*
 * Holds the changing pose of a skeleton whose fixed description is shared through `SkeletonData`.
 * Bones carry a local placement, which `updateWorld` turns into world transforms, and slots tie an
 * attachment to a bone. Points, bounds and hit tests are computed on demand from those transforms,
 * so `updateWorld` has to run after bones are moved and before they are asked for. Skins decide
 * which attachment a slot's name stands for.
 */
#include "engine/skeleton/Skeleton.h"

#include <limits>
#include <numeric>

namespace kovra {
namespace {

using Kind = SkeletonAttachment::Kind;

const SkeletonAttachment* lookUp(const SkeletonData::Skin* skin, int slot, const std::string& name) {
    if (!skin) return nullptr;
    const auto found = skin->find({slot, name});
    return found != skin->end() ? &found->second : nullptr;
}

bool polygonContains(const std::vector<Vec2>& corners, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Edges that do not cross the point's height are skipped, level ones included, so the
        // division below is never by zero. Each crossing to the right of the point toggles the
        // result, and an odd number means inside.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), drawOrder_(data_->slots.size()) {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    // Slots point into `bones_`, which already has its full size and must not be resized later.
    for (const SkeletonData::Slot& slot : data_->slots)
        slots_.push_back({&slot, static_cast<int>(slots_.size()), &bones_[slot.bone]});
    setToSetupPose();
}

SkeletonBone* Skeleton::findBone(const std::string& name) {
    const int index = data_->boneIndex(name);
    return index == SkeletonData::none ? nullptr : &bones_[index];
}

SkeletonSlot* Skeleton::findSlot(const std::string& name) {
    const int index = data_->slotIndex(name);
    return index == SkeletonData::none ? nullptr : &slots_[index];
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    // Copies just the placement part; the link to the data stays, and the world values are renewed
    // below.
    for (SkeletonBone& bone : bones_) static_cast<Placement&>(bone) = bone.data->setup;
    updateWorld();
}

void Skeleton::setSlotsToSetupPose() {
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    for (SkeletonSlot& slot : slots_) {
        slot.color = slot.data->color;
        attach(slot, slot.data->attachment);
    }
}

void Skeleton::updateWorld() {
    static const SkeletonBone origin;
    // One pass is enough provided that parents stand before their children in the data; a child
    // placed earlier would use its parent's old transform.
    for (SkeletonBone& bone : bones_) {
        const SkeletonBone& parent =
            bone.data->parent == SkeletonData::none ? origin : bones_[bone.data->parent];
        bone.toWorld = parent.toWorld * bone.toAffine();
        bone.worldRotation = parent.worldRotation + bone.rotation;
        bone.worldScale = parent.worldScale * bone.scale;
    }
}

bool Skeleton::setSkin(const std::string& name) {
    const SkeletonData::Skin* skin = data_->findSkin(name);
    if (!skin) return false;
    const bool hadSkin = std::exchange(skin_, skin) != nullptr;
    for (SkeletonSlot& slot : slots_) {
        // The first skin touches just the slots for which it has an attachment of the current
        // name. A later change looks up all slots again, as the old skin's attachments must go,
        // except those set by code.
        const bool changes =
            hadSkin ? !slot.setByCode : lookUp(skin, slot.index, slot.attachmentName) != nullptr;
        if (changes) attach(slot, slot.attachmentName);
    }
    return true;
}

const SkeletonAttachment* Skeleton::findAttachment(const SkeletonSlot& slot, const std::string& name) const {
    const SkeletonAttachment* own = lookUp(skin_, slot.index, name);
    // The chosen skin wins, and the default one fills its gaps.
    return own ? own : lookUp(data_->findSkin("default"), slot.index, name);
}

void Skeleton::attach(SkeletonSlot& slot, const std::string& name) {
    slot.attachment = findAttachment(slot, name);
    // Kept even if nothing was found, so that a later skin can still supply the attachment.
    slot.attachmentName = name;
    slot.setByCode = false;
}

void Skeleton::worldPoints(const SkeletonSlot& slot, std::vector<Vec2>& points) const {
    points.clear();
    if (!slot.attachment) return;
    for (const Vec2& point : slot.attachment->points)
        points.push_back(transformPoint(slot.bone->toWorld, point));
    if (slot.attachment->kind != Kind::SkinnedMesh) return;

    // Each vertex of a skinned mesh is a weighted sum over bones, so it starts at zero. Shares of
    // 0.75 at x 10 and 0.25 at x 20 give 12.5.
    points.resize(slot.attachment->pagePixels.size(), Vec2(0));
    for (const auto& weight : slot.attachment->weights)
        points[weight.vertex] += transformPoint(bones_[weight.bone].toWorld, weight.position) * weight.share;
}

Rect Skeleton::bounds() const {
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    std::vector<Vec2> points;
    for (const SkeletonSlot& slot : slots_) {
        if (!slot.attachment || slot.attachment->kind == Kind::BoundingBox) continue;
        worldPoints(slot, points);
        for (const Vec2& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // With no points at all, `low` is still infinite and above `high`, and the result is an empty
    // rectangle.
    return low.x <= high.x ? Rect(low.x, low.y, high.x - low.x, high.y - low.y) : Rect();
}

bool Skeleton::boxContains(const std::string& slotName, Vec2 point) const {
    const int index = data_->slotIndex(slotName);
    if (index == SkeletonData::none) return false;
    const SkeletonSlot& slot = slots_[index];
    if (!slot.attachment || slot.attachment->kind != Kind::BoundingBox) return false;
    std::vector<Vec2> corners;
    worldPoints(slot, corners);
    return polygonContains(corners, point);
}

} // namespace kovra
