/*
 * Sorts a picture's pixels into empty, mixed and solid areas. A scan of the image yields the
 * bounds of its ink, a flag for each tile, and patches merged from runs of like tiles; two other
 * makers fill the same structure without reading pixels. The query for emptiness relies on the
 * tile flags alone, so a coverage without tiles never reports an area as empty.
 */
#include "engine/render/Coverage.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kovra {
namespace {

constexpr int tileSide = Coverage::tileSide;

enum class Fill { Empty, Mixed, Solid };

// All four bytes count: a pixel with zero alpha but some colour is still ink.
bool isInk(Rgba pixel) {
    return std::bit_cast<std::uint32_t>(pixel) != 0;
}

// Of the tile together with the ring of pixels around it.
Fill fillOfTile(const Image& image, int left, int top) {
    // With tiles of 32, the tile at 32 reads columns 31 to 64. At the picture's edges the ring is
    // cut off.
    const int firstX = std::max(left - 1, 0);
    const int endX = std::min(left + tileSide + 1, image.width());
    const int endY = std::min(top + tileSide + 1, image.height());
    std::uint32_t any = 0;
    std::uint32_t all = ~0u;
    for (int y = std::max(top - 1, 0); y < endY; ++y) {
        const Rgba* row = &image.at(0, y);
        for (int x = firstX; x < endX; ++x) {
            any |= std::bit_cast<std::uint32_t>(row[x]);
            all &= std::bit_cast<std::uint32_t>(row[x]);
        }
        // The OR of the pixels shows whether there is any ink; the AND keeps an alpha of 255 only
        // while all of them have it. Once there is ink and that alpha is lost, no further row can
        // change the answer.
        if (any != 0 && std::bit_cast<Rgba>(all).a != 255) return Fill::Mixed;
    }
    return any == 0 ? Fill::Empty : Fill::Solid;
}

Rect inkBounds(const Image& image) {
    int left = image.width(), right = 0, top = image.height(), bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.pixels().subspan(static_cast<size_t>(y) * image.width(), image.width());
        const auto first = std::find_if(row.begin(), row.end(), isInk);
        if (first == row.end()) continue;
        left = std::min<int>(left, first - row.begin());
        // One past the last ink pixel: ink ending at column 9 gives 10. Zero therefore means that
        // no row had ink.
        right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), isInk));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {};
    // Ink in columns 5 to 9 becomes columns 4 to 10, then is cut to the picture.
    return Rect(left - 1, top - 1, right - left + 2, bottom - top + 2)
        .overlap({0, 0, image.width(), image.height()});
}

// A run of tiles joins the patch above it when that has the same width and fill.
void addRun(std::vector<Coverage::Patch>& patches, const Rect& run, Fill fill) {
    if (fill == Fill::Empty || run.width <= 0 || run.height <= 0) return;
    const bool solid = fill == Fill::Solid;
    // Searched from the newest patch back, since a patch ending where this run begins was added or
    // grown in the row of tiles before.
    const auto above = std::find_if(patches.rbegin(), patches.rend(), [&](const Coverage::Patch& patch) {
        return patch.solid == solid && patch.area.x == run.x && patch.area.width == run.width &&
               patch.area.maxY() == run.y;
    });
    if (above != patches.rend())
        above->area.height += run.height;
    else
        patches.push_back({run, solid});
}

} // namespace

Coverage Coverage::of(const Image& image) {
    Coverage coverage;
    coverage.bounds = inkBounds(image);
    coverage.tilesAcross = (image.width() + tileSide - 1) / tileSide;
    for (int top = 0; top < image.height(); top += tileSide) {
        int runStart = 0;
        Fill runFill = Fill::Empty;
        // Goes one tile past the right edge; that tile counts as empty and so closes a run that
        // reaches the edge.
        for (int left = 0; left < image.width() + tileSide; left += tileSide) {
            const Fill fill = left < image.width() ? fillOfTile(image, left, top) : Fill::Empty;
            if (left < image.width()) coverage.emptyTiles.push_back(fill == Fill::Empty);
            if (fill == runFill) continue;
            // Cutting to the bounds also trims tiles that stick out beyond the picture.
            addRun(coverage.patches, Rect(runStart, top, left - runStart, tileSide).overlap(coverage.bounds),
                   runFill);
            runStart = left;
            runFill = fill;
        }
    }
    std::ranges::stable_partition(coverage.patches, &Patch::solid);
    // A solid tile cannot touch an empty one, whose pixels would lie in its ring and make it
    // mixed. A single solid patch therefore covers the whole picture.
    coverage.solid = coverage.patches.size() == 1 && coverage.patches[0].solid;
    return coverage;
}

bool Coverage::isEmpty(const Rect& area) const {
    if (tilesAcross == 0 || area.width <= 0 || area.height <= 0) return false;
    const int rows = static_cast<int>(emptyTiles.size()) / tilesAcross;
    const int firstColumn = static_cast<int>(std::floor(area.x)) / tileSide;
    const int firstRow = static_cast<int>(std::floor(area.y)) / tileSide;
    // The end is exclusive: a right edge of 64 gives column 1, and 64.5 gives column 2.
    const int lastColumn = static_cast<int>(std::ceil(area.maxX()) - 1) / tileSide;
    const int lastRow = static_cast<int>(std::ceil(area.maxY()) - 1) / tileSide;
    // Tests the coordinates themselves, because integer division would turn -5 into tile 0.
    if (area.x < 0 || area.y < 0 || lastColumn >= tilesAcross || lastRow >= rows) return false;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (!emptyTiles[static_cast<size_t>(row) * tilesAcross + column]) return false;
    return true;
}

Coverage Coverage::inside(int width, int height, const Rect& area) {
    const Rect all(0, 0, width, height);
    Coverage coverage;
    if (area.width > 0 && area.height > 0) {
        // An area from 10.5 to 20 gets bounds from 9 to 21.
        const Vec2 low = glm::floor(area.origin()) - 1.0f;
        const Vec2 high = glm::ceil(Vec2(area.maxX(), area.maxY())) + 1.0f;
        coverage.bounds = Rect(low.x, low.y, high.x - low.x, high.y - low.y).overlap(all);
    }
    if (coverage.bounds.width > 0 && coverage.bounds.height > 0)
        coverage.patches = {{coverage.bounds, false}};
    coverage.tilesAcross = (width + tileSide - 1) / tileSide;
    for (int top = 0; top < height; top += tileSide) {
        for (int left = 0; left < width; left += tileSide) {
            const Rect ringed(left - 1, top - 1, tileSide + 2, tileSide + 2);
            const Rect met = ringed.overlap(coverage.bounds);
            // A tile is empty when its ring misses the bounds, which already hold the margin.
            coverage.emptyTiles.push_back(met.width <= 0 || met.height <= 0);
        }
    }
    return coverage;
}

Coverage Coverage::unknown(int width, int height) {
    const Rect all(0, 0, width, height);
    return {all, {{all, false}}, false};
}

} // namespace kovra
