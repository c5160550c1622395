/*
 * Does plane geometry on rectangles and angles, and converts lengths between design points and
 * device pixels by the director's ratio.
 */
#include "engine/scene/Director.h"
#include "framework/utils/HXUtils.h"

#include <cmath>
#include <numbers>

namespace kovra {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;

int toPixels(int points) {
    // The cast cuts towards zero: at 1.5 pixels per point, 3 points are 4 pixels.
    return static_cast<int>(static_cast<float>(points) * director().pixelsPerPoint());
}

float toPoints(int pixels) {
    return static_cast<float>(pixels) / director().pixelsPerPoint();
}

} // namespace

Rect HXUtils::zoomRect(const Rect& rect, float factor) {
    return {rect.origin() - rect.size().toVec() * ((factor - 1) / 2), rect.size() * factor};
}

float HXUtils::twoPointRadian(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    // The result lies between -pi/2 and pi/2, so swapping the points changes nothing.
    if (d.y == 0) return 0;
    return d.x == 0 ? halfTurn / 2 : std::atan(d.y / d.x);
}

// Widens the slope to the full direction from b to a, from 0 up to 2 pi. For a = (0, 1) and b =
// (1, 0) the slope is -pi/4 and the result 3 pi/4.
float HXUtils::twoPointRadianNormal(Vec2 a, Vec2 b) {
    const float slope = twoPointRadian(a, b);
    if (a.x > b.x) return slope < 0 ? slope + 2 * halfTurn : slope;
    return a.y <= b.y || slope < 0 ? slope + halfTurn : slope;
}

// Takes the shorter way round, so 350 and 10 are 20 apart. The angles must lie within 360 of each
// other.
float HXUtils::subDegree(float a, float b) {
    const float apart = std::abs(a - b);
    return apart > 180 ? 360 - apart : apart;
}

// The director's frame is the viewport itself, so the origin is 0 however often the alignment adds it.
int HXUtils::design2RuntimeX(int x, HXAlignment) {
    return toPixels(x);
}

int HXUtils::design2RuntimeY(int y, HXAlignment) {
    return toPixels(y);
}

int HXUtils::design2RuntimeW(int width) {
    return toPixels(width);
}

int HXUtils::design2RuntimeH(int height) {
    return toPixels(height);
}

float HXUtils::runtime2DesignW(int pixels) {
    return toPoints(pixels);
}

float HXUtils::runtime2DesignH(int pixels) {
    return toPoints(pixels);
}

} // namespace kovra
