// A layer covered with copies of one picture, in columns and rows from its origin, for a repeating
// background.
#pragma once

#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXLayerTile : public HXLayer {
public:
    // Null when the picture is missing.
    static HXLayerTile* create(const std::string& file, float scale, int columns, int rows);
    HXLayerTile(std::string file, float scale, int columns, int rows);
    bool init() override;

    float getOneTileWidth() const { return oneTile_.width; }
    float getOneTileHeight() const { return oneTile_.height; }
    float getTileWidth() const { return static_cast<float>(columns_) * oneTile_.width; }
    float getTileHeight() const { return static_cast<float>(rows_) * oneTile_.height; }
    const std::string& getTileSpriteFileName() const { return file_; }

protected:
    std::optional<Rect> initContentRectInWorldEdge() override;

private:
    std::string file_;
    float tileScale_;
    int columns_;
    int rows_;
    Size oneTile_;
};

} // namespace kovra
