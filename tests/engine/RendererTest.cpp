/*
 * Draws small scenes through the one shared Renderer, reads the frame or a render texture back,
 * and compares single pixels with values worked out by hand. Where pixels cannot show how a result
 * came about, tests count the draw calls of the latest frame, or fill a DrawList directly and look
 * at the vertices left after sort and trimHidden. World coordinates start at the bottom left, one
 * unit to a pixel of the 1363 by 768 window, while an Image counts its rows from the top unless
 * asked otherwise. Renderer, window and DrawKinds outlive a test, so a test that turns the screen
 * off, enlarges the window or loads kinds puts that back at its end. A few tests measure time or
 * memory instead of pixels.
 */
#include "engine/render/DrawKinds.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "support/DrawingTest.h"

#include <GLES2/gl2.h>
#include <chrono>
#include <malloc.h>
#include <memory>

namespace kovra {
namespace {

using testing::ElementsAre;

class Drawing : public DrawingTest {
protected:
    // The corner is the picture's lower left one in world units. The scene holds the sprite from
    // here on, so the plain pointer serves as long as the sprite stays in the tree.
    Sprite* show(const Image& image, Vec2 corner = {}) {
        Sprite* sprite = spriteOf(image, corner);
        scene()->addChild(sprite);
        return sprite;
    }

    Renderer& screen = Renderer::instance();
};

// Draws whatever the test wants at its place in the tree.
struct Painter : Node {
    explicit Painter(std::function<void(Renderer&)> paint) : paint(std::move(paint)) {}
    // The node's own transform is dropped: whatever the function draws lies where the function
    // itself places it.
    void draw(Renderer& renderer, const Affine&) override { paint(renderer); }
    std::function<void(Renderer&)> paint;
};

// A layer is placed by its lower left corner, unlike a sprite from createWithTexture or a render
// texture, which are placed by their middle.
Node* block(Rgba color, const Rect& rect) {
    ColorLayer* layer = ColorLayer::create(color, rect.size());
    layer->setPosition(rect.origin());
    return layer;
}

// A solid core in a soft ring, with a hole in it and a wide empty border.
Image porthole() {
    Image image(400, 300);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float radius = glm::length(Vec2(x - 210, y - 140));
            // Alpha is 0 up to radius 20, climbs to 1 at 30, stays there to 120 and falls back to
            // 0 at 130. At radius 25 the smaller distance is 5, so alpha is 0.5 and the pixel gets
            // 127. Around the centre at (210, 140) this leaves the first 80 columns empty.
            const float alpha = glm::clamp(std::min(radius - 20, 130 - radius) / 10, 0.0f, 1.0f);
            image.at(x, y) = premultiply({x * 37 % 256, y * 11 % 256, 90}, static_cast<int>(255 * alpha));
        }
    }
    return image;
}

// Compares channel by channel, alpha included, and gives the worst single difference rather than a
// sum. The loop runs over the pixels of a, so b must be at least as large; the callers pass frames
// of the same window.
int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const Rgba p = a.pixels()[i], q = b.pixels()[i];
        largest = std::max(
            {largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return largest;
}

TEST_F(Drawing, ShowsAPictureUprightPixelForPixel) {
    // At (100, 50) the picture covers columns 100 to 119 and rows 50 to 69. The checks take a
    // pixel from each quarter, two of them meeting at the very centre, and then the first column
    // and the first row beyond the picture, so a shift by one pixel or a flip shows up.
    show(quarteredImage(20, 20), {100, 50});
    const Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 100, 69), ink::red);
    EXPECT_EQ(pixelAt(frame, 110, 60), ink::green);
    EXPECT_EQ(pixelAt(frame, 109, 59), ink::blue);
    EXPECT_EQ(pixelAt(frame, 119, 50), ink::white);
    EXPECT_EQ(pixelAt(frame, 120, 50), ink::black);
    EXPECT_EQ(pixelAt(frame, 100, 70), ink::black);
}

TEST_F(Drawing, BlendFactorsApplyToColourAndAlpha) {
    using enum BlendFactor;
    // The source is red at opacity 128, which premultiplied is (128, 0, 0, 128), over (100, 100,
    // 0, 200). Premultiplied blending keeps 127/255 of the target: red 128 + 50 = 178, green 50,
    // alpha 128 + 100 = 228. Additive alpha would be 328 and stops at 255. With OneMinusDstAlpha
    // the source is scaled by 55/255, and 128 becomes 28.
    const std::pair<BlendFunc, Rgba> cases[] = {
        {BlendFunc::premultiplied(), {178, 50, 0, 228}},
        {BlendFunc::additive(), {228, 100, 0, 255}},
        {BlendFunc::erase(), {50, 50, 0, 100}},
        {{Zero, SrcColor}, {50, 0, 0, 100}},
        {{Zero, SrcAlpha}, {50, 50, 0, 100}},
        {{OneMinusDstAlpha, Zero}, {28, 0, 0, 28}},
    };
    RenderTexture* target = RenderTexture::create(4, 4);
    Sprite* sprite = spriteOf(Image(4, 4, ink::red));
    sprite->setOpacity(128);
    for (const auto& [blend, expected] : cases) {
        sprite->setBlendFunc(blend);
        // The target is cleared anew for each case, so no result builds on the one before.
        target->beginWithClear({100, 100, 0, 200});
        target->paint(sprite);
        target->end();
        EXPECT_THAT(target->image().at(1, 1), looksLike(expected)) << static_cast<int>(blend.destination);
    }
}

