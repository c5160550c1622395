/*
 * Edits pixels in memory: single points, colours scaled by alpha, and a flood fill by rows. The
 * fill works off a stack of seeds. For each seed, fillLine writes the row to both sides, and
 * searchNewSeed then pushes seeds for the runs still unfilled above and below that span. Pixels
 * that already have the fill colour start no run there, which keeps neighbouring rows from seeding
 * each other without end.
 */
#include "framework/canvas/HXGraphics.h"

#include "engine/files/Numbers.h"

#include <algorithm>

namespace kovra {
namespace {

// The change gets a channel from 0 to 255 and the alpha from 0 to 1. It must return a value that
// fits a byte, as the cast is undefined for others. Alpha itself stays as it is.
template <class Change>
void changeColors(Image& image, Change change) {
    for (Rgba& pixel : image.pixels()) {
        const float alpha = pixel.a / 255.0f;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(change(*channel, alpha));
    }
}

} // namespace

void HXGraphics::setPointColor(Image& image, int x, int y, Rgba color) {
    if (image.contains(x, y)) image.at(x, y) = color;
}

Rgba HXGraphics::getImagePointColor(const Image& image, int x, int y) {
    return image.contains(x, y) ? image.at(x, y) : Rgba();
}

bool HXGraphics::matchesAnyColor(Rgba color, const Boundaries& boundaries, int tolerance) {
    return std::ranges::any_of(boundaries, [=](Rgba other) {
        return std::abs(color.r - other.r) + std::abs(color.g - other.g) + std::abs(color.b - other.b) +
                   std::abs(color.a - other.a) <=
               tolerance;
    });
}

void HXGraphics::blendAlpha(Image& image) {
    changeColors(image, [](float channel, float alpha) { return channel * alpha; });
}

void HXGraphics::unblendAlpha(Image& image) {
    // The limit catches channels larger than their alpha: 200 at alpha 100 would give 510.
    changeColors(
        image, [](float channel, float alpha) { return alpha > 0 ? std::min(channel / alpha, 255.0f) : 0; });
}

int HXGraphics::fillLine(Image& image, Vec2 seed, Rgba fill, const Boundaries& boundaries, bool leftwards,
                         int tolerance) {
    const int start = truncateToInt(seed.x);
    const int y = truncateToInt(seed.y);
    if (!image.contains(start, y)) return 0;
    // In a row of 10, a seed at 4 has room for 3 pixels on its left (3 to 1) and 5 on its right (4
    // to 8).
    const int room = leftwards ? start - 1 : image.width() - 1 - start;
    int written = 0;
    for (; written < room; ++written) {
        Rgba& pixel = image.at(leftwards ? start - 1 - written : start + written, y);
        if (matchesAnyColor(pixel, boundaries, tolerance)) break;
        pixel = fill;
    }
    return written;
}

void HXGraphics::searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int left, int right, int row,
                               Rgba fill, const Boundaries& boundaries, int tolerance) {
    if (row <= 0 || row >= image.height() - 1) return;
    right = std::min(right, image.width() - 1);
    bool inRun = false;
    for (int x = std::max(left, 0); x <= right; ++x) {
        const Rgba pixel = image.at(x, row);
        const bool fillable = pixel != fill && !matchesAnyColor(pixel, boundaries, tolerance);
        // The seed lies one past the run. If 1 and 2 are fillable and 3 is not, it is put at 3,
        // and the leftward pass writes 2 and 1.
        if (inRun && !fillable) seeds.emplace_back(x, row);
        inRun = fillable;
    }
    // A run that reaches the end of the span gets its seed on its last pixel, and the rightward
    // pass may carry it further.
    if (inRun) seeds.emplace_back(right, row);
}

void HXGraphics::fillColor(Image& image, Vec2 point, Rgba fill, const Boundaries& boundaries, int tolerance) {
    // The clamps below need at least one column and one row.
    if (image.pixels().empty()) return;
    std::vector<Vec2> seeds{Vec2(std::clamp(truncateToInt(point.x), 0, image.width() - 1),
                                 std::clamp(truncateToInt(point.y), 0, image.height() - 1))};
    while (!seeds.empty()) {
        const glm::ivec2 seed = seeds.back();
        seeds.pop_back();
        const int left = seed.x - fillLine(image, seed, fill, boundaries, true, tolerance);
        // The count includes the seed: 3 pixels from 5 end at 7. If nothing was written on either
        // side, right is less than left and no row is searched.
        const int right = seed.x + fillLine(image, seed, fill, boundaries, false, tolerance) - 1;
        for (const int row : {seed.y - 1, seed.y + 1})
            searchNewSeed(image, seeds, left, right, row, fill, boundaries, tolerance);
    }
}

void HXGraphics::fillColor(Image& image, Vec2 point, Rgba fill, Rgba boundary, int tolerance) {
    fillColor(image, point, fill, Boundaries{boundary}, tolerance);
}

} // namespace kovra
