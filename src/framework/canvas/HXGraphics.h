// Works on the pixels of an image in memory. Points are whole pixels, x the column and y the row as stored.
// Outside the image a pixel reads as transparent and cannot be written.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

namespace kovra {

class HXGraphics {
public:
    using Boundaries = std::vector<Rgba>;

    static void setPointColor(Image& image, int x, int y, Rgba color);
    static void getPointColor(const Image& image, int x, int y, Rgba& color) {
        color = getImagePointColor(image, x, y);
    }
    static void setImagePointColor(Image& image, int x, int y, Rgba color) {
        setPointColor(image, x, y, color);
    }
    static void getImagePointColor(const Image& image, int x, int y, Rgba& color) {
        getPointColor(image, x, y, color);
    }
    static Rgba getImagePointColor(const Image& image, int x, int y);

    // Two colours match when the differences of their four channels add up to the tolerance at most.
    static bool matchesAnyColor(Rgba color, const Boundaries& boundaries, int tolerance);

    // Multiply and divide the colours by their alpha, rounding down.
    static void blendAlpha(Image& image);
    static void unblendAlpha(Image& image);

    // Floods the region around the point up to the boundary colours. The image's outermost pixels are left
    // alone, unless the point itself lies among them.
    static void fillColor(Image& image, Vec2 point, Rgba fill, const Boundaries& boundaries, int tolerance);
    static void fillColor(Image& image, Vec2 point, Rgba fill, Rgba boundary, int tolerance);
    // Rightwards from the seed itself, or leftwards from its neighbour. Gives the number of pixels written.
    static int fillLine(Image& image, Vec2 seed, Rgba fill, const Boundaries& boundaries, bool leftwards,
                        int tolerance);
    // One seed for each run that is still to be filled in that span of the row.
    static void searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int left, int right, int row,
                              Rgba fill, const Boundaries& boundaries, int tolerance);
};

} // namespace kovra
