// Where the packer puts pictures, seen as the game's renderer sees the page.
#include "baker/kinds/Atlas.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

#include <bit>
#include <gtest/gtest.h>

namespace kovra {
namespace {

// An opaque picture. Cairo has to be told of pixels written directly into a surface, or it may go
// on with what it knew of it before.
baker::Bitmap inked(glm::ivec2 size) {
    baker::Bitmap bitmap(size);
    for (uint32_t& pixel : bitmap.pixels()) pixel = 0xff336699;
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

// Copies the 32 bits of each pixel unchanged, without reordering colour channels; the test looks
// at places and not at colours.
Image imageOf(const baker::Bitmap& page) {
    Image image(page.size().x, page.size().y);
    for (size_t i = 0; i < page.pixels().size(); ++i)
        image.pixels()[i] = std::bit_cast<Rgba>(page.pixels()[i]);
    return image;
}

TEST(Atlas, APictureWithNothingInItLiesWhereTheGameDrawsNothing) {
    const baker::Atlas atlas = baker::packAtlas(
        {inked({50, 70}), baker::Bitmap({4, 4}), inked({31, 66}), baker::Bitmap({4, 4}), inked({90, 20})});
    EXPECT_EQ(atlas.spots[1].corner, atlas.spots[3].corner) << "equal pictures share a place";
    const Rect empty(atlas.spots[1].corner.x, atlas.spots[1].corner.y, 4, 4);
    const Coverage coverage = Coverage::of(imageOf(atlas.pages[atlas.spots[1].page]));
    for (const Coverage::Patch& patch : coverage.patches) {
        const Rect overlap = patch.area.overlap(empty);
        // Areas that merely touch have an overlap of no width or no height, which is allowed.
        EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
            << "a patch at " << patch.area.x << ", " << patch.area.y << " reaches the empty picture";
    }
    // Without this, a coverage with no patches at all would pass the check above.
    for (const size_t inkedOne : {0, 2, 4}) {
        const glm::ivec2 corner = atlas.spots[inkedOne].corner;
        EXPECT_TRUE(std::ranges::any_of(coverage.patches, [&](const Coverage::Patch& patch) {
            return patch.area.overlap(Rect(corner.x, corner.y, 1, 1)).width > 0;
        }));
    }
}

} // namespace
} // namespace kovra
