// Points, sizes, rectangles and transforms, in design points with y up. Rectangles include their edges.
#pragma once

#include <glm/glm.hpp>

namespace kovra {

// glm gives these `length`, `distance`, `dot`, `normalize` and `mix`. Factors must be floats.
using Vec2 = glm::vec2;
// Columns: the x axis, the y axis, the origin. `outer * inner` applies inner first.
using Affine = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;

    Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    Vec2 toVec() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W w, H h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }

    bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    bool intersects(const Rect& o) const {
        return x <= o.maxX() && o.x <= maxX() && y <= o.maxY() && o.y <= maxY();
    }
    // The smallest rectangle around both.
    Rect united(const Rect& other) const;
    // What both cover; of size 0 where they do not meet.
    Rect overlap(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

inline Vec2 transformPoint(const Affine& m, Vec2 p) {
    return {m[0].x * p.x + m[1].x * p.y + m[2].x, m[0].y * p.x + m[1].y * p.y + m[2].y};
}

// `outer * inner` at less than half the cost, for the path that every node takes in every frame.
inline Affine combine(const Affine& outer, const Affine& inner) {
    const auto axis = [&](int i) { return outer[0] * inner[i].x + outer[1] * inner[i].y; };
    return {axis(0), axis(1), axis(2) + outer[2]};
}

// The upright box around the transformed rectangle.
Rect transformRect(const Affine& m, const Rect& rect);
// A transform that flattens the plane (a scale of 0) inverts to one that sends every point far away.
Affine invert(const Affine& m);
Affine translation(Vec2 offset);
Affine scaling(Vec2 factors);

} // namespace kovra