// The same picture, drawn as one plain blended quad, is the yardstick.
TEST_F(Drawing, SkippingEmptyPartsAndNotBlendingSolidOnesChangesNoPixel) {
    scene()->addChild(ColorLayer::create({30, 200, 120, 255}));
    Sprite* sprite = show(porthole());
    // Without a solid patch the sprite would be drawn blended throughout, and the comparison below
    // would no longer cover the unblended path.
    ASSERT_TRUE(sprite->texture()->coverage().patches.front().solid);
    // The function reads the sprite's colour, material and transform when it is drawn, not here,
    // so the plain quad follows each later change, even while the sprite itself is invisible.
    Node* plain = make<Painter>([&](Renderer& renderer) {
        const Rgba color = sprite->vertexColor();
        // Corners run lower left, lower right, upper left, upper right. The texture's v is 1 at
        // the bottom, because the picture's first row is its top one.
        const Vertex quad[] = {{{0, 0}, {0, 1}, color},
                               {{400, 0}, {1, 1}, color},
                               {{0, 300}, {0, 0}, color},
                               {{400, 300}, {1, 0}, color}};
        renderer.drawQuads(sprite->material(), quad, sprite->nodeToParent());
    });
    scene()->addChild(plain);

    // The changes add up: the rotation still has the mirrored scale and the fractional position of
    // the steps before it, and the scale stays to the end. They lead from whole pixels over
    // fractions, which need filtering, to turned edges.
    const std::function<void()> changes[] = {
        [&] { sprite->setPosition(300, 200); },
        [&] { sprite->setPosition(-100.3f, 200.7f); },
        [&] { sprite->setScale(2.3f, -0.8f); },
        [&] { sprite->setRotation(-30); },
        [&] { sprite->setRotation(0), sprite->setOpacity(100); },
        [&] {
            // With these factors the target is multiplied by the source's alpha, so the empty
            // parts turn the background black and the solid ones leave it as it is. Skipping the
            // empty parts, right for ordinary blending, would change pixels here.
            sprite->setOpacity(255), sprite->setBlendFunc({BlendFactor::Zero, BlendFactor::SrcAlpha});
        },
    };
    for (const auto& change : changes) {
        change();
        sprite->setVisible(true), plain->setVisible(false);
        // The sprite's frame must be taken before the visibility is swapped; the second drawFrame
        // below then shows the plain quad alone over the same background.
        const Image quick = drawFrame();
        sprite->setVisible(false), plain->setVisible(true);
        // The two ways may round differently, which the margin of 3 allows for. The pointer
        // difference is the index of the change that failed.
        EXPECT_LE(largestDifference(quick, drawFrame()), 3) << "change " << &change - changes;
    }
}

