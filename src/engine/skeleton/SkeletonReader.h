// Reads skeleton JSON, as docs/skeletons.md describes it. Kinds of attachment and timeline that it does not
// know are logged and skipped; anything that refers to what is not there fails the whole file. Safe on any
// thread.
#pragma once

#include "engine/files/Json.h"
#include "engine/skeleton/SkeletonData.h"

namespace kovra {

struct SkeletonReading {
    // Null after an error.
    std::shared_ptr<const SkeletonData> data;
    std::string error;
};

// The scale multiplies every length. A file that gives no data is reported as missing.
SkeletonReading loadSkeleton(const std::string& file, std::shared_ptr<SkeletonAtlas> atlas, float scale = 1);
SkeletonReading readSkeleton(const Json& root, std::shared_ptr<SkeletonAtlas> atlas, float scale = 1,
                             const std::string& file = {});

} // namespace kovra
