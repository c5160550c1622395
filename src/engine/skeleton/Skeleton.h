// One posed instance of a skeleton's data. Nothing returns to the set-up pose by itself: what code or a clip
// writes to a bone or a slot stays until it is written again. "World" here is the skeleton's own space.
#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <span>

namespace kovra {

// Its own placement may be written; the world values follow at the next `updateWorld`.
struct SkeletonBone : Placement {
    Vec2 worldPosition() const { return Vec2(toWorld[2]); }

    const SkeletonData::Bone* data = nullptr;
    Affine toWorld{1};
    float worldRotation = 0;
    Vec2 worldScale{1, 1};
};

struct SkeletonSlot {
    // Shows an attachment that belongs to no skin, or nothing. The caller keeps it alive.
    void show(const SkeletonAttachment* own) {
        attachment = own;
        setByCode = true;
    }

    const SkeletonData::Slot* data = nullptr;
    int index = 0;
    SkeletonBone* bone = nullptr;
    glm::vec4 color{1};
    const SkeletonAttachment* attachment = nullptr;
    // The name last asked of the skins, which a change of skin asks again.
    std::string attachmentName;
    bool setByCode = false;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    std::span<SkeletonBone> bones() { return bones_; }
    std::span<SkeletonSlot> slots() { return slots_; }
    SkeletonBone* findBone(const std::string& name);
    SkeletonSlot* findSlot(const std::string& name);

    // Slot indexes, the rearmost first.
    const std::vector<int>& drawOrder() const { return drawOrder_; }
    void setDrawOrder(const std::vector<int>& order) { drawOrder_ = order; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorld();

    // After no skin, attaches only what the new one holds. After another, exchanges what the skins gave and
    // leaves what code has set. False, with nothing changed, for an unknown name.
    bool setSkin(const std::string& name);
    // The slots keep what they show.
    void clearSkin() { skin_ = nullptr; }
    // In the current skin, else in the default one.
    const SkeletonAttachment* findAttachment(const SkeletonSlot& slot, const std::string& name) const;
    // A name that no skin knows empties the slot.
    void attach(SkeletonSlot& slot, const std::string& name);

    // Replaces `points` by those of the slot's attachment as it is posed.
    void worldPoints(const SkeletonSlot& slot, std::vector<Vec2>& points) const;
    // Around every attached picture, transparent ones too.
    Rect bounds() const;
    // Whether the slot holds a bounding box with the point in it.
    bool boxContains(const std::string& slotName, Vec2 point) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    std::vector<int> drawOrder_;
    const SkeletonData::Skin* skin_ = nullptr;
};

} // namespace kovra