TEST_F(Drawing, BatchesByStateAndSkipsWhatCannotBeSeen) {
    Texture* first = show(Image(8, 8, ink::red))->texture();
    // More than 16-bit indices can reach in one call.
    for (int i = 0; i < 20'000; ++i) {
        // With the first sprite this makes 20,001 quads or 80,004 vertices, while a 16-bit index
        // reaches 65,536. The last sprite stands apart at (200, 50), so that its pixel proves that
        // the vertices past the limit are drawn from the right place.
        Sprite* sprite = Sprite::createWithTexture(first);
        sprite->setPosition(i < 19'999 ? Vec2(50, 50) : Vec2(200, 50));
        scene()->addChild(sprite);
    }
    // Eight pixels wide from -9, this one ends left of the window, and the next has no opacity.
    // Neither may add a draw call: the two counted below are what the red quads need by
    // themselves.
    show(Image(8, 8, ink::green), {-9, 0});
    show(Image(8, 8, ink::green))->setOpacity(0);
    EXPECT_EQ(pixelAt(drawFrame(), 200, 50), ink::red);
    EXPECT_EQ(screen.statistics().drawCalls, 2);

    // An opaque picture over the whole window hides everything drawn before it, so one call is
    // left of the three that the scene would otherwise take.
    Sprite* background = show(Image(1363, 768, ink::blue));
    EXPECT_EQ(pixelAt(drawFrame(), 200, 50), ink::blue);
    EXPECT_EQ(screen.statistics().drawCalls, 1);

    // Moved by one pixel, the background leaves column 0 open, and what lies behind must be drawn
    // again: the first red picture shows at (0, 0).
    background->setPosition(1, 0);
    EXPECT_EQ(pixelAt(drawFrame(), 0, 0), ink::red);
}

// A different colour in every row and column.
Image grid(int width, int height) {
    Image image(width, height);
    // Neighbouring pixels differ by one step in red or green, so a picture that slips by a single
    // pixel is noticed by an exact comparison. The colours repeat after 256 pixels. Alpha is 255
    // throughout, which leaves nothing to blend.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = {x % 256, y % 256, 100, 255};
    return image;
}

// A draw list for the whole window.
std::unique_ptr<DrawList> windowList() {
    auto list = std::make_unique<DrawList>();
    // Viewport and world have the same size, so positions in the list can be read as window
    // pixels.
    list->start({.viewport = {0, 0, 1363, 768}, .worldSize = {1363, 768}});
    return list;
}

// An untextured rectangle, opaque unless its colour says otherwise.
void addRectangle(DrawList& list, const Rect& area, Rgba color) {
    // The tests rely on this order, lower left, lower right, upper left, upper right, when they
    // take corners 0 and 3 of a quad as opposite ends.
    const Vertex corners[] = {{area.origin(), {}, color},
                              {{area.maxX(), area.y}, {}, color},
                              {{area.x, area.maxY()}, {}, color},
                              {{area.maxX(), area.maxY()}, {}, color}};
    list.addQuads({}, corners, Affine(1));
}

// Anticlockwise.
Affine turning(float degrees) {
    // The first column is where the x axis goes: by 30 degrees, (1, 0) becomes (0.866, 0.5).
    // Matrix products apply the rightmost factor first.
    const float angle = glm::radians(degrees);
    return {glm::vec3(std::cos(angle), std::sin(angle), 0), glm::vec3(-std::sin(angle), std::cos(angle), 0),
            glm::vec3(0, 0, 1)};
}

TEST_F(Drawing, WhatOpaqueRectanglesHideIsCutAwayOnWholePixels) {
    const Image picture = grid(400, 300);
    show(picture, {100, 100});
    // Across the picture's top, from seven tenths of a pixel, and over its left side: both cut it. Over its
    // middle alone it cannot.
    scene()->addChild(block(ink::green, {50, 300.7f, 600, 200}));
    // The picture spans (100, 100) to (500, 400). This cover reaches over its full height up to
    // column 150, so a single smaller rectangle remains; the red one below leaves picture on each
    // side of it and is too small for a hole.
    scene()->addChild(block(ink::blue, {0, 100, 150, 300}));
    scene()->addChild(block(ink::red, {300, 150, 50, 50}));
    const Image frame = drawFrame();
    // World rows count up from the bottom; the picture's rows down from its top at 399.
    const auto shown = [&](int x, int y) { return picture.at(x - 100, 399 - y); };
    // The green cover starts at 300.7. The centre of row 300 lies at 300.5, below that edge, so
    // the picture still shows there and may not be cut; row 301 is the first that is green.
    EXPECT_EQ(pixelAt(frame, 150, 300), shown(150, 300)) << "a row that the cover only partly fills stays";
    EXPECT_EQ(pixelAt(frame, 499, 100), shown(499, 100));
    EXPECT_EQ(pixelAt(frame, 200, 301), ink::green);
    EXPECT_EQ(pixelAt(frame, 149, 200), ink::blue);
    EXPECT_EQ(pixelAt(frame, 320, 170), ink::red);

    const auto list = windowList();
    const Ref<Texture> texture = Texture::create(picture);
    list->addPicture({texture.get()}, {{{}, {400, 300}}, {{100, 100}, {400, 300}}}, Rgba(255, 255, 255, 255),
                     Affine(1));
    addRectangle(*list, {50, 300.7f, 600, 200}, ink::green);
    addRectangle(*list, {0, 100, 150, 300}, ink::green);
    // Half transparent, and wide enough to cut the picture's lower 30 rows if it were opaque.
    addRectangle(*list, {0, 0, 1363, 130}, {0, 0, 100, 128});
    list->sort();
    list->trimHidden();
    // The picture was added first, so its quad has the first four vertices, and 0 and 3 are its
    // lower left and upper right corners.
    const Vertex& low = list->vertices()[0];
    const Vertex& high = list->vertices()[3];
    EXPECT_EQ(low.position, Vec2(150, 100)) << "a blended cover cuts nothing";
    // The top comes down from 400 to 301, not to 300.7: the cut is rounded so that the partly
    // covered row stays whole.
    EXPECT_EQ(high.position, Vec2(500, 301));
    // Texture coordinates move with the cut. 50 of 400 columns are gone on the left, giving u =
    // 0.125, and 400 - 301 = 99 of 300 rows at the top, giving v = 99/300 for the upper corner.
    EXPECT_LT(glm::distance(low.texCoord, Vec2(0.125f, 1)), 1e-6f);
    EXPECT_LT(glm::distance(high.texCoord, Vec2(1, 99 / 300.0f)), 1e-6f);
}

TEST_F(Drawing, LargeOpaqueRectanglesInsideAPictureCutHolesIntoIt) {
    const Image picture = grid(1000, 600);
    show(picture, {100, 100});
    // One in the middle, one across the top edge, and one too small to be worth its quads.
    const Rect holes[] = {{300, 250, 200, 150}, {800, 600, 250, 300}, {200, 500, 60, 60}};
    const Rgba colors[] = {ink::green, ink::blue, ink::red};
    for (int i = 0; i < 3; ++i) scene()->addChild(block(colors[i], holes[i]));
    const Image frame = drawFrame();
    const auto shown = [&](int x, int y) { return picture.at(x - 100, 699 - y); };
    // These points hug the holes from outside: (299, 300) and (500, 300) lie just left and right
    // of the first, (400, 249) and (400, 400) just below and above. A hole that is one pixel too
    // large would show black there.
    const glm::ivec2 around[] = {{100, 100}, {299, 300},  {500, 300},  {400, 249}, {400, 400},
                                 {799, 650}, {1099, 699}, {1000, 599}, {199, 530}};
    for (const glm::ivec2& at : around)
        EXPECT_EQ(pixelAt(frame, at.x, at.y), shown(at.x, at.y)) << at.x << ", " << at.y;
    EXPECT_EQ(pixelAt(frame, 300, 250), ink::green);
    EXPECT_EQ(pixelAt(frame, 800, 699), ink::blue);
    EXPECT_EQ(pixelAt(frame, 230, 530), ink::red);

    const auto list = windowList();
    const Ref<Texture> texture = Texture::create(picture);
    list->addPicture({texture.get()}, {{{}, {1000, 600}}, {{100, 100}, {1000, 600}}},
                     Rgba(255, 255, 255, 255), Affine(1));
    for (const Rect& hole : holes) addRectangle(*list, hole, ink::green);
    list->sort();
    list->trimHidden();
    const DrawCommand& first = list->commands().front();
    float area = 0;
    // Six indices make one quad, and the first of them names its lower left corner. The other
    // three corners follow directly in the vertex list, which is why corners[3] is the opposite
    // one.
    for (size_t at = 0; at < first.indexCount; at += 6) {
        const Vertex* corners = &list->vertices()[first.baseVertex + list->indices()[first.firstIndex + at]];
        const Vec2 size = glm::abs(corners[3].position - corners[0].position);
        area += size.x * size.y;
        // Every corner still carries the texture at the point where it now lies.
        for (int i = 0; i < 4; ++i) {
            // At (300, 250) the source is (0.2, 0.25) from the bottom left, so the texture
            // coordinate has to be (0.2, 0.75).
            const Vec2 source = (corners[i].position - Vec2(100)) / Vec2(1000, 600);
            EXPECT_LT(glm::distance(Vec2(source.x, 1 - source.y), corners[i].texCoord), 1e-6f);
        }
    }
    // The quads may not overlap or leave gaps, or their areas would not sum to this. The second
    // hole counts with 250 by 100, as the picture ends at row 700, and the 60 by 60 one is not
    // subtracted, because it is not cut.
    EXPECT_FLOAT_EQ(area, 1000 * 600 - 200 * 150 - 250 * 100);
}

TEST_F(Drawing, APartCutFromEmptyTilesDrawsNothingHoweverItIsTurnedOrStretched) {
    Image image(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (x < 20 || x >= 70) image.at(x, y) = ink::red;
    const Ref<Texture> texture = Texture::create(image);
    // Read from the right: enlarged twentyfold, turned, then moved. A part of 4 by 4 becomes 80 by
    // 80 and stays well within the window, so a missing quad cannot be blamed on lying outside it.
    const Affine turned = translation({300, 300}) * turning(30) * scaling({20, 20});
    const auto verticesFor = [&](const Rect& source) {
        const auto list = windowList();
        list->addPicture({texture.get()}, {source, {{}, source.size()}}, Rgba(255, 255, 255, 255), turned);
        return list->vertices().size();
    };
    // Between the two inked sides lies one tile that is empty with its ring.
    EXPECT_EQ(verticesFor({36, 64, 4, 4}), 0u);
    // Columns 24 to 27 hold no ink either, but emptiness is known by the tile and not by the
    // pixel, and ink reaches up to column 19.
    EXPECT_EQ(verticesFor({24, 64, 4, 4}), 4u)
        << "an empty part in a tile that holds ink is drawn all the same";
    EXPECT_EQ(verticesFor({100, 4, 4, 4}), 4u);
}

TEST_F(Drawing, TrianglesWhollyOffTheTargetAreLeftOut) {
    const auto list = windowList();
    const Vertex corners[] = {{{-50, 10}, {}, ink::red},   {{10, 10}, {}, ink::red},
                              {{-50, 60}, {}, ink::red},   {{-20, 10}, {}, ink::red},
                              {{1400, 700}, {}, ink::red}, {{1500, 800}, {}, ink::red}};
    // The first triangle reaches into the window with corner 1 at (10, 10). The second has x at
    // -20, -50 and -50 and goes. The third has two corners beyond the right edge but shares corner
    // 1, so it stays. The indices that remain keep their numbers: the vertices are not renumbered.
    const std::uint16_t triangles[] = {0, 1, 2, 3, 2, 0, 4, 5, 1};
    list->addTriangles({}, corners, triangles, Affine(1));
    EXPECT_THAT(list->indices(), ElementsAre(0, 1, 2, 4, 5, 1)) << "the one wholly to the left is left out";
}

TEST_F(Drawing, ATurnedOrEnlargedPictureLosesOnlyTheEndThatACoverHides) {
    const Image picture = grid(300, 400);
    Sprite* turned = show(picture, {500, 150});
    turned->setRotation(20);
    const Image alone = drawFrame();
    // Across the whole picture and up to row 300: below that only the cover shows.
    scene()->addChild(block(ink::green, {300, 0, 700, 300}));
    const Image covered = drawFrame();
    int largest = 0;
    // Rows below 300 are left out because the cover replaces them.
    for (int y = 300; y < 768; ++y)
        for (int x = 0; x < 1363; ++x) {
            const Rgba a = pixelAt(alone, x, y), b = pixelAt(covered, x, y);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    // Cutting a filtered picture moves its corners and recomputes their texture coordinates, which
    // may round a channel by one step.
    EXPECT_LE(largest, 1) << "what shows above the cover is drawn as before";
    EXPECT_EQ(pixelAt(covered, 650, 299), ink::green);

    const Ref<Texture> texture = Texture::create(picture);
    // Turns the picture clockwise about its middle, which is put at (650, 350). It then spans
    // columns 441 to 859 and rows 111 to 589 or so, and a cover from 300 to 1000 reaches right
    // across it.
    const Affine turn = translation({650, 350}) * turning(-20) * translation({-150, -200});
    // Gives back the sorted and trimmed list with the picture's quad in front. The last check
    // below uses it twice, with a cover that crosses only part of the picture and with one that
    // does not touch it: the corner must come out the same.
    const auto trimmedBehind = [&](const Affine& placed, const Rect& cover) {
        auto list = windowList();
        list->addPicture({texture.get()}, {{{}, {300, 400}}, {{}, {300, 400}}}, Rgba(255, 255, 255, 255),
                         placed);
        addRectangle(*list, cover, ink::green);
        list->sort();
        list->trimHidden();
        return list;
    };
    // Turned, or upright but filtered because it is enlarged.
    for (const Affine& placed : {turn, translation({500, 150}) * scaling({1.5f, 1.25f})}) {
        const auto list = trimmedBehind(placed, {300, 0, 700, 300});
        const std::span kept(list->vertices().data(), 4);
        // The lowest corner lies exactly on the cover's upper edge: no gap opens above it, and
        // nothing hidden is kept below it.
        EXPECT_FLOAT_EQ(std::ranges::min(kept, {}, [](const Vertex& v) { return v.position.y; }).position.y,
                        300);
        // Every corner still carries the texture at the point where it now lies.
        const Affine back = invert(placed);
        // Each corner is carried back into the picture's own 300 by 400 units to find the
        // coordinate it should have. The way through the inverse costs some precision, hence the
        // wider margin than for upright cuts.
        for (const Vertex& corner : kept) {
            const Vec2 source = transformPoint(back, corner.position) / Vec2(300, 400);
            EXPECT_LT(glm::distance(Vec2(source.x, 1 - source.y), corner.texCoord), 1e-4f);
        }
    }
    // A cover that reaches across only part of it cuts nothing.
    EXPECT_EQ(trimmedBehind(turn, {600, 0, 100, 300})->vertices()[0].position,
              trimmedBehind(turn, {0, 700, 10, 10})->vertices()[0].position);
}

TEST_F(Drawing, ASettledRenderTextureHidesWhatLiesBehindItUntilItIsDrawnInto) {
    show(Image(1363, 768, ink::red));
    RenderTexture* target = RenderTexture::create(1363, 768);
    target->setPosition(windowSize().center());
    target->beginWithClear(ink::blue);
    target->end();
    scene()->addChild(target);
    drawFrame();
    // The target is blue and opaque all over, yet until it is settled the picture behind it is
    // drawn as well, which makes two calls.
    EXPECT_EQ(screen.statistics().drawCalls, 2);

    target->settle();
    EXPECT_EQ(pixelAt(drawFrame(), 5, 5), ink::blue);
    EXPECT_EQ(screen.statistics().drawCalls, 1);

    target->begin();
    // Fully transparent, so the pixels stay blue, but drawing into the target ends its settled
    // state all the same: the red picture is drawn again.
    target->paint(block({0, 0, 0, 0}, {0, 0, 10, 10}));
    target->end();
    EXPECT_EQ(pixelAt(drawFrame(), 5, 5), ink::blue);
    EXPECT_EQ(screen.statistics().drawCalls, 2);

    // Cleared, it is known to be empty and is not drawn at all.
    target->clear();
    EXPECT_EQ(pixelAt(drawFrame(), 5, 5), ink::red);
    EXPECT_EQ(screen.statistics().drawCalls, 1);
}

// A render texture knows where it may hold ink, so that showing it skips the rest, and a picture that only
// scales what is there is left out where nothing is.
TEST_F(Drawing, ARenderTextureIsDrawnOnlyWhereItWasDrawnIntoAndKeepsEveryPixel) {
    const Rgba dimmed{128, 0, 0, 128};
    Sprite* dimmer = spriteOf(Image(64, 64, {128, 128, 128, 128}));
    // Multiplies what is there by 128/255, alpha included: opaque red becomes (128, 0, 0, 128) and
    // empty pixels stay empty. That is why it may be left out where nothing was drawn, and why a
    // wrong guess about the ink shows in the result.
    dimmer->setBlendFunc({BlendFactor::Zero, BlendFactor::SrcColor});
    // Ends the pass but does not begin it: the caller has to call begin or beginWithClear first.
    const auto paintInto = [](RenderTexture* target, std::initializer_list<Node*> nodes) {
        for (Node* node : nodes) target->paint(node);
        target->end();
    };
    struct Case {
        const char* name;
        std::function<void(RenderTexture*)> draw;
        Rgba atInk, elsewhere;
    };
    const Case cases[] = {
        {"a block",
         [&](RenderTexture* t) {
             t->beginWithClear(), paintInto(t, {block(ink::red, {6, 8, 20, 12})});
         },
         ink::red, ink::none},
        {"the block dimmed when it was drawn before",
         [&](RenderTexture* t) {
             t->beginWithClear(), paintInto(t, {block(ink::red, {6, 8, 20, 12})});
             t->begin(), paintInto(t, {dimmer});
         },
         dimmed, ink::none},
        {"the block dimmed when it is drawn first though it comes later",
         [&](RenderTexture* t) {
             Node* red = block(ink::red, {6, 8, 20, 12});
             // The lower global z draws the red block before the dimmer although it is painted
             // after it. Whether the dimmer has ink to work on can thus not be settled when it is
             // painted, as the target is still empty then.
             red->setGlobalZ(-1);
             t->beginWithClear(), paintInto(t, {dimmer, red});
         },
         dimmed, ink::none},
        {"a clear to a colour, dimmed",
         [&](RenderTexture* t) { t->beginWithClear(ink::red), paintInto(t, {dimmer}); }, dimmed, dimmed},
        {"a custom command, dimmed",
         [&](RenderTexture* t) {
             t->beginWithClear();
             t->paint(make<Painter>([](Renderer& renderer) {
                 // The callback may touch any pixel and tells nobody which, so after it the whole
                 // target has to count as inked. Here it fills everything with red.
                 renderer.drawCustom(0, [](const glm::mat4&) {
                     glClearColor(1, 0, 0, 1);
                     glClear(GL_COLOR_BUFFER_BIT);
                 });
             }));
             paintInto(t, {dimmer});
         },
         dimmed, dimmed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RenderTexture* target = RenderTexture::create(64, 64);
        test.draw(target);
        const Image image = target->image(RenderTexture::Rows::BottomFirst);
        // The block covers columns 6 to 25 and rows 8 to 19. The points are one inside it, one far
        // outside and one close to its upper right corner, where an area taken too small would cut
        // first. Rows are read bottom first to match world coordinates.
        EXPECT_THAT(image.at(10, 10), looksLike(test.atInk));
        EXPECT_THAT(image.at(40, 40), looksLike(test.elsewhere));
        EXPECT_THAT(image.at(24, 18), looksLike(test.atInk));

        // Shown turned over a background, it looks as its pixels say.
        scene()->removeAllChildren();
        scene()->addChild(block(ink::green, {0, 0, 200, 200}));
        target->setPosition(100, 100);
        target->setRotation(30);
        scene()->addChild(target);
        const Image frame = drawFrame();
        const auto shown = [&](Vec2 pixel) {
            // The target's own origin is its middle, so 32 is taken off, and half a pixel is added
            // to aim at the pixel's centre: (16, 14) becomes (-15.5, -17.5) before the turn.
            const Vec2 at = transformPoint(target->nodeToParent(), pixel - Vec2(32) + Vec2(0.5f));
            return pixelAt(frame, static_cast<int>(at.x), static_cast<int>(at.y));
        };
        const auto over = [](Rgba top) {
            // Premultiplied blending over green: a dimmed pixel with alpha 128 keeps 127/255 of
            // the background and gives (128, 127, 0, 255), an empty one leaves plain green.
            const int kept = 255 - top.a;
            return Rgba(top.r, top.g + ink::green.g * kept / 255, top.b, 255);
        };
        EXPECT_THAT(shown({16, 14}), looksLike(over(test.atInk), 4));
        EXPECT_THAT(shown({45, 45}), looksLike(over(test.elsewhere), 4));
    }
}

TEST_F(Drawing, ARenderTextureCanBeRedrawnInsideAnAreaAndTellsWhatItsDrawingChanged) {
    RenderTexture* target = RenderTexture::create(64, 64);
    target->beginWithClear(ink::red);
    target->end();
    EXPECT_EQ(target->drawnArea(), Rect(0, 0, 64, 64));

    // The area widens to whole pixels; what lies outside it is neither cleared nor drawn.
    target->beginWithClear({}, {10.5f, 10, 20, 19.5f});
    // Covers rows 0 to 19 over the full width. Inside the area rows 10 to 19 turn blue and rows 20
    // to 29 are merely cleared; outside it the red of the first pass has to survive.
    target->paint(block({0, 0, 255, 128}, {0, 0, 64, 20}));
    target->end();
    const Image image = target->image(RenderTexture::Rows::BottomFirst);
    EXPECT_EQ(image.at(10, 10), Rgba(0, 0, 128, 128));
    EXPECT_EQ(image.at(30, 19), Rgba(0, 0, 128, 128));
    EXPECT_EQ(image.at(30, 20), ink::none);
    EXPECT_EQ(image.at(30, 29), ink::none);
    for (const glm::ivec2& outside : {glm::ivec2(9, 15), {31, 15}, {15, 9}, {15, 30}, {0, 0}})
        EXPECT_EQ(image.at(outside.x, outside.y), ink::red) << outside.x << ", " << outside.y;
    // From 10.5 to 30.5 the area touches columns 10 to 30, which makes 21, and from 10 to 29.5 it
    // touches rows 10 to 29, which makes 20.
    EXPECT_EQ(target->drawnArea(), Rect(10, 10, 21, 20));

    target->begin();
    target->paint(block(ink::green, {40, 41, 5, 6}));
    target->end();
    // The drawn area is that of the latest pass, not joined with earlier ones.
    EXPECT_EQ(target->drawnArea(), Rect(40, 41, 5, 6));
}

TEST_F(Drawing, GlobalZOutranksTheTreeEvenAnOpaqueBackground) {
    show(Image(8, 8, ink::red))->setGlobalZ(1);
    // Opaque and over the whole window, and later in the tree than the red picture, it would hide
    // that one if tree order decided. The green picture comes later still but lies behind because
    // of its z.
    show(Image(1363, 768, ink::blue));
    show(Image(16, 16, ink::green))->setGlobalZ(-1);
    const Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 4, 4), ink::red);
    EXPECT_EQ(pixelAt(frame, 12, 12), ink::blue);
}

TEST_F(Drawing, ClipsNestAndCustomCommandsKeepTheirPlace) {
    scene()->addChild(make<Painter>([](Renderer& renderer) {
        renderer.pushClip({10, 10, 40, 40});
        block(ink::red, {0, 0, 100, 100})->visit(renderer, {});
        // Clips intersect: with the outer one at 10 to 49, columns and rows 30 to 49 remain. The
        // clear in the custom command is held to that square.
        renderer.pushClip({30, 30, 100, 100});
        renderer.drawCustom(0, [](const glm::mat4&) {
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // The callback leaves the program unset and a depth test that lets nothing pass. The
            // blue block after it still has to appear, so the renderer must set up its own state
            // again after a custom command.
            glUseProgram(0);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_NEVER);
        });
        // Has nothing in common with the clips around it, so the white block may not show
        // anywhere.
        renderer.pushClip({0, 0, 5, 5});
        block(ink::white, {0, 0, 100, 100})->visit(renderer, {});
        renderer.popClip();
        renderer.popClip();
        // Two pops lead back to the first clip, so this block shows in columns 40 to 49 and rows
        // 10 to 49, over part of the green square.
        block(ink::blue, {40, 0, 100, 100})->visit(renderer, {});
        renderer.popClip();
    }));
    const Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 10, 10), ink::red);
    EXPECT_EQ(pixelAt(frame, 35, 49), ink::green);
    EXPECT_EQ(pixelAt(frame, 45, 45), ink::blue);
    for (const glm::ivec2& outside : {glm::ivec2(2, 2), {9, 10}, {35, 50}, {50, 45}})
        EXPECT_EQ(pixelAt(frame, outside.x, outside.y), ink::black);
}

