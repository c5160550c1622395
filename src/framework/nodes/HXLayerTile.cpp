/*
 * Fills a layer with scaled copies of one picture, gathered in a single sprite batch, and reports
 * the area they cover as the layer's content.
 */
#include "framework/nodes/HXLayerTile.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

namespace kovra {

HXLayerTile* HXLayerTile::create(const std::string& file, float scale, int columns, int rows) {
    auto* layer = make<HXLayerTile>(file, scale, columns, rows);
    return layer->init() ? layer : nullptr;
}

HXLayerTile::HXLayerTile(std::string file, float scale, int columns, int rows)
    : file_(std::move(file)), tileScale_(scale), columns_(columns), rows_(rows) {}

bool HXLayerTile::init() {
    SpriteBatch* batch = SpriteBatch::create(file_);
    if (!batch || !HXLayer::init()) return false;
    addChild(batch);
    const auto addTile = [&](Vec2 position) {
        Sprite* tile = Sprite::createWithTexture(batch->texture());
        tile->setAnchor({0, 0});
        tile->setScale(tileScale_);
        tile->setPosition(position);
        batch->addChild(tile);
        return tile;
    };
    // The first tile is also the measure for the rest: a picture 64 wide at scale 0.5 gives steps
    // of 32.
    oneTile_ = addTile({0, 0})->boundingBox().size();
    for (int row = 0; row < rows_; ++row) {
        // The first row skips column 0, where the measured tile already stands.
        for (int column = row == 0 ? 1 : 0; column < columns_; ++column)
            addTile(Vec2(column, row) * oneTile_.toVec());
    }
    return true;
}

std::optional<Rect> HXLayerTile::initContentRectInWorldEdge() {
    // The batch is not a framework child, so the layer's box would miss the tiles without this.
    return transformRect(nodeToWorld(), {0, 0, getTileWidth(), getTileHeight()});
}

} // namespace kovra
