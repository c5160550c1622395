/*
 * Turns an SVG shape into cubic curves, and curves into points. Shapes other than paths are first
 * rewritten as path data, so that one reader deals with them all. It consumes the text from the
 * front while a pen tracks the current place, and lines, quadratics and arcs all end up in cubic,
 * which appends a knot. pointsAlong samples such a curve, and polygonOf moves the samples into the
 * drawing's coordinates. Malformed data ends in a failure reported against the shape.
 */
#include "baker/drawing/Outline.h"

#include "baker/core/Text.h"

#include <numbers>

namespace kovra::baker {

namespace {

using std::numbers::pi;
constexpr double kTiny = 1e-6;

// rest_ is a view into data_, so data_ must be declared first and a reader must not be copied.
class PathReader {
public:
    PathReader(const Element& shape, std::string data)
        : shape_(shape), data_(std::move(data)), rest_(data_) {}

    std::vector<Curve> read() {
        char command = 0;
        while (skipBlanks()) {
            if (std::isalpha(static_cast<unsigned char>(rest_[0]))) {
                command = rest_[0];
                rest_.remove_prefix(1);
            } else if (std::toupper(command) == 'Z') {
                // Z takes no numbers, so going on with it here would loop without consuming
                // anything.
                fail();
            }
            // Fixed before the segment is read: all points of a relative curve count from where
            // the segment began.
            base_ = std::islower(command) ? pen_ : Point();
            step(char(std::toupper(command)));
            // Further pairs after a move are lines: "M0 0 5 5" draws a side to 5 5. The polygon
            // and polyline texts rely on this.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
        return curves_;
    }

private:
    [[noreturn]] void fail() const {
        const size_t at = data_.size() - rest_.size(), shown = std::min<size_t>(at, 30);
        shape_.fail(fmt::format("this path has too few or too many numbers after \"{}\"",
                                data_.substr(at - shown, shown)));
    }

    bool skipBlanks() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n,"), rest_.size()));
        return !rest_.empty();
    }

    double number() {
        const auto value = takeNumber(rest_);
        if (!value) fail();
        return *value;
    }

    // Takes a single character, since flags may be written without gaps: "0110 5" is the flags 0
    // and 1, then the point 10 5.
    bool flag() {
        if (!skipBlanks() || (rest_[0] != '0' && rest_[0] != '1')) fail();
        const bool value = rest_[0] == '1';
        rest_.remove_prefix(1);
        return value;
    }

    Point point() {
        // Read on its own line because the order in which arguments are evaluated is not fixed.
        const double x = number();
        return base_ + Point(x, number());
    }

    // With the pen at 10 0 and the last handle at 8 3, the result is 12 -3. After a command
    // outside the given family it is the pen itself.
    Point mirroredHandle(std::string_view after) const {
        return after.find(previous_) == after.npos ? pen_ : 2.0 * pen_ - handle_;
    }

    void step(char command) {
        if (curves_.empty() && command != 'M') fail();
        switch (command) {
        case 'M':
            pen_ = point();
            curves_.push_back({{pen_, pen_, pen_}});
            break;
        case 'L': line(point()); break;
        case 'H': line({base_.x + number(), pen_.y}); break;
        case 'V': line({pen_.x, base_.y + number()}); break;
        case 'Z':
            // An arc's computed end may miss the start by a rounding error; the tolerance keeps
            // that from becoming a tiny extra side.
            if (glm::distance(pen_, curves_.back()[0].at) > kTiny) line(curves_.back()[0].at);
            break;
        case 'C':
        case 'S': {
            const Point first = command == 'C' ? point() : mirroredHandle("CS");
            handle_ = point();
            cubic(first, handle_, point());
            break;
        }
        case 'Q':
        case 'T': {
            handle_ = command == 'Q' ? point() : mirroredHandle("QT");
            const Point end = point();
            // handle_ keeps the quadratic control point for a following T, while the cubic handles
            // lie two thirds of the way to it: from 0 0 by 3 3 to 6 0 they are 2 2 and 4 2.
            cubic(glm::mix(pen_, handle_, 2.0 / 3), glm::mix(end, handle_, 2.0 / 3), end);
            break;
        }
        case 'A': arc(); break;
        default: fail();
        }
        previous_ = command;
    }

    void cubic(Point first, Point second, Point end) {
        curves_.back().back().out = first;
        curves_.back().push_back({end, second, end});
        pen_ = end;
    }

    void line(Point end) { cubic(glm::mix(pen_, end, 1.0 / 3), glm::mix(pen_, end, 2.0 / 3), end); }

