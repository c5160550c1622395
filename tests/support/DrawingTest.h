// The ground of tests that look at real pixels: the engine with an offscreen window of the design size,
// and a folder for pictures that the test makes itself.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace kovra {

void PrintTo(Rgba color, std::ostream* out);

// Within a rounding error of 2 on every channel.
testing::Matcher<Rgba> looksLike(Rgba expected, int tolerance = 2);

namespace ink {
constexpr Rgba none{0, 0, 0, 0};
constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
} // namespace ink

// Its top left quarter is red, then green; below them blue and white.
Image quarteredImage(int width, int height);
// A sprite of the image whose bottom left corner lies at the point.
Sprite* spriteOf(const Image& image, Vec2 corner = {});
// In an image whose top row comes first, with y counted upwards as in the world.
Rgba pixelAt(const Image& image, int x, int y);

class DrawingTest : public EngineTest {
protected:
    DrawingTest();
    ~DrawingTest() override;

    // Draws what is on show, without a tick.
    Image drawFrame();
    // Into the folder, which is the assets' root. Returns the name.
    std::string writePicture(const std::string& name, const Image& image) const;

    TempDir folder;
};

} // namespace kovra
