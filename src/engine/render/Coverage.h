// Where a picture is empty, solid or in between, found once when it is loaded. The renderer skips
// the empty parts and draws the solid ones unblended, because filling pixels is what a frame costs.
// Every answer leaves a margin of one pixel, so that filtering cannot tell the difference.
#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace kovra {

class Image;

struct Coverage {
    struct Patch {
        Rect area; // pixels, y counted from the first row
        bool solid = false;
    };

    static Coverage of(const Image& image);
    // For pixels that may change: everything counts as partly transparent.
    static Coverage unknown(int width, int height);
    // For pixels that are known to be empty outside an area (in pixels, y counted from the first row) and
    // may be anything inside it.
    static Coverage inside(int width, int height, const Rect& area);

    // True only when every pixel of the area, and the ring of pixels round it, is known to be empty.
    bool isEmpty(const Rect& area) const;

    Rect bounds;                // holds all that is not empty
    std::vector<Patch> patches; // disjoint, the solid ones first
    bool solid = false;         // every pixel is opaque
    // Row by row, whether each tile of `tileSide` pixels is empty together with its ring; none when unknown.
    std::vector<bool> emptyTiles;
    int tilesAcross = 0;
    static constexpr int tileSide = 32;
};

} // namespace kovra
