/*
 * Checks framework layers through their measured rectangles and through pixels of drawn frames:
 * the content box, clipping, the protected node, particles and tiling. Most tests overlap plain
 * colours so that a pixel tells which layer won and where a clip cut it off. The clip tests depend
 * on drawing order, because a nested clip must narrow the one around it and then give it back to
 * the siblings drawn next.
 */
#include "../touch/TouchTest.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ColorLayer.h"
#include "framework/nodes/HXLayerTile.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

class FrameworkLayer : public DrawingTest {
protected:
    // The colour gets no size of its own, so in the clip tests it is the clip that limits what
    // shows.
    HXLayer* layerOf(Rgba color, Node* parent) {
        HXLayer* layer = HXLayer::create();
        layer->addChild(ColorLayer::create(color));
        parent->addChild(layer);
        return layer;
    }
};

TEST_F(FrameworkLayer, ItsContentIsTheBoxAroundItsFrameworkChildren) {
    HXLayer* layer = square(scene(), {100, 100});
    layer->addChild(ColorLayer::create(ink::red));
    EXPECT_THAT(layer->getContentRectInWorld(), Covers(Rect(50, 50, 100, 100)));
    square(layer, {200, 0}, 20);
    square(layer, {300, 100}, 20)->setVisible(false);
    // The layer's corner is at (50, 50), so the squares cover 240 to 260 by 40 to 60 and 340 to
    // 360 by 140 to 160; the box spans both. The hidden square counts, the plain colour layer does
    // not.
    EXPECT_THAT(layer->getContentRectInWorld(), Covers(Rect(240, 40, 120, 120)));
    layer->setScale(2);
    // The node's own box ignores its scale, while the size below includes it: 120 times 2 is 240.
    EXPECT_THAT(layer->getContentRectInNode(), Covers(Rect(190, -10, 120, 120)));
    EXPECT_EQ(layer->getContentScaleSize(), Size(240, 240));
}

TEST_F(FrameworkLayer, NestedClipsShareTheirAreaAndTheOuterOneReturns) {
    HXLayer* outer = layerOf(ink::red, scene());
    outer->setClipArea({100, 100, 200, 200});
    // Green may show only where both areas overlap, from 200 to 300 each way.
    layerOf(ink::green, outer)->setClipArea({200, 200, 200, 200});
    layerOf(ink::white, outer)->setClipArea({500, 500, 50, 50});
    // Clipping without an area shows nothing: this white comes after the green and still does not
    // cover it.
    layerOf(ink::white, outer)->setClipEnabled(true);
    // Drawn after the nested clips. It reaches down to 0, but only the part from 100 on may show,
    // which proves that the outer clip is back in force.
    outer->addChild(ColorLayer::create(ink::blue, {150, 150}));
    const Image frame = drawFrame();
    EXPECT_THAT(pixelAt(frame, 250, 250), looksLike(ink::green));
    EXPECT_THAT(pixelAt(frame, 175, 250), looksLike(ink::red));
    EXPECT_THAT(pixelAt(frame, 125, 125), looksLike(ink::blue));
    // The point 50 lies in the blue, 350 in the green layer's area and 525 in the white one's, all
    // outside the outer clip.
    for (int outside : {50, 350, 525}) EXPECT_THAT(pixelAt(frame, outside, outside), looksLike(ink::black));
}

TEST_F(FrameworkLayer, TheClipFollowsTheLayerUnlessItIsInTheParentsSpace) {
    HXLayer* layer = layerOf(ink::red, scene());
    layer->setPosition(-50, 0);
    // With the layer at -50 the area covers 50 to 70 on screen, so x = 60 is inside. In the
    // parent's space it stays at 100 to 120 and 60 is outside.
    layer->setClipArea({100, 0, 20, 20});
    EXPECT_THAT(pixelAt(drawFrame(), 60, 10), looksLike(ink::red));
    layer->setClipArea({100, 0, 20, 20}, true);
    EXPECT_THAT(pixelAt(drawFrame(), 60, 10), looksLike(ink::black));

    RenderTexture* capture = RenderTexture::create(200, 50);
    capture->begin();
    capture->paint(layer);
    capture->end();
    EXPECT_THAT(pixelAt(capture->image(), 110, 10), looksLike(ink::red));
    EXPECT_THAT(pixelAt(capture->image(), 130, 10), looksLike(ink::none));
}

