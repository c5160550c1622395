/*
 * Renders scenes into an offscreen window and compares the pixels read back. The constructor sets
 * up state that tests in one process share (renderer, file root, texture cache, file writer), and
 * the destructor empties the cache. quarteredImage() has four different colours, so a flipped or
 * turned picture shows at once.
 */
#include "support/DrawingTest.h"

#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"

namespace kovra {

void PrintTo(Rgba color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace {

MATCHER_P2(LooksLike, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

testing::Matcher<Rgba> looksLike(Rgba expected, int tolerance) {
    return LooksLike(expected, tolerance);
}

Image quarteredImage(int width, int height) {
    constexpr Rgba quarters[2][2] = {{ink::red, ink::green}, {ink::blue, ink::white}};
    Image image(width, height);
    // y counts rows from the top here. In a 40 x 40 image pixel (20, 19) is green and (19, 20)
    // blue; with an odd size the middle row and column go to the lower and right quarters.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = quarters[y >= height / 2][x >= width / 2];
    return image;
}

Sprite* spriteOf(const Image& image, Vec2 corner) {
    Sprite* sprite = Sprite::createWithTexture(Texture::create(image));
    sprite->setAnchor({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

Rgba pixelAt(const Image& image, int x, int y) {
    // World y 0 is the last row: with 40 rows, y = 0 reads row 39.
    return image.at(x, image.height() - 1 - y);
}

DrawingTest::DrawingTest() {
    Window::instance().requireContext();
    // A player before this test may have left the screen switched off, and a launch a language's folder.
    Renderer::instance().setScreenEnabled(true);
    Files::setRoot(folder.path());
    Files::setSearchPaths({});
    TextureCache::instance().setDeterministic(true);
    FileWriter::instance().setDeterministic(true);
}

DrawingTest::~DrawingTest() {
    // Pending loads go first, so that none can put a texture back into the cleared cache.
    TextureCache::instance().cancelLoads();
    TextureCache::instance().clear();
}

Image DrawingTest::drawFrame() {
    Renderer& screen = Renderer::instance();
    screen.beginFrame(windowSize());
    director().visitScenes(screen);
    screen.endFrame();
    return screen.readFrame();
}

std::string DrawingTest::writePicture(const std::string& name, const Image& image) const {
    Files::createDirectory(Files::folderOf(folder.path() + name));
    EXPECT_TRUE(image.save(folder.path() + name));
    return name;
}

} // namespace kovra
