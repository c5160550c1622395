// A skeleton as its file describes it, shared unchanged by all who show it. Bones stand after their parents,
// everything refers to bones and slots by index, and angles are counter-clockwise degrees.
#pragma once

#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonClip.h"

namespace kovra {

// Where a bone lies in its parent, or a picture on its bone.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine toAffine() const;
};

// What a slot can show.
struct SkeletonAttachment {
    enum class Kind { Region, BoundingBox, Mesh, SkinnedMesh };

    // One bone's share in the position of a vertex.
    struct Weight {
        size_t vertex;
        int bone;
        Vec2 position;
        float share;
    };

    // A region's picture, stretched into a box of that size centred on the placement.
    static SkeletonAttachment ofRegion(const AtlasRegion& region, const Placement& placement, Size size);

    Kind kind = Kind::Region;
    AtlasRegion region;
    glm::vec4 color{1};

    Placement placement;
    Size size;
    // From the region's area on its page, with the origin at that area's bottom left, to the bone.
    Affine pictureToBone{1};

    // The corners, outline or vertices on the slot's bone. A skinned mesh has weights instead.
    std::vector<Vec2> points;
    std::vector<Weight> weights;
    std::vector<Vec2> pagePixels;
    std::vector<std::uint16_t> triangles;
};

struct SkeletonData {
    static constexpr int none = -1;

    struct Bone {
        std::string name;
        int parent = none;
        Placement setup;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        glm::vec4 color{1};
        std::string attachment;
        bool additive = false;
    };

    // Attachments by slot and name.
    using Skin = std::map<std::pair<int, std::string>, SkeletonAttachment>;

    int boneIndex(const std::string& name) const;
    int slotIndex(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    const SkeletonClip* findClip(const std::string& name) const;
    const SkeletonEvent* findEvent(const std::string& name) const;

    std::string file;
    std::shared_ptr<SkeletonAtlas> atlas;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::map<std::string, SkeletonClip> clips;
    std::map<std::string, SkeletonEvent> events;
};

} // namespace kovra
