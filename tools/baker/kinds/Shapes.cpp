// Routes and physics shapes: property lists made from the paths of a drawing.
#include "baker/core/Data.h"
#include "baker/core/Text.h"
#include "baker/drawing/Outline.h"
#include "baker/kinds/Kinds.h"

#include <fmt/format.h>

namespace kovra::baker {

namespace {

// Written to the metadata as ptm_ratio; positions and radii are not divided by it here.
constexpr double kPointsPerMetre = 32;
constexpr int kWallPiecesPerBend = 6;
constexpr size_t kMostCorners = 8;

using Polygon = std::vector<Point>;

// Measures from the bottom left of the view box with y up. With that corner at (0,100), the point
// (30,80) is (30,-20) away and is written as "{30,20}". The doubled braces in the format print as
// single ones.
std::string pointText(const Drawing& drawing, Point point) {
    const Point game = flipped(point - drawing.viewBox().bottomLeft());
    return fmt::format("{{{},{}}}", numberText(game.x, 2), numberText(game.y, 2));
}

// The shapes of each file that the mark names.
std::map<std::string, std::vector<const Element*>> shapesByFile(const Drawing& drawing, const char* mark) {
    // Shapes whose marks lead to the same path are gathered in one list and so end up in one file.
    std::map<std::string, std::vector<const Element*>> files;
    for (const Element* shape : drawing.root().findAll(mark))
        files[shape->assetPath(shape->get(mark), ".plist")].push_back(shape);
    return files;
}

// A <use> or a group stands for the one shape in it.
const Element& shapeIn(const Element& element) {
    // Goes down through nested groups for as long as each has a single child; a group with none or
    // several is returned as it is.
    return element.tag == "g" && element.children.size() == 1 ? shapeIn(element.children.front()) : element;
}

// Looks at the turn at each corner by the sign of a cross product. Turns to both sides mean a
// dent; a corner on a straight side gives zero and counts for neither.
bool isConvex(const Polygon& polygon) {
    bool turnsLeft = false, turnsRight = false;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Point a = polygon[(i + 1) % n] - polygon[i], b = polygon[(i + 2) % n] - polygon[(i + 1) % n];
        turnsLeft |= a.x * b.y < a.y * b.x;
        turnsRight |= a.x * b.y > a.y * b.x;
    }
    return !(turnsLeft && turnsRight);
}

// Cuts a line into four-cornered pieces, one between each two neighbouring points.
std::vector<Polygon> wallPieces(const Element& shape, double thickness) {
    std::vector<Polygon> pieces;
    for (const Curve& curve : outlineOf(shape)) {
        Polygon line = pointsAlong(curve, kWallPiecesPerBend);
        // Moved before the thickness is added, so the thickness is in the drawing's units however
        // the shape itself is scaled.
        for (Point& point : line) point = apply(shape.toDrawing(), point);
        const size_t last = line.size() - 1;
        // The ends of a closed line are the same place, so the joint there can be treated like the
        // others.
        const bool closed = last > 1 && glm::distance(line[0], line[last]) < 0.01;
        // Half the thickness, square to the line from the point before to the point after.
        // Neighbouring pieces use the same value at their shared point and so meet without a gap.
        // For (0,0) to (10,0) and thickness 4 it is (0,2), and the piece has the corners (0,-2),
        // (0,2), (10,2), (10,-2).
        const auto across = [&](size_t i) {
            // In a closed line the first and last point coincide, so the neighbour before the
            // first is last - 1, and the one after the last is 1. An open end uses itself.
            const Point before = line[i > 0 ? i - 1 : closed ? last - 1 : 0];
            const Point along = glm::normalize(line[i < last ? i + 1 : closed ? 1 : last] - before);
            return Point(-along.y, along.x) * thickness / 2.0;
        };
        for (size_t i = 0; i < last; ++i)
            pieces.push_back({line[i] - across(i), line[i] + across(i), line[i + 1] + across(i + 1),
                              line[i + 1] - across(i + 1)});
    }
    return pieces;
}

Data fixtureOf(const Drawing& drawing, const Element& marked) {
    // The geometry comes from the shape inside, but the data- settings from the marked element,
    // which may be the group around it.
    const Element& shape = shapeIn(marked);
    const bool isCircle = shape.tag == "circle" && !marked.has("data-wall");
    Data fixture = Data::object({{"fixture_type", isCircle ? "CIRCLE" : "POLYGON"},
                                 {"friction", marked.number("data-friction", 0.2)},
                                 {"density", marked.number("data-density", 1)},
                                 {"restitution", marked.number("data-restitution", 0)},
                                 {"filter_categoryBits", 1},
                                 {"filter_maskBits", 0xFFFF},
                                 {"filter_groupIndex", 0},
                                 {"isSensor", false}});
    if (isCircle) {
        const Point centre = apply(shape.toDrawing(), {shape.number("cx"), shape.number("cy")});
        // The first column of the matrix is the x axis, and its length is taken as the scale: a
        // radius of 10 under a scale of 2 becomes 20.
        fixture["circle"] =
            Data::object({{"radius", shape.number("r") * glm::length(Point(shape.toDrawing()[0]))},
                          {"position", pointText(drawing, centre)}});
        return fixture;
    }
    const auto polygons = marked.has("data-wall") ? wallPieces(shape, marked.number("data-wall"))
                                                  : std::vector<Polygon>{polygonOf(shape, 2)};
    for (const Polygon& polygon : polygons) {
        // Wall pieces have four corners, so for them the convexity test is what matters: at a
        // sharp bend the long sides of a piece can cross, and it then turns both ways.
        if (polygon.size() > kMostCorners || !isConvex(polygon))
            marked.fail(
                "a solid shape must be convex, with at most 8 corners, and a wall must not bend sharply");
        Data corners;
        for (const Point& corner : polygon) corners.add(pointText(drawing, corner));
        fixture["polygons"].add(corners);
    }
    return fixture;
}

} // namespace

void bakeRoutes(const Drawing& drawing, Output& output) {
    for (const auto& [path, shapes] : shapesByFile(drawing, "data-route")) {
        // Points are numbered across the whole file, not for each curve: curves of three and two
        // knots give "0,1,2" and "3,4".
        Data points = Data::array(), curves = Data::array();
        for (const Element* marked : shapes) {
            const Element& shape = shapeIn(*marked);
            const auto text = [&](Point point) {
                return pointText(drawing, apply(shape.toDrawing(), point));
            };
            for (const Curve& curve : outlineOf(shape)) {
                std::vector<size_t> indices;
                for (const Knot& knot : curve) {
                    // The index is read before the point is added, so it is the place the point is
                    // about to take.
                    indices.push_back(points.items().size());
                    points.add(text(knot.at) + "|" + text(knot.in) + "|" + text(knot.out));
                }
                curves.add(fmt::format("{}", fmt::join(indices, ",")));
            }
        }
        output.write(path, Data::object({{"points", points}, {"curves", curves}}).propertyList());
    }
}

void bakePhysics(const Drawing& drawing, Output& output) {
    for (const auto& [path, shapes] : shapesByFile(drawing, "data-physics")) {
        Data root;
        root["metadata"] = Data::object({{"format", 1}, {"ptm_ratio", kPointsPerMetre}});
        for (const Element* shape : shapes) {
            // Shapes with the same data-body add their fixtures to one body.
            Data& body = root["bodies"][shape->require("data-body")];
            // The anchor is the corner from which pointText measures.
            body["anchorpoint"] = "{0,0}";
            body["fixtures"].add(fixtureOf(drawing, *shape));
        }
        output.write(path, root.propertyList());
    }
}

} // namespace kovra::baker
