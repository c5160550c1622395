/*
 * Renders sprites with special shaders into a small target and compares pixels with values worked
 * out from the blend or filter formulas. The fixture writes each picture to a file, creates the
 * sprite from it and renders it alone, on transparent ground unless a colour is given. Flat
 * pictures are used for colour formulas, and a black picture with one white column where a shader
 * mixes neighbouring pixels.
 */
#include "engine/render/RenderTexture.h"
#include "framework/shaders/HXSpriteShaderBlends.h"
#include "framework/shaders/HXSpriteShaderFilters.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

class ShaderSprites : public DrawingTest {
protected:
    template <class Kind>
    Kind* spriteShowing(const Image& image) {
        // The counter gives each picture a file name of its own, so a sprite can't be given the
        // cached texture of an earlier one.
        Kind* sprite = Kind::create(writePicture(fmt::format("{}.png", ++pictures_), image));
        // With the anchor at the corner the picture fills the target from its origin.
        sprite->setAnchor({0, 0});
        return sprite;
    }

    static Image rendered(Node* node, Rgba ground = {}) {
        RenderTexture* target = RenderTexture::create(24, 24);
        target->beginWithClear(ground);
        target->paint(node);
        target->end();
        return target->image();
    }

    template <class Kind>
    Rgba blended(Rgba color, Rgba mask) {
        Kind* sprite = spriteShowing<Kind>(Image(24, 24, color));
        // The mask is 2 x 2 and the sprite 24 x 24; both are flat, so the stretching doesn't
        // matter to the result.
        sprite->setMaskTexture(Texture::create(Image(2, 2, mask)));
        return rendered(sprite).at(5, 5);
    }

    // Black, with column 12 white.
    static Image stripe() {
        Image image(24, 24, ink::black);
        for (int y = 0; y < 24; ++y) image.at(12, y) = ink::white;
        return image;
    }

private:
    int pictures_ = 0;
};

TEST_F(ShaderSprites, ProgramsAreBuiltOnceAndGreyIsAlwaysGrey) {
    EXPECT_EQ(HXSpriteShader::getShader("unheard of"), nullptr);
    Shader* mosaic = HXSpriteShaderMosaic::getShader();
    // A name already taken returns the existing program, and the new source is not even compiled.
    EXPECT_EQ(HXSpriteShader::addShader("mosaic", "never compiled"), mosaic);

    Sprite* sprite = spriteOf(Image(24, 24, ink::red));
    sprite->setShader(HXSpriteShaderGray::getShader());
    // The uniform has no effect. Red still becomes 0.299 x 255 = 76 in each channel.
    sprite->setUniform("grayEnabled", 0.0f);
    EXPECT_THAT(rendered(sprite).at(5, 5), looksLike({76, 76, 76, 255}));
    EXPECT_EQ(HXSpriteShader::getShader("gray"), sprite->shader());
}

TEST_F(ShaderSprites, BlendProgramsCombineTheTextureWithTheMask) {
    constexpr Rgba dullRed{153, 51, 51, 255};    // hue 0, saturation 0.5, lightness 0.4
    constexpr Rgba paleBlue{153, 204, 255, 255}; // hue 7/12, saturation 1, lightness 0.8
    // The hue comes from the mask, saturation and lightness from the texture. 0.4 and 0.5 span 0.2
    // to 0.6, or 51 to 153, and hue 7/12 puts green halfway between.
    EXPECT_THAT(blended<HXSpriteShaderHue>(dullRed, paleBlue), looksLike({51, 102, 153, 255}));
    EXPECT_THAT(blended<HXSpriteShaderSaturation>(dullRed, paleBlue), looksLike({204, 0, 0, 255}));
    EXPECT_THAT(blended<HXSpriteShaderColor>(dullRed, paleBlue), looksLike({0, 102, 204, 255}));
    // Lightness 0.8 from the mask with the texture's saturation 0.5 spans 0.7 to 0.9, which is 179
    // to 230.
    EXPECT_THAT(blended<HXSpriteShaderLuminosity>(dullRed, paleBlue), looksLike({230, 179, 179, 255}));
    // This mask's hue lies between magenta and red, where the usual hue formula goes negative and
    // must be wrapped round.
    EXPECT_THAT(blended<HXSpriteShaderHue>(dullRed, {255, 0, 128, 255}), looksLike({153, 51, 102, 255}));
    EXPECT_THAT(blended<HXSpriteShaderColor>(dullRed, ink::none), looksLike(dullRed));

    constexpr Rgba tones{64, 191, 255, 255};
    constexpr Rgba mask{128, 64, 0, 128};
    // The mask's colours count in full despite its alpha: 64 x 128 / 255 = 32. Alpha is multiplied
    // in the same way and becomes 128.
    EXPECT_THAT(blended<HXSpriteShaderMultiply>(tones, mask), looksLike({32, 48, 0, 128}));
    // Screen adds both and takes off their product: 64 + 128 - 32 = 160.
    EXPECT_THAT(blended<HXSpriteShaderScreen>(tones, mask), looksLike({160, 207, 255, 255}));
    // Overlay doubles the product for dark tones, 2 x 32 = 64, and for light ones doubles the
    // product of the inverses: 255 - 2 x 64 x 191 / 255 = 159.
    EXPECT_THAT(blended<HXSpriteShaderOverlay>(tones, mask), looksLike({64, 159, 255, 255}));
}

