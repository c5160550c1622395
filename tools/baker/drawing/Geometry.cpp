/*
 * Does the arithmetic of drawings: it reads and writes SVG transforms and colours, and joins, cuts
 * and transforms boxes. Matrices act on column vectors, so in a product the rightmost factor acts
 * first. The parsers return no value for text they cannot read and leave the error message to the
 * caller.
 */
#include "baker/drawing/Geometry.h"

#include "baker/core/Text.h"

#include <fmt/core.h>

#include <charconv>

namespace kovra::baker {

namespace {

// The number of arguments decides along with the name. The forms with six and three come first,
// then those that take one or two, and past the second count check exactly one is left.
std::optional<Matrix> transformStep(const std::string& name, const std::vector<double>& n) {
    const size_t count = n.size();
    // glm takes its values column by column, which is also the order of SVG's six numbers; the
    // zeros and the one fill the bottom row.
    if (name == "matrix" && count == 6) return Matrix(n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1);
    // Read from the right: the centre moves to the origin, the turn happens there, and the centre
    // moves back.
    if (name == "rotate" && count == 3)
        return translation({n[1], n[2]}) * rotation(n[0]) * translation({-n[1], -n[2]});
    if (count == 0 || count > 2) return std::nullopt;
    if (name == "translate") return translation({n[0], count == 2 ? n[1] : 0});
    // With one number back is the same as front, so scale(2) is even in both directions.
    if (name == "scale") return scaling({n[0], n.back()});
    if (count == 2) return std::nullopt;
    if (name == "rotate") return rotation(n[0]);
    const double slant = std::tan(glm::radians(n[0]));
    if (name == "skewX") return Matrix(1, 0, 0, slant, 1, 0, 0, 0, 1);
    if (name == "skewY") return Matrix(1, slant, 0, 0, 1, 0, 0, 0, 1);
    return std::nullopt;
}

} // namespace

Matrix translation(Point offset) {
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

Matrix scaling(Point factors) {
    return {factors.x, 0, 0, 0, factors.y, 0, 0, 0, 1};
}

Matrix rotation(double degrees) {
    const double c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {c, s, 0, -s, c, 0, 0, 0, 1};
}

// The third coordinate of 1 is what lets the matrix's translation take effect.
Point apply(const Matrix& matrix, Point point) {
    return matrix * glm::dvec3(point, 1);
}

std::optional<Matrix> parseTransform(std::string_view text) {
    Matrix result(1);
    // Cutting at the closing brackets leaves pieces such as "scale(2". Each is multiplied on the
    // right, so the last step written acts first on a point, as SVG wants.
    for (const std::string& step : split(text, ")")) {
        const size_t open = step.find('(');
        if (open == step.npos) return std::nullopt;
        const auto name = split(step.substr(0, open), ", ");
        const auto numbers = parseNumbers(step.substr(open + 1));
        const auto matrix = numbers && name.size() == 1 ? transformStep(name[0], *numbers) : std::nullopt;
        if (!matrix) return std::nullopt;
        result *= *matrix;
    }
    return result;
}

std::string transformText(const Matrix& m) {
    return fmt::format("matrix({:.9g} {:.9g} {:.9g} {:.9g} {:.9g} {:.9g})", m[0].x, m[0].y, m[1].x, m[1].y,
                       m[2].x, m[2].y);
}

std::optional<Colour> parseColour(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits are one per channel, more are two: 6 digits make 3 channels and 8 make 4,
    // while 5 or 7 leave a remainder and are refused.
    const size_t digits = text.size() > 4 ? 2 : 1;
    const size_t channels = text.size() / digits;
    if (text.size() % digits != 0 || channels < 3 || channels > 4) return std::nullopt;
    // Starting from ones makes a colour without alpha opaque.
    Colour colour(1);
    for (size_t i = 0; i < channels; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Dividing by 15 makes the short form match the long one: 8/15 equals 0x88/255.
        colour[int(i)] = value / (digits == 2 ? 255.0 : 15.0);
    }
    return colour;
}

std::string colourDigits(Colour colour) {
    const glm::ivec4 bytes = glm::round(glm::clamp(colour, 0.0, 1.0) * 255.0);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

void Box::include(const Box& other) {
    // A box may be inverted along one axis only, and its other axis would still stretch this one.
    if (other.isEmpty()) return;
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

Box Box::within(const Box& other) const {
    const Box shared{glm::max(low, other.low), glm::min(high, other.high)};
    // Returns the standard empty box, whose infinities let a later include start afresh. Boxes
    // that only touch share a box of zero width, which is not empty.
    return shared.isEmpty() ? Box{} : shared;
}

Box Box::transformed(const Matrix& matrix) const {
    Box result;
    // Infinite corners times a zero in the matrix would give NaN.
    if (isEmpty()) return result;
    // All four corners are needed, since after a turn any of them may be the outermost.
    for (const Point& corner : {low, high, bottomLeft(), Point(high.x, low.y)})
        result.include(apply(matrix, corner));
    return result;
}

} // namespace kovra::baker
