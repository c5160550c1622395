/*
 * Checks the ripple effect in two parts: the map of energies as plain numbers, and the layer that
 * bends its children by them as drawn pixels.
 */
#include "core/map/RippleLayer.h"
#include "engine/scene/ColorLayer.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

using Ripples = DrawingTest;

TEST_F(Ripples, EnergySpreadsAndTheFirstRowHasCalmNeighboursAbove) {
    RippleEnergyMap map(8, 8);
    map.dropCube(3, 0, 1, 1, 640);
    // Lies wholly outside the map and must change nothing.
    map.dropSphere(-20, -20, 3, 100);
    map.update();
    for (const glm::ivec2& cell : {glm::ivec2(2, 0), {4, 0}, {3, 1}})
        EXPECT_EQ(map.heightAt(cell.x, cell.y), 310);
    EXPECT_EQ(map.heightAt(3, 0), 0);
    EXPECT_EQ(map.heightAt(6, 0), 0);
}

TEST_F(Ripples, TheLayerWobblesItsChildrenOnlyWhilePlaying) {
    const Ref<RippleLayer> layer = RippleLayer::create(1000, 100);
    layer->dropCube(5, 0, 7);
    // The layer counts rows from the bottom and the map from the top, so row 0 becomes 99.
    EXPECT_EQ(layer->energyMap().heightAt(5, 99), 7);

    ColorLayer* left = ColorLayer::create(Rgb::white());
    left->setContentSize({500, 100});
    layer->addChild(left);
    layer->setPosition(500, 50);
    // The child covers columns 0 to 499. Column 502 can only be painted if the drawing is bent
    // beyond its edge, and the result is the number of rows where that happens.
    const auto spills = [&] {
        layer->update(0.1f);
        const Ref<RenderTexture> sheet = RenderTexture::create(1000, 100);
        sheet->beginWithClear();
        sheet->paint(layer);
        sheet->end();
        const Image image = sheet->image();
        EXPECT_EQ(image.at(250, 50).a, 255);
        int rows = 0;
        for (int y = 0; y < 100; ++y) rows += image.at(502, y).a > 0;
        return rows;
    };
    EXPECT_EQ(spills(), 0);
    layer->play();
    EXPECT_GT(spills(), 0);
    layer->stop();
    EXPECT_EQ(spills(), 0);
}

} // namespace
} // namespace kovra
