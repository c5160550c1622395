/*
 * Looks up a skeleton's parts by name and works out the matrices that carry a picture from its
 * atlas page to its bone.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace kovra {
namespace {

template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    // When a name occurs twice, the first entry is found.
    const auto found = std::ranges::find(items, name, &T::name);
    return found != items.end() ? static_cast<int>(found - items.begin()) : SkeletonData::none;
}

template <class T>
const T* entryOf(const std::map<std::string, T>& items, const std::string& name) {
    const auto found = items.find(name);
    return found != items.end() ? &found->second : nullptr;
}

} // namespace

Affine Placement::toAffine() const {
    const float cosine = std::cos(glm::radians(rotation));
    const float sine = std::sin(glm::radians(rotation));
    // Scales first, then turns, then moves: with scale (2, 1), 90 degrees and position (5, 0), the
    // point (1, 0) goes to (5, 2).
    return {{cosine * scale.x, sine * scale.x, 0}, {-sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

SkeletonAttachment SkeletonAttachment::ofRegion(const AtlasRegion& region, const Placement& placement,
                                                Size size) {
    SkeletonAttachment attachment{.region = region, .placement = placement, .size = size};
    // Read from the right: put the trimmed picture in its place in the original, stretch to the
    // box, centre, then place on the bone. With an original of 100 by 50, a box of 200 by 100 and
    // an offset of (10, 5), the corner (0, 0) comes to (-80, -40) before the placement.
    attachment.pictureToBone = placement.toAffine() * translation(-size.center()) *
                               scaling(size.toVec() / region.originalSize) * translation(region.offset);
    // Turns a stored picture upright before all else: in a region 50 high, the area's corner (0,
    // 0) becomes (0, 50), the top left.
    if (region.rotated) attachment.pictureToBone *= Affine({0, -1, 0}, {1, 0, 0}, {0, region.size.y, 1});

    const Size area = region.areaOnPage().size();
    // These enclose the trimmed picture, not the whole box.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(area.width, 0), area.toVec(), Vec2(0, area.height)})
        attachment.points.push_back(transformPoint(attachment.pictureToBone, corner));
    return attachment;
}

int SkeletonData::boneIndex(const std::string& name) const {
    return indexByName(bones, name);
}

int SkeletonData::slotIndex(const std::string& name) const {
    return indexByName(slots, name);
}

const SkeletonData::Skin* SkeletonData::findSkin(const std::string& name) const {
    return entryOf(skins, name);
}

const SkeletonClip* SkeletonData::findClip(const std::string& name) const {
    return entryOf(clips, name);
}

const SkeletonEvent* SkeletonData::findEvent(const std::string& name) const {
    return entryOf(events, name);
}

} // namespace kovra