TEST_F(Drawing, StencilsNestAndWorkInsideRenderTextures) {
    ClippingNode* outer = ClippingNode::create(spriteOf(Image(40, 40), {10, 10}));
    // The outer stencil covers 10 to 49 and the inner one 30 to 79, so green is confined to 30 to
    // 49. At (55, 55) the inner stencil alone would let it through.
    ClippingNode* inner = ClippingNode::create(block(ink::white, {30, 30, 50, 50}));
    outer->addChild(block(ink::red, {0, 0, 100, 100}));
    outer->addChild(inner);
    // Drawn after the inner node, at a place outside the inner stencil: it shows at (20, 12) only
    // if that stencil has been taken back and the outer one still holds.
    outer->addChild(block(ink::blue, {0, 0, 100, 15}));
    inner->addChild(block(ink::green, {0, 0, 100, 100}));
    scene()->addChild(outer);
    scene()->addChild(block(ink::white, {60, 60, 5, 5}));

    RenderTexture* target = RenderTexture::create(100, 100);
    target->beginWithClear(ink::black);
    target->paint(scene());
    target->end();
    // The same expectations go for the window and for a render texture, which needs a stencil of
    // its own.
    for (const Image& image : {drawFrame(), target->image()}) {
        EXPECT_EQ(pixelAt(image, 20, 20), ink::red);
        EXPECT_EQ(pixelAt(image, 40, 40), ink::green);
        EXPECT_EQ(pixelAt(image, 20, 12), ink::blue);
        EXPECT_EQ(pixelAt(image, 55, 55), ink::black);
        EXPECT_EQ(pixelAt(image, 5, 5), ink::black);
        EXPECT_EQ(pixelAt(image, 62, 62), ink::white);
    }
    // The stencil was never added as a child, yet it has to run along with its node.
    EXPECT_TRUE(outer->stencil()->isRunning());
}

