// A loaded skeleton and its atlas, shared by the cache and by every node made from it, so that its use count
// tells whether any node still needs it.
#pragma once

#include "engine/base/Object.h"

namespace kovra {

class SkeletonAtlas;
struct SkeletonData;

class HXSkeletonData : public Object {
public:
    HXSkeletonData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<SkeletonAtlas> atlas)
        : data_(std::move(data)), atlas_(std::move(atlas)) {}

    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return data_; }
    const std::shared_ptr<SkeletonAtlas>& getAtlas() const { return atlas_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<SkeletonAtlas> atlas_;
};

} // namespace kovra
