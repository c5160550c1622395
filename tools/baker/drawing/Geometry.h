// Points, boxes, transforms and colours of drawings.
#pragma once

#include <glm/glm.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kovra::baker {

using Point = glm::dvec2;
using Matrix = glm::dmat3;
// Red, green, blue and alpha from 0 to 1.
using Colour = glm::dvec4;

Matrix translation(Point offset);
Matrix scaling(Point factors);
// From the x axis towards the y axis.
Matrix rotation(double degrees);
Point apply(const Matrix& matrix, Point point);
// Reads the value of an SVG transform attribute.
std::optional<Matrix> parseTransform(std::string_view text);
std::string transformText(const Matrix& matrix);

// Reads #rgb, #rgba, #rrggbb or #rrggbbaa.
std::optional<Colour> parseColour(std::string_view text);
// As rrggbbaa.
std::string colourDigits(Colour colour);

struct Box {
    Point low{std::numeric_limits<double>::infinity()};
    Point high{-std::numeric_limits<double>::infinity()};

    static Box at(Point corner, Point size) { return {corner, corner + size}; }
    static Box around(Point centre, Point size) { return at(centre - size / 2.0, size); }

    bool isEmpty() const { return low.x > high.x || low.y > high.y; }
    Point size() const { return high - low; }
    Point centre() const { return (low + high) / 2.0; }
    // With y down, as in a drawing.
    Point bottomLeft() const { return {low.x, high.y}; }

    void include(const Box& other);
    void include(Point point) { include(Box{point, point}); }
    Box grown(Point margin) const { return {low - margin, high + margin}; }
    Box within(const Box& other) const;
    Box transformed(const Matrix& matrix) const;
};

// Turns an offset with y down into one with y up, and back.
inline Point flipped(Point offset) {
    return {offset.x, -offset.y};
}

} // namespace kovra::baker