TEST_F(Drawing, ARenderTexturesRowsRunBottomUp) {
    RenderTexture* target = RenderTexture::create(20, 20);
    // The parent stands far outside the target. Painting the picture directly uses its own
    // position alone, or the target would stay empty.
    Node* parent = block(ink::none, {500, 500, 1, 1});
    Sprite* picture = spriteOf(quarteredImage(20, 20));
    parent->addChild(picture);
    target->begin();
    target->paint(picture);
    target->end();
    EXPECT_EQ(target->image().at(0, 0), ink::red);
    EXPECT_EQ(target->image(RenderTexture::Rows::BottomFirst).at(0, 0), ink::blue);

    target->setPosition(10, 10);
    scene()->addChild(target);
    // A plain sprite takes the texture's first row as its top, and in a render texture that row is
    // the bottom one, so it shows the picture upside down. The target's own node turns it upright.
    Sprite* plain = Sprite::createWithTexture(target->texture());
    plain->setPosition(110, 10);
    scene()->addChild(plain);
    const Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 0, 19), ink::red);
    EXPECT_EQ(pixelAt(frame, 100, 19), ink::blue);
}

TEST_F(Drawing, RenderTexturesNestKeepTheirPixelsAndTakeStateAtTheVisit) {
    for (const bool immediate : {false, true}) {
        RenderTexture* outer = RenderTexture::create(30, 10);
        RenderTexture* inner = RenderTexture::create(10, 10);
        outer->setImmediate(immediate);
        outer->clear(ink::blue);
        Sprite* stamp = spriteOf(Image(10, 10, ink::white));
        stamp->setColor(ink::red.rgb());

        outer->begin();
        // The stamp's colour has to be taken here and not at end(): it is green by the time the
        // inner pass paints it and an eraser before the outer pass closes. Read late, pixel (5, 5)
        // would not be red.
        outer->paint(stamp);
        stamp->setColor(ink::green.rgb());
        // Opens a second pass while the outer one is still open; after its end, painting goes on
        // in the outer one.
        inner->begin();
        inner->paint(stamp);
        inner->end();
        inner->setPosition(15, 5);
        outer->paint(inner);
        stamp->setBlendFunc(BlendFunc::erase());
        outer->end();

        const Image image = outer->image();
        EXPECT_EQ(image.at(5, 5), ink::red);
        EXPECT_EQ(image.at(15, 5), ink::green);
        // Neither picture reaches this pixel, so it shows that begin() keeps what the target held
        // before.
        EXPECT_EQ(image.at(25, 5), ink::blue);
    }
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(1'000'000, 10), nullptr);
}

