/*
 * Checks the pixel routines on small images whose results can be worked out by hand. The flood
 * fill tests write images as rows of characters: filled() turns them into pixels, runs the fill
 * and marks the filled pixels in the rows, so input and expectation read alike. The rest covers
 * multiplying by alpha, dividing by it and reading outside the image.
 */
#include "framework/canvas/HXGraphics.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

using Rows = std::vector<std::string>;

// '#' is the boundary, '+' and '*' differ from it by 30 and 31, 'o' is the fill.
const std::map<char, Rgba> legend = {{'.', ink::white},
                                     {'#', {10, 10, 10, 255}},
                                     {'+', {20, 20, 20, 255}},
                                     {'*', {21, 20, 20, 255}},
                                     {'o', ink::red}};

// Pixels that aren't filled keep their input character, so a changed outline shows only where it
// took the fill colour.
Rows filled(Rows rows, Vec2 point, int tolerance = 0) {
    Image image(rows[0].size(), rows.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = legend.at(rows[y][x]);
    HXGraphics::fillColor(image, point, legend.at('o'), legend.at('#'), tolerance);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y) == legend.at('o')) rows[y][x] = 'o';
    return rows;
}

TEST(Graphics, AFillGoesRoundCornersAndStopsAtTheOutline) {
    // The fill runs down the first column pair, along the fourth row and up again into the middle
    // pocket. The right part has no opening to it and stays blank.
    EXPECT_EQ(filled({"#########", "#..#..#.#", "#..#.##.#", "#....#..#", "#########"}, {1, 1}),
              (Rows{"#########", "#oo#oo#.#", "#oo#o##.#", "#oooo#..#", "#########"}));
    // The difference is summed over the channels: '+' differs by 3 x 10 = 30, which is within the
    // tolerance and stops the fill, while '*' with 31 is painted over.
    EXPECT_EQ(filled({"#######", "#.+.*.#", "#######"}, {5, 1}, 30), (Rows{"#######", "#.+ooo#", "#######"}));
    // Started on the outline itself, the fill takes the area to the left and leaves both the
    // outline and the right side.
    EXPECT_EQ(filled({"######", "#..#.#", "######"}, {3, 1}), (Rows{"######", "#oo#.#", "######"}));
}

TEST(Graphics, AFillLeavesTheImagesBorderAloneUnlessItStartsThere) {
    const Rows blank(4, ".....");
    EXPECT_EQ(filled(blank, {2, 2}), (Rows{".....", ".ooo.", ".ooo.", "....."}));
    // A point outside is moved to the nearest pixel, here {0, 0}. The fill then takes its own row
    // from there, but still not the last column.
    EXPECT_EQ(filled(blank, {-7, -7}), (Rows{"oooo.", ".ooo.", ".ooo.", "....."}));
    // With a tolerance of -1 not even an exact match is an outline, so the fill runs over '#' up
    // to the image's border.
    EXPECT_EQ(filled({"#####", "##.##", "#####"}, {2, 1}, -1), (Rows{"#####", "#ooo#", "#####"}));
}

TEST(Graphics, AlphaIsMultipliedAndDividedRoundingDown) {
    Image image(2, 1);
    HXGraphics::setPointColor(image, 0, 0, {200, 100, 50, 128});
    HXGraphics::blendAlpha(image);
    // 200 x 128 / 255 = 100.4 becomes 100, and back again 100 x 255 / 128 = 199.2 becomes 199, so
    // a round trip may lose one.
    EXPECT_EQ(image.at(0, 0), Rgba(100, 50, 25, 128));
    HXGraphics::unblendAlpha(image);
    EXPECT_EQ(image.at(0, 0), Rgba(199, 99, 49, 128));
    // Alpha is 0 here, so dividing has to leave the pixel alone.
    EXPECT_EQ(image.at(1, 0), ink::none);
}

TEST(Graphics, BeyondTheEdgeEverythingIsTransparent) {
    const Image image(2, 2, ink::red);
    EXPECT_EQ(HXGraphics::getImagePointColor(image, 1, 1), ink::red);
    EXPECT_EQ(HXGraphics::getImagePointColor(image, 2, 0), ink::none);
    EXPECT_EQ(HXGraphics::getImagePointColor(image, 0, 2), ink::none);
}

} // namespace
} // namespace kovra
