/*
 * Tells when a picture has been painted over, by sampling the centres of square cells. separRect
 * collects the coloured cells, and checkPaintFinished strikes off those found painted.
 */
#include "games/homes1to3/CoverageGrid.h"

#include "engine/render/RenderTexture.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr int brightestBlank = 9;
constexpr int testIntervalMs = 300;

bool hasColourAt(const Image& image, Vec2 point) {
    if (point.x <= 0 || point.y <= 0 || point.x >= image.width() || point.y >= image.height()) return false;
    // Points count from the bottom and rows from the top. A y of 0 would give a row past the last,
    // so the test above excludes it.
    const Rgba pixel = image.at(static_cast<int>(point.x), static_cast<int>(image.height() - point.y));
    return pixel.r > brightestBlank || pixel.g > brightestBlank || pixel.b > brightestBlank;
}

} // namespace

void CoverageGrid::separRect(const Image& picture, int side) {
    all_.clear();
    // The side must be positive, or the loops never advance.
    for (int y = side / 2; y < picture.height(); y += side) {
        for (int x = side / 2; x < picture.width(); x += side) {
            if (hasColourAt(picture, {x, y})) all_.emplace_back(x, y);
        }
    }
    left_ = all_;
}

bool CoverageGrid::checkPaintFinished(const RenderTexture& painted) {
    // Between tests the answer is false, even once all is painted.
    if (!HXUtils::canClick("checkimage", testIntervalMs)) return false;
    if (isFinished()) return true;
    const Image image = painted.image();
    std::erase_if(left_, [&](Vec2 centre) { return hasColourAt(image, centre + probe_); });
    return isFinished();
}

} // namespace kovra