TEST_F(Drawing, WithTheScreenOffRenderTexturesAreStillDrawn) {
    const Ref<RenderTexture> target = RenderTexture::create(4, 4);
    drawFrame();
    scene()->addChild(make<Painter>([&](Renderer&) {
        target->begin();
        target->paint(block(ink::green, {0, 0, 4, 4}));
        target->end();
    }));
    show(Image(8, 8, ink::red));
    screen.setScreenEnabled(false);
    const Image frame = drawFrame();
    // The renderer is shared, so the screen has to be on again for whatever draws next.
    screen.setScreenEnabled(true);
    EXPECT_EQ(pixelAt(frame, 1, 1), ink::black);
    EXPECT_EQ(target->image().at(1, 1), ink::green);
}

TEST_F(Drawing, PreparingTheKindsOfAFrameBetweenFramesChangesNoPixelOrCountAndDoesNothingDuringOne) {
    show(quarteredImage(20, 20), {100, 50});
    show(Image(30, 30, {0, 0, 128, 128}), {110, 60})->setBlendFunc(BlendFunc::additive());
    // And a part of a texture cleared.
    const Ref<RenderTexture> target = RenderTexture::create(8, 8);
    scene()->addChild(make<Painter>([&](Renderer&) {
        target->beginWithClear(ink::green, {0, 0, 2, 2});
        target->end();
    }));
    DrawKinds& kinds = DrawKinds::instance();
    kinds.setRecording(true);
    const Image expected = drawFrame();
    kinds.setRecording(false);
    ASSERT_EQ(kinds.record().kinds.size(), 3);
    // The clear comes first although its node is the last in the tree: a pass into a texture begun
    // during the visit goes ahead of the window's own draws.
    EXPECT_EQ(kinds.record().kinds[0].text(), "clear texture color");
    ASSERT_TRUE(kinds.loadJson(kinds.record().toJson()));

    scene()->addChild(
        make<Painter>([&](Renderer&) { EXPECT_TRUE(kinds.prepare(std::chrono::milliseconds(-1))); }));
    EXPECT_EQ(largestDifference(drawFrame(), expected), 0);
    EXPECT_FALSE(kinds.isPrepared());
    // The painters have to go before the kinds are prepared, as the last one expects kinds still
    // to be waiting. The window's picture is the same without them.
    scene()->removeAllChildren();
    show(quarteredImage(20, 20), {100, 50});
    show(Image(30, 30, {0, 0, 128, 128}), {110, 60})->setBlendFunc(BlendFunc::additive());
    EXPECT_EQ(largestDifference(drawFrame(), expected), 0);
    const Renderer::Statistics counted = screen.statistics();

    screen.setScreenEnabled(false);
    // Between frames one call gets through the recorded kinds and returns false, with nothing left
    // to do. It works with the screen off too, and the draws it makes for the purpose may not
    // enter the statistics.
    EXPECT_FALSE(kinds.prepare(std::chrono::milliseconds(-1)));
    screen.setScreenEnabled(true);
    EXPECT_TRUE(kinds.isPrepared());
    EXPECT_EQ(screen.statistics().drawCalls, counted.drawCalls);
    EXPECT_EQ(largestDifference(drawFrame(), expected), 0);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    kinds.clear();
}

