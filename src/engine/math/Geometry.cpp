/*
 * Computes rectangles by way of their low and high corners, and builds and inverts the plane's
 * transforms.
 */
#include "engine/math/Geometry.h"

#include <algorithm>

namespace kovra {

namespace {

Rect between(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 topRight(const Rect& rect) {
    return {rect.maxX(), rect.maxY()};
}

} // namespace

Rect Rect::united(const Rect& other) const {
    return between(glm::min(origin(), other.origin()), glm::max(topRight(*this), topRight(other)));
}

Rect Rect::overlap(const Rect& other) const {
    const Vec2 low = glm::max(origin(), other.origin());
    // Raising the high corner to at least the low one prevents negative sizes: spans 0 to 2 and 5
    // to 7 give low 5, high 5 and width 0.
    return between(low, glm::max(low, glm::min(topRight(*this), topRight(other))));
}

Rect transformRect(const Affine& m, const Rect& rect) {
    Vec2 low = transformPoint(m, rect.origin());
    Vec2 high = low;
    // A rotation or mirroring can make any corner the outermost, so all four are measured.
    for (const Vec2& corner : {Vec2(rect.maxX(), rect.y), Vec2(rect.x, rect.maxY()), topRight(rect)}) {
        const Vec2 point = transformPoint(m, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return between(low, high);
}

Affine invert(const Affine& m) {
    // Far enough to miss every hit test, near enough to stay an ordinary number in any sum.
    constexpr float farAway = -1e6f;
    // The scaling applies first and sends every point to the origin, which the translation then
    // moves far away.
    if (std::abs(glm::determinant(m)) < 1e-20f) return translation({farAway, farAway}) * scaling({0, 0});
    return glm::inverse(m);
}

Affine translation(Vec2 offset) {
    // glm fills column by column, so the offset is the last column.
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

Affine scaling(Vec2 factors) {
    return {factors.x, 0, 0, 0, factors.y, 0, 0, 0, 1};
}

} // namespace kovra
