/*
 * Grows boxes from points and tests rays against them. An empty box has its low at plus infinity
 * and its high at minus infinity, so the first merge simply takes over the other box, and merging
 * an empty one changes nothing.
 */
#include "engine/model3d/Box3D.h"

#include <algorithm>

namespace kovra {

void Box3D::include(Vec3 point) {
    merge({point, point});
}

void Box3D::merge(const Box3D& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

std::array<Vec3, 8> Box3D::corners() const {
    return {Vec3(low.x, high.y, high.z),
            Vec3(low.x, low.y, high.z),
            Vec3(high.x, low.y, high.z),
            high,
            Vec3(high.x, high.y, low.z),
            Vec3(high.x, low.y, low.z),
            low,
            Vec3(low.x, high.y, low.z)};
}

Box3D Box3D::transformed(const glm::mat4& transform) const {
    Box3D result;
    // The corners of an empty box are infinite, and transforming them would not give an empty box
    // again.
    if (isEmpty()) return result;
    for (const Vec3& corner : corners()) result.include(transform * glm::vec4(corner, 1));
    return result;
}

bool Ray::hits(const Box3D& box, const glm::mat4& boxToWorld) const {
    if (box.isEmpty() || glm::determinant(boxToWorld) == 0) return false;
    const glm::mat4 toBox = glm::inverse(boxToWorld);
    const Vec3 from = toBox * glm::vec4(origin, 1);
    // The 0 leaves out the translation, as a direction has no place. Its length is kept, so
    // distances along the ray mean the same on all three axes.
    const Vec3 along = toBox * glm::vec4(direction, 0);
    if (glm::any(glm::isnan(from + along))) return false;

    // Starting from 0 rules out boxes behind the ray's origin.
    float enters = 0;
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, and dividing by 0 could give NaN.
        if (along[axis] == 0) {
            if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
            continue;
        }
        const float atLow = (box.low[axis] - from[axis]) / along[axis];
        const float atHigh = (box.high[axis] - from[axis]) / along[axis];
        enters = std::max(enters, std::min(atLow, atHigh));
        leaves = std::min(leaves, std::max(atLow, atHigh));
    }
    // The ray hits if it is between all three pairs of faces at once. Inside x from 1 to 3 and y
    // from 4 to 6, it enters at 4 but leaves at 3, a miss.
    return enters <= leaves;
}

} // namespace kovra