// The driver builds its code for a kind of draw, such as a shader that it has not seen, when it first meets
// it: that is what preparing the kind takes out of the frame.
TEST_F(Drawing, AFrameOfPreparedKindsDoesNotPayForTheDriversFirstDraw) {
    // Unlike any shader of this run or of an earlier one that the driver may have kept.
    auto unseenShader = [run = std::chrono::steady_clock::now().time_since_epoch().count() % 100000,
                         count = 0]() mutable {
        // The counter lives in the lambda, so it has to be called through this one object: a copy
        // would hand out the same numbers again and with them a shader already seen.
        return Shader::create(
            fmt::format("void main() {{ gl_FragColor = vec4(0.5, {}.0 / 100000.0, {}.0 / 1000.0, 1.0); }}",
                        run, ++count));
    };
    DrawKinds& kinds = DrawKinds::instance();
    const Ref<RenderTexture> target = RenderTexture::create(8, 8);
    const auto firstFrame = [&](bool prepared) {
        // Each call takes a new shader, so each measured frame is the first to draw with it.
        const Ref<Sprite> sprite = spriteOf(Image(8, 8));
        sprite->setShader(unseenShader());
        if (prepared) {
            // Its kind, recorded where it is drawn into a texture and then turned towards the window.
            kinds.setRecording(true);
            target->begin();
            target->paint(sprite);
            target->end();
            kinds.setRecording(false);
            DrawKindList list = kinds.record();
            // Recording a draw into the window would already make the driver do the work to be
            // measured. The kind is therefore taken from a draw into a texture and only then
            // changed to match the timed one.
            for (DrawKind& kind : list.kinds) kind.toWindow = true;
            EXPECT_TRUE(kinds.loadJson(list.toJson()));
            kinds.prepare(std::chrono::milliseconds(-1));
        }
        // Waits for earlier work so that it does not count; the second finish, before the clock is
        // read, makes the driver's own work for this draw count.
        screen.finish();
        const auto start = std::chrono::steady_clock::now();
        screen.beginFrame(windowSize());
        sprite->visit(screen, {});
        screen.endFrame();
        screen.finish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // The quickest of a few, as the machine may be busy.
    double plain = 1e9, prepared = 1e9;
    for (int round = 0; round < 3; ++round) {
        plain = std::min(plain, firstFrame(false));
        prepared = std::min(prepared, firstFrame(true));
    }
    kinds.clear();
    // Asks for less than half the time, not just less: with 10 ms unprepared, a prepared frame has
    // to stay under 5 ms.
    EXPECT_LT(prepared * 2, plain) << "prepared " << prepared << " ms, not " << plain << " ms";
}

TEST(DrawKinds, AListReadsBackAsItWasWrittenAndABrokenOneIsRefused) {
    DrawKindList list;
    const DrawKindList::Program textured{"vertex a", "fragment a"}, other{"vertex b", "fragment b"};
    list.add({.texture = SamplerKind{true, false, false, true}}, textured);
    list.add({.toWindow = false, .blended = false, .blend = BlendFunc::additive()}, other);
    // The same kind and program as the first, so it adds nothing: five additions leave four kinds
    // and two programs.
    list.add({.texture = SamplerKind{true, false, false, true}}, textured);
    list.add({.toWindow = false,
              .stencilled = true,
              .samplers = {{"paint", SamplerKind{true, true, true, false}}},
              .equation = BlendEquation::ReverseSubtract,
              .maskStep = MaskStep::Raise,
              .masked = true},
             textured);
    list.add({.toWindow = false, .stencilled = true, .partClear = true, .clearsDepthStencil = true},
             textured);
    ASSERT_EQ(list.kinds.size(), 4);
    EXPECT_EQ(list.programs.size(), 2);
    EXPECT_EQ(list.kinds[1].program, 1);
    const auto read = DrawKindList::fromJson(list.toJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toJson(), list.toJson());
    EXPECT_EQ(read->programs, list.programs);

    // Another list's kind counts by its program's source, wherever that stands in either list.
    DrawKindList played;
    // Here the program stands at index 0, in the other list at 1, so comparing indices would miss
    // the match. The second kind shares just the vertex source, which is not enough.
    played.add({.toWindow = false, .blended = false, .blend = BlendFunc::additive()}, other);
    played.add({.toWindow = false, .blended = false, .blend = BlendFunc::additive()},
               {"vertex b", "fragment c"});
    EXPECT_TRUE(list.has(played.kinds[0], played));
    EXPECT_FALSE(list.has(played.kinds[1], played));

    for (const DrawKind& kind : list.kinds) EXPECT_EQ(DrawKind::parse(kind.text())->text(), kind.text());
    EXPECT_EQ(list.kinds[3].text(), "clear stencilled color+stencil");
    // Each text departs from a readable one in some place: the last word missing, a program that
    // is no number or below zero, an unknown word, a missing slash, or something left over at the
    // end.
    for (const std::string bad :
         {"", "0 window PNcf blended 1/303 add test", "x window - blended 1/303 add test open",
          "-1 window - blended 1/303 add test open", "0 screen - blended 1/303 add test open",
          "0 window PX blended 1/303 add test open", "0 window - blended 1303 add test open",
          "0 window - blended 1/zz add test open", "0 window - blended 1/303 mix test open",
          "0 window - blended 1/303 add test open paint", "0 window - blended 1/303 add test open =PPrf",
          "clear window", "clear mirror color", "clear window paint", "clear texture color more"})
        EXPECT_FALSE(DrawKind::parse(bad)) << bad;
    // The kind names program 0, but the list has none, so the whole list is refused rather than
    // left with an index into nothing.
    EXPECT_FALSE(
        DrawKindList::fromJson(R"({"programs": [], "kinds": ["0 window - blended 1/303 add test open"]})"));
    EXPECT_FALSE(DrawKindList::fromJson("not a list"));
}

TEST_F(Drawing, NodesThatShareAShaderKeepTheirOwnUniforms) {
    Shader* shader = Shader::create("uniform vec3 tint; void main() { gl_FragColor = vec4(tint, 1.0); }");
    // Both sprites use one texture and one shader, so the tint is all that tells them apart. Drawn
    // together with a single value, they would come out in the same colour.
    Sprite* sprites[] = {show(Image(8, 8)), Sprite::create()};
    sprites[1]->setTexture(sprites[0]->texture());
    sprites[1]->setPosition(20, 4);
    scene()->addChild(sprites[1]);
    for (Sprite* sprite : sprites) sprite->setShader(shader);
    sprites[0]->setUniform("tint", glm::vec3(1, 0, 0));
    sprites[1]->setUniform("tint", glm::vec3(0, 1, 0));
    // A name the shader does not have is passed over, and the check of glGetError below shows that
    // it leaves no error behind.
    sprites[1]->setUniform("unknown", 1.0f);
    const Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 4, 4), ink::red);
    EXPECT_EQ(pixelAt(frame, 20, 4), ink::green);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    EXPECT_EQ(Shader::create("nonsense"), nullptr);
    EXPECT_TRUE(logged("shader"));
}

