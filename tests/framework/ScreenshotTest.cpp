/*
 * Captures a layer holding a picture of four coloured quarters, and checks the kept image, the
 * texture made from it and the files saved. The last capture is static state of HXUtils: a capture
 * replaces it, saving reads it, and the fixture releases it after each test. Files are written in
 * the background, so tests call tick() before they look at a file or expect a callback. A
 * recording host stands in for the platform and notes what the album is told.
 */
#include "engine/files/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/HXLayer.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"
#include "support/RecordingHost.h"

namespace kovra {
namespace {

using testing::ElementsAre;

class Screenshots : public DrawingTest {
protected:
    // The quarters are red and green above, blue and white below, each 100 x 100, so a single
    // pixel tells which part of the layer was captured.
    Screenshots() {
        layer->addChild(spriteOf(quarteredImage(200, 200)));
        scene()->addChild(layer);
    }
    ~Screenshots() override {
        // Both the last shot and the frame size outlive the fixture and would reach the next test.
        HXUtils::releaseLastScreenShot();
        director().setFrameSize({1363, 768});
    }

    // Only for use after a capture of the screen; with a capture from a file there is no image to
    // dereference.
    static const Image& shot() { return *HXUtils::getLastScreenShotImage(); }
    // What a sprite of the texture shows, from its bottom left corner.
    static Image shownBySprite(Texture* texture) {
        // Drawing through a sprite tests the texture as it is used on screen, including which way
        // up it is.
        Ref<RenderTexture> shown = RenderTexture::create(texture->width(), texture->height());
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchor({0, 0});
        shown->beginWithClear();
        shown->paint(sprite);
        shown->end();
        return shown->image();
    }

