// The outline of any SVG shape as cubic curves, in the shape's own coordinates.
#pragma once

#include "baker/drawing/Element.h"

namespace kovra::baker {

// A point of a curve with its handles; a straight side has its handles at its thirds.
struct Knot {
    Point at, in, out;
};

// A closed curve ends with a knot where it began.
using Curve = std::vector<Knot>;

std::vector<Curve> outlineOf(const Element& shape);
// Corners, and so many points along each bent side.
std::vector<Point> pointsAlong(const Curve& curve, int pointsPerBend);
// The corners of a shape that is one polygon, in the drawing's coordinates, without repeating the first.
std::vector<Point> polygonOf(const Element& shape, int pointsPerBend);

} // namespace kovra::baker
