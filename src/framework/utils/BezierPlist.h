// A file of paths: points with their two handles, and curves that string the points together.
#pragma once

#include "engine/math/Geometry.h"

#include <string>
#include <vector>

namespace kovra {

struct BezierPoint {
    Vec2 point;
    Vec2 incoming;
    Vec2 outgoing;
};

struct BezierPlist {
    // Empty, and reported as missing, when the file cannot be read or lacks its points or its curves.
    static BezierPlist load(const std::string& file);

    std::vector<BezierPoint> points;
    // Indexes into `points`; those that name no point have been dropped.
    std::vector<std::vector<int>> curves;
};

} // namespace kovra