    RecordingHost host{folder.path() + "Pictures", folder.path() + "tmp"};
    Ref<HXLayer> layer = HXLayer::create();
};

TEST_F(Screenshots, ARectangleIsCapturedUprightWithItsClipsAndTheNodeIsPutBack) {
    layer->setPosition(33, 44);
    layer->setClipArea({0, 0, 120, 200});
    // The rectangle is in the layer's own coordinates, whatever its position. Shot pixel {69, 49}
    // is layer point {119, 99}, white and the last column inside the clip; {70, 49} is at 120 and
    // already cut off.
    const Texture* texture = HXUtils::captureScreen(layer, {50, 50, 100, 80}, false);
    EXPECT_EQ(texture->size(), Size(100, 80));
    EXPECT_EQ(pixelAt(shot(), 49, 50), ink::red);
    EXPECT_EQ(pixelAt(shot(), 69, 49), ink::white);
    EXPECT_EQ(pixelAt(shot(), 70, 49), ink::none);
    // Capturing may move the node for the duration, so its position and anchor must come out as
    // they went in.
    EXPECT_EQ(layer->position(), Vec2(33, 44));
    EXPECT_EQ(layer->anchor(), Vec2(0.5f, 0.5f));
}

TEST_F(Screenshots, TheTextureShowsTheKeptPictureUprightPixelForPixel) {
    Image shaded(64, 48);
    for (int y = 0; y < shaded.height(); ++y)
        for (int x = 0; x < shaded.width(); ++x)
            shaded.at(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                               static_cast<std::uint8_t>(255 - x * 3), 255};
    // Off whole pixels, so that the capture holds blends of neighbouring pixels.
    layer->addChild(spriteOf(shaded, {10.5f, 20.25f}));
    Texture* texture = HXUtils::captureScreen(layer, {0, 0, 120, 90}, false);
    ASSERT_EQ(texture->size(), Size(120, 90));

    const Image drawn = shownBySprite(texture);
    EXPECT_TRUE(std::ranges::equal(drawn.pixels(), shot().pixels()));
    // The comparison alone would also pass if both pictures were upside down; blue in the bottom
    // left corner rules that out.
    EXPECT_EQ(pixelAt(shot(), 0, 0), ink::blue);
}

TEST_F(Screenshots, CapturesOnPreparedTargetsKeepNothingOfEachOther) {
    HXUtils::prepareCaptureScreen(layer, false);
    // Held by a Ref because the next capture replaces the last screenshot, and this texture is
    // looked at again afterwards.
    const Ref<Texture> first = HXUtils::captureScreen(layer, false);
    EXPECT_EQ(pixelAt(shot(), 50, 150), ink::red);
    layer->setVisible(false);
    const Ref<Texture> second = HXUtils::captureScreen(layer, false);
    // The layer is hidden, so any colour here would be left over from the first capture on the
    // same prepared target.
    EXPECT_EQ(pixelAt(shot(), 50, 150), ink::none);

    // The first picture is not drawn over by the second capture.
    EXPECT_EQ(pixelAt(shownBySprite(first), 50, 150), ink::red);
    HXUtils::releaseCaptureScreen(layer);
}

TEST_F(Screenshots, TheWholeWindowCanBeCapturedInDevicePixels) {
    director().setFrameSize({1920, 1080});
    // A rectangle without width stands for the whole window. Its height stays 768 units, and 1920
    // x 768 / 1080 = 1365.3 is cut to 1365.
    EXPECT_EQ(HXUtils::captureScreen(layer, {5, 5, 0, 9}, false)->size(), Size(1365, 768));
    const Texture* second = HXUtils::captureScreen(layer, true);
    EXPECT_EQ(second->size(), Size(1920, 1080));
    // In device pixels the picture grows by 1080 / 768 = 1.406, from 200 to about 281, so pixel
    // 279 is still green. In window units it would lie outside the picture.
    EXPECT_EQ(pixelAt(shot(), 279, 279), ink::green);
    EXPECT_EQ(layer->scale(), 1);
    // The cache holds the latest capture under this fixed key, until it is released.
    EXPECT_EQ(TextureCache::instance().find("_K_HX_SC"), second);

    HXUtils::releaseLastScreenShot();
    EXPECT_EQ(TextureCache::instance().find("_K_HX_SC"), nullptr);
    EXPECT_EQ(HXUtils::getLastScreenShotTexture(), nullptr);
}

// Saving is handed to the file writer, which tells whether the file was written.
TEST_F(Screenshots, SavingTellsTheTruthAndLeavesTheKeptImageAlone) {
    // With no capture kept there is nothing to save, and the path comes back empty.
    EXPECT_EQ(HXUtils::saveLastScreenShot(false, false), "");
    layer->setOpacity(128);
    HXUtils::captureScreen(layer, {0, 0, 10, 10}, false);
    const Rgba kept = shot().at(0, 0);
    const std::string path = HXUtils::saveLastScreenShot(false, true);
    EXPECT_EQ(path, folder.path() + "tmp/screenshot.png");
    std::vector<bool> written;
    const auto tell = [&](bool done) { written.push_back(done); };
    // The return value says only that the job was taken. This folder doesn't exist, yet the call
    // returns true, and the failure arrives through the callback.
    EXPECT_TRUE(HXUtils::saveLastScreenShot(folder.path() + "nowhere/a.png", false, false, tell));
    EXPECT_TRUE(HXUtils::saveLastScreenShot(folder.path() + "a.png", false, false, tell));
    // The file gets its colours divided by alpha, while the kept image must still hold them
    // multiplied.
    EXPECT_EQ(shot().at(0, 0), kept);
    tick();
    EXPECT_THAT(written, ElementsAre(false, true));
    EXPECT_THAT(Image::load(path, Image::Alpha::Straight)->at(0, 0), looksLike({0, 0, 255, 128}));
}

TEST_F(Screenshots, AFileIsCopiedUnlessAPngMustLoseItsAlpha) {
    writePicture("photo.png", Image(4, 4, {255, 0, 0, 128}));
    const Texture* texture = HXUtils::captureScreenFromFile("photo.png");
    EXPECT_EQ(texture, TextureCache::instance().find("photo.png"));
    // Capturing from a file keeps the texture and the file's name but no image, so saving has to
    // go back to the file.
    EXPECT_EQ(HXUtils::getLastScreenShotImage(), nullptr);
    const std::string copied = HXUtils::saveLastScreenShot(false, false);
    tick();
    // Nothing has to change in the picture, so the saved file is the same byte for byte.
    EXPECT_EQ(Files::read(copied), Files::read("photo.png"));
    const std::string encoded = HXUtils::saveLastScreenShot(true, false);
    tick();
    // Losing the alpha puts the colour on black: 255 x 128 / 255 = 128. The wide tolerance leaves
    // room for encoding losses.
    EXPECT_THAT(Image::load(encoded)->at(1, 1), looksLike({128, 0, 0, 255}, 6));
    HXUtils::releaseLastScreenShot();
    EXPECT_EQ(TextureCache::instance().find("photo.png"), nullptr);
}

TEST_F(Screenshots, TheAlbumHearsOnlyOfFilesThatWereWritten) {
    // Nothing is captured yet, but the host still hears that saving has finished.
    HXUtils::saveLastScreenShotToSystemAlbum("Nothing", true, false);
    HXUtils::captureScreen(layer, {0, 0, 10, 10}, false);
    HXUtils::saveLastScreenShotToSystemAlbum("My/Album", true, false);
    // An empty answer means there is no album folder, so this save fails at once. Together with
    // the save of nothing that makes two finished before the tick.
    host.answers[BridgeAction::AlbumFolder] = "";
    HXUtils::saveLastScreenShotToSystemAlbum("Homeless", true, false);
    // The picture of the screen is written in the background, and told of in the next frame.
    EXPECT_EQ(host.count(BridgeAction::AlbumSaveFinished), 2);
    tick();

    const std::vector<std::string> added = host.texts(BridgeAction::AlbumFileAdded);
    // The slash makes nested folders but is left out of the file name.
    ASSERT_THAT(added, ElementsAre(testing::MatchesRegex(".*/My/Album/MyAlbum[0-9]{14}\\.jpg")));
    EXPECT_TRUE(Image::load(added[0]));
    EXPECT_EQ(host.count(BridgeAction::AlbumSaveFinished), 3);
}

} // namespace
} // namespace kovra