TEST_F(Drawing, ALargerWindowScalesPicturesAndClipsAndKeepsTheTextures) {
    Sprite* sprite = spriteOf(Image(100, 100, ink::red));
    scene()->addChild(make<Painter>([&](Renderer& renderer) {
        renderer.pushClip({10, 10, 20, 20});
        sprite->visit(renderer, {});
        renderer.popClip();
    }));
    Window& window = Window::instance();
    // Twice the usual size each way, while the world keeps its 1363 by 768 units. The clip from 10
    // to 30 then covers pixels 20 to 59, and the sprite's texture was made before the window was
    // opened anew.
    ASSERT_TRUE(window.open({.width = 2726, .height = 1536, .offscreen = true}));
    const Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 20, 59), ink::red);
    EXPECT_EQ(pixelAt(frame, 19, 59), ink::black);
    EXPECT_EQ(pixelAt(frame, 20, 60), ink::black);
    // Takes fractions of the window counted from its top left: 0.5 * 1363 = 681.5, and (1 - 0.25)
    // * 768 = 576.
    EXPECT_EQ(window.toWorld({0.5f, 0.25f}, windowSize()), Vec2(681.5f, 576));
    // Back to the default size, which the other tests count on.
    ASSERT_TRUE(window.open({.offscreen = true}));
}

// Large pictures get blocks of their own from the C library, so the bytes in such blocks follow them.
size_t bytesInLargeBlocks() {
    // Counts blocks that the C library maps one by one from the system. It reads 0 when another
    // allocator stands in, and the tests then skip. A texture shows up here if the driver keeps it
    // in this process's memory.
    return mallinfo2().hblkhd;
}

TEST_F(Drawing, TheDriverLetsGoOfADeletedTextureWhenAsked) {
    constexpr int side = 2048;
    constexpr size_t pictureBytes = size_t{side} * side * sizeof(Rgba);
    Ref<Sprite> sprite = spriteOf(Image(side, side, ink::red));
    scene()->addChild(sprite);
    EXPECT_EQ(pixelAt(drawFrame(), 10, 10), ink::red);
    const size_t shown = bytesInLargeBlocks();
    if (shown == 0) GTEST_SKIP() << "the sanitizers' allocator counts no blocks";
    // The scene and the reference held here both have to let go before the texture can be deleted;
    // only then is there something for the driver to release.
    sprite->removeFromParent();
    sprite = nullptr;
    tick();
    screen.releaseDeletedTextures();
    // At least nine tenths of the picture must be gone, which leaves room for other blocks that
    // come and go. Written as a sum because the sizes are unsigned: a difference would wrap around
    // if memory had grown.
    EXPECT_LT(bytesInLargeBlocks() + pictureBytes * 9 / 10, shown);
    EXPECT_EQ(pixelAt(drawFrame(), 10, 10), ink::black);
}

// Passes that come faster than the driver draws them take places that calm frames never reach again.
TEST_F(Drawing, TheDriverLetsGoOfADeletedTextureThatAHurriedPassDrewLast) {
    constexpr int side = 2048;
    constexpr size_t pictureBytes = size_t{side} * side * sizeof(Rgba);
    const Ref<RenderTexture> slow = RenderTexture::create(64, 64);
    const Ref<RenderTexture> quick[] = {RenderTexture::create(1, 1), RenderTexture::create(1, 1)};
    const Ref<Node> veil = block(Rgba(128, 128, 128, 128), {0, 0, 64, 64});
    Ref<Sprite> picture = spriteOf(Image(side, side, ink::red));
    // Starts from an idle driver, so that the backlog is the one built here.
    screen.finish();
    slow->begin();
    // 2048 blended layers keep the driver busy while the small passes below pile up behind them.
    for (int layer = 0; layer < 2048; ++layer) slow->paint(veil);
    slow->end();
    constexpr int last = 24;
    for (int pass = 1; pass <= last; ++pass) {
        // The passes take turns between two targets, so no two in a row draw into the same one.
        // The last, 24, is even and goes to the first target; it alone uses the large picture.
        RenderTexture& target = *quick[pass % 2];
        target.begin();
        target.paint(pass == last ? static_cast<Node*>(picture.get()) : veil.get());
        target.end();
    }
    // Without waiting here, the driver could still need the texture for the pass that is queued
    // last.
    screen.finish();
    EXPECT_EQ(quick[last % 2]->image().at(0, 0), ink::red);
    const size_t drawn = bytesInLargeBlocks();
    if (drawn == 0) GTEST_SKIP() << "the sanitizers' allocator counts no blocks";
    picture = nullptr;
    tick();
    // One calm frame is all that comes between the deletion and the release, so a place that only
    // a hurried run reaches is not used again and may not go on holding the texture.
    drawFrame();
    screen.releaseDeletedTextures();
    EXPECT_LT(bytesInLargeBlocks() + pictureBytes * 9 / 10, drawn);
}

} // namespace
} // namespace kovra