    // Works where the ellipse is the unit circle.
    void arc() {
        const double radiusX = std::abs(number()), radiusY = std::abs(number()), tilt = number();
        const bool large = flag(), clockwise = flag();
        const Point end = point();
        // Zero radii would leave the matrix below without an inverse, and equal ends would leave
        // the chord without a direction.
        if (radiusX < kTiny || radiusY < kTiny || glm::distance(pen_, end) < kTiny) return line(end);

        const Matrix fromCircle = rotation(tilt) * scaling({radiusX, radiusY});
        const Point from = apply(glm::inverse(fromCircle), pen_), to = apply(glm::inverse(fromCircle), end);
        // An ellipse too small to span both ends is enlarged until the chord is its diameter.
        const double halfChord = glm::distance(from, to) / 2, radius = std::max(1.0, halfChord);
        const Point along = glm::normalize(to - from);
        // The centre lies off the middle of the chord, and the flags choose the side. From 1 0 to
        // 0 1, small and clockwise, the rise is about 0.707 and the centre 0 0.
        const double rise =
            std::sqrt(radius * radius - halfChord * halfChord) * (large == clockwise ? -1 : 1);
        const Point centre = (from + to) / 2.0 + Point(-along.y, along.x) * rise;

        const double shortSweep = 2 * std::asin(halfChord / radius);
        const double sweep = (large ? 2 * pi - shortSweep : shortSweep) * (clockwise ? 1 : -1);
        // Each piece turns a quarter circle at most, which a cubic follows closely; the small
        // subtraction keeps rounding from adding a piece to an exact half turn.
        const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / (pi / 2) - kTiny)));
        const double turn = sweep / pieces, reach = 4.0 / 3 * std::tan(turn / 4);
        const auto onCircle = [&](double angle, double tangent) {
            const Point spoke(std::cos(angle), std::sin(angle));
            return apply(fromCircle, centre + radius * (spoke + tangent * Point(-spoke.y, spoke.x)));
        };
        double angle = std::atan2(from.y - centre.y, from.x - centre.x);
        for (int i = 0; i < pieces; ++i, angle += turn)
            cubic(onCircle(angle, reach), onCircle(angle + turn, -reach), onCircle(angle + turn, 0));
    }

    const Element& shape_;
    const std::string data_;
    std::string_view rest_;
    std::vector<Curve> curves_;
    Point pen_{}, base_{}, handle_{};
    char previous_ = ' ';
};

std::string pathDataOf(const Element& shape) {
    const auto n = [&](const char* name) { return shape.number(name); };
    if (shape.tag == "path") return shape.get("d");
    if (shape.tag == "polygon") return "M" + shape.require("points") + "Z";
    if (shape.tag == "polyline") return "M" + shape.require("points");
    if (shape.tag == "line") return fmt::format("M{} {} {} {}", n("x1"), n("y1"), n("x2"), n("y2"));
    if (shape.tag == "rect")
        return fmt::format("M{} {}h{}v{}H{}Z", n("x"), n("y"), n("width"), n("height"), n("x"));
    if (!shape.isShape()) shape.fail("this must be a single shape, such as a path");
    const double rx = shape.number("rx", shape.number("ry", n("r"))), ry = shape.number("ry", rx);
    // Two half turns, because an arc that ends where it starts would become a line. A circle of
    // radius 5 at 10 10 goes from 15 10 to 5 10 and back.
    return fmt::format("M{0} {1}A{3} {4} 0 0 1 {2} {1}A{3} {4} 0 0 1 {0} {1}Z", n("cx") + rx, n("cy"),
                       n("cx") - rx, rx, ry);
}

} // namespace

std::vector<Curve> outlineOf(const Element& shape) {
    return PathReader(shape, pathDataOf(shape)).read();
}

std::vector<Point> pointsAlong(const Curve& curve, int pointsPerBend) {
    std::vector<Point> points{curve.front().at};
    for (size_t i = 1; i < curve.size(); ++i) {
        const Point a = curve[i - 1].at, b = curve[i - 1].out, c = curve[i].in, d = curve[i].at;
        // Handles at the thirds mark a side made by line, which needs just its end point.
        const bool straight =
            glm::distance(b, glm::mix(a, d, 1.0 / 3)) + glm::distance(c, glm::mix(a, d, 2.0 / 3)) < kTiny;
        const int count = straight ? 1 : pointsPerBend;
        for (int k = 1; k <= count; ++k) {
            const double t = double(k) / count, u = 1 - t;
            points.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
    }
    return points;
}

std::vector<Point> polygonOf(const Element& shape, int pointsPerBend) {
    const auto curves = outlineOf(shape);
    if (curves.size() != 1 || curves[0].size() < 3) shape.fail("this must be one closed outline");
    std::vector<Point> points = pointsAlong(curves[0], pointsPerBend);
    // A circle has four bends, so 8 points per bend give 33 points, of which the last repeats the
    // first and is dropped.
    if (glm::distance(points.front(), points.back()) < kTiny) points.pop_back();
    for (Point& point : points) point = apply(shape.toDrawing(), point);
    return points;
}

} // namespace kovra::baker