TEST_F(FrameworkLayer, TheProtectedNodeLiesBetweenTheChildrenAndSharesTheLayersLife) {
    // The reference keeps the layer and its protected node alive after the removal below.
    const Ref<HXLayer> layer = HXLayer::create();
    Node* piece = ColorLayer::create(ink::green, {20, 10});
    layer->getProtectedNode()->addChild(piece);
    // The strips are 10, 20 and 30 wide from the top one down, so each sampled pixel shows another
    // level.
    layer->addChild(ColorLayer::create(ink::blue, {10, 10}), 0);
    layer->addChild(ColorLayer::create(ink::red, {30, 10}), -1);
    scene()->addChild(layer);
    const Image frame = drawFrame();
    EXPECT_THAT(pixelAt(frame, 5, 5), looksLike(ink::blue));
    EXPECT_THAT(pixelAt(frame, 15, 5), looksLike(ink::green));
    EXPECT_THAT(pixelAt(frame, 25, 5), looksLike(ink::red));

    layer->setOpacity(100);
    EXPECT_EQ(piece->displayedOpacity(), 100);
    layer->setCascadesOpacity(false);
    EXPECT_EQ(piece->displayedOpacity(), 255);
    EXPECT_TRUE(piece->isRunning());
    // Long enough to be still running when the layer leaves, so the count of 0 shows that the
    // removal dropped it.
    piece->runAction(delay(9));
    layer->removeFromParent();
    EXPECT_FALSE(piece->isRunning());
    EXPECT_EQ(piece->actionCount(), 0);
}

TEST_F(FrameworkLayer, ParticlesPlayInTheMiddleOfItsContentAndLeaveWhenDone) {
    writePicture("spark.png", Image(4, 4, ink::white));
    folder.write("spark.plist", "<plist><dict><key>texture</key><string>spark.png</string>"
                                "<key>maxParticles</key><integer>3</integer>"
                                "<key>duration</key><real>0</real></dict></plist>");
    HXLayer* layer = square(scene());
    square(layer, {200, 70});
    EXPECT_EQ(HXUtils::playParticle("gone.plist", layer), nullptr);
    HXUtils::playParticle("spark.plist", layer);
    ASSERT_NE(layer->childNamed("spark.plist"), nullptr);
    // The middle comes from the square, the layer's one framework child.
    EXPECT_THAT(layer->childNamed("spark.plist")->position(), IsAt(200, 70));
    wait(1.2f);
    EXPECT_EQ(layer->childNamed("spark.plist"), nullptr);
}

TEST_F(FrameworkLayer, TilesFillAGridFromTheOrigin) {
    const std::string tile = writePicture("tile.png", quarteredImage(100, 50));
    HXLayerTile* layer = HXLayerTile::create(tile, 0.5f, 3, 2);
    layer->setPosition(10, 10);
    scene()->addChild(layer);
    EXPECT_THAT(layer->getContentRectInWorld(), Covers(Rect(10, 10, 150, 50)));
    EXPECT_EQ(layer->children()[0]->children().size(), 6u);
    // The tiles are 50 by 25. The last starts at (110, 35), so this point is in its upper right
    // quarter.
    EXPECT_THAT(pixelAt(drawFrame(), 150, 55), looksLike(ink::green));
    // Counts of zero still give one tile.
    EXPECT_EQ(HXLayerTile::create(tile, 1, 0, 0)->children()[0]->children().size(), 1u);
    EXPECT_EQ(HXLayerTile::create("gone.png", 1, 1, 1), nullptr);
}

} // namespace
} // namespace kovra