TEST_F(ShaderSprites, DyeingScalesSaturationAndLightnessByTheColours) {
    auto* sprite = spriteShowing<HXSpriteShaderColorHSL>(Image(24, 24, ink::green));
    sprite->setMaskColor(Rgb::white());
    // White has saturation 0 and lightness 1. Green keeps its lightness of 0.5 and loses its
    // colour.
    EXPECT_THAT(rendered(sprite).at(5, 5), looksLike({128, 128, 128, 255}));
    sprite->setMaskColor({255, 0, 0});
    // The hue is taken from red, and the lightnesses multiply: 0.5 x 0.5 = 0.25, so the strongest
    // channel is 128.
    EXPECT_THAT(rendered(sprite).at(5, 5), looksLike({128, 0, 0, 255}));
    // Doubling brings the lightness back to 0.5, and with saturation 0.5 the channels span 0.25 to
    // 0.75, or 64 to 191.
    sprite->setLuminosityScale(2);
    sprite->setSaturationScale(0.5f);
    EXPECT_THAT(rendered(sprite).at(5, 5), looksLike({191, 64, 64, 255}));
}

TEST_F(ShaderSprites, TheQuickBlurIsTheDefaultBlur) {
    auto* blur = spriteShowing<HXSpriteShaderBlur>(stripe());
    // A radius of 0 and a single sample are both refused. The defaults stay in force, which is
    // what the quick blur is compared with.
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    const Image slow = rendered(blur);
    const Image quick = rendered(spriteShowing<HXSpriteShaderBlurQuick>(stripe()));
    for (int x = 0; x < 24; ++x) EXPECT_THAT(quick.at(x, 12), looksLike(slow.at(x, 12))) << x;
    EXPECT_THAT(quick.at(12, 12), looksLike({85, 85, 85, 255}));
    EXPECT_THAT(quick.at(9, 12), looksLike({19, 19, 19, 255}));

    blur->setBlurRadius(2);
    // Column 9 is 3 away from the stripe, out of reach for a radius of 2.
    EXPECT_EQ(rendered(blur).at(9, 12), ink::black);
}

TEST_F(ShaderSprites, AMosaicAveragesEachBlockAndIgnoresTheTint) {
    auto* mosaic = spriteShowing<HXSpriteShaderMosaic>(stripe());
    mosaic->setMosaic(4);
    // A block size of 0 is ignored, so the 4 stays.
    mosaic->setMosaic(0);
    mosaic->setColor(Rgb::black());
    const Image image = rendered(mosaic);
    EXPECT_EQ(image.at(12, 12), image.at(15, 12));
    EXPECT_EQ(image.at(11, 12), ink::black);
    // One white column in a block of 4 averages 255 / 4 = 63. Sampling may give part of it to the
    // next block, so the two are added up.
    EXPECT_NEAR(image.at(12, 12).r + image.at(16, 12).r, 255 / 4, 2);
}

TEST_F(ShaderSprites, TheBlendEquationReachesTheChildrenAndEndsWithTheSprite) {
    auto* sprite = spriteShowing<HXSpriteBlendEquation>(Image(8, 8, {50, 50, 50, 255}));
    Sprite* child = spriteOf(Image(8, 8, {20, 20, 20, 255}), {8, 0});
    sprite->addChild(child);
    for (Sprite* each : {static_cast<Sprite*>(sprite), child}) each->setBlendFunc(BlendFunc::additive());
    Node* both = Node::create();
    both->addChild(sprite);
    // A plain sprite drawn after the special one; it shows whether the equation was set back.
    both->addChild(spriteOf(Image(8, 8, {0, 0, 100, 100}), {16, 0}));

    sprite->setBlendGlFuncReverseSutract();
    const Image image = rendered(both, {200, 30, 0, 255});
    // Reverse subtract takes the sprite from the ground: 200 - 50 = 150, and 30 - 50 stops at 0.
    // Alpha is subtracted too, 255 - 255 = 0.
    EXPECT_EQ(pixelAt(image, 4, 4), Rgba(150, 0, 0, 0));
    EXPECT_EQ(pixelAt(image, 12, 4), Rgba(180, 10, 0, 0));
    // Ordinary blending again: 100 + 0 in blue, and 200 x 155 / 255 = 122 in red.
    EXPECT_THAT(pixelAt(image, 20, 4), looksLike({122, 18, 100, 255}));
    sprite->setBlendGlFuncSubtract();
    // Subtract takes the ground from the sprite: 50 - 200 stops at 0, 50 - 30 = 20, 50 - 0 = 50.
    EXPECT_EQ(pixelAt(rendered(both, {200, 30, 0, 255}), 4, 4), Rgba(0, 20, 50, 0));
    EXPECT_EQ(HXSpriteBlendEquation::create("absent.png"), nullptr);
}

} // namespace
} // namespace kovra
