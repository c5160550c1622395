// The crown that the player makes for a pet: a shape with grey places for its gems, and decorations tucked in
// behind it. A gem fits only an empty place of its own picture. The crown knows nothing of its scene, since
// it travels on to the group photo.
#pragma once

#include "framework/nodes/HXLayer.h"

#include <array>

namespace kovra {

class HXLayerJson;
class HXSprite;
class ScrollItem;
class ScrollLayer;

class PetCrown : public HXLayer {
public:
    // Where the centre of a decoration may lie, in the decoration layer.
    static constexpr Rect decorArea{0, 250, 400, 300};

    // Null when a layout is missing.
    static PetCrown* create();
    bool init() override;

    HXSprite* getCrownSprite() const { return crownSprite_; }
    HXLayerJson* getCrowmLayerJson() const { return crownJson_; }
    HXLayer* getDecorLayer() const { return decorLayer_; }

    // Shapes count from 0. Each has three sets of gems, of which one is drawn for the life of the crown.
    void initEachCrownRandomGem();
    void loadNewCrownWithIndex(int index);
    void showGemWithCrownIndex();

    // Gems. Places count from 1; one without a gem has the empty picture name.
    static std::string getCrownGemFileFromIndex(const std::string& crownKey, const std::string& gemSet,
                                                int place);
    // How many places, filled or not, ask for that picture.
    int findGemIsExitInCrown(const std::string& file) const;
    // On a hit the place becomes the user tag of the cell's moving sprite.
    bool checkGemPutIntoCrownSpace(ScrollItem* cell);
    // True when that was the last gem.
    bool putGemIntoCrownGrayGem(int place, HXSprite* gem);
    // Also hides the grey gem.
    Vec2 getGemPointWithGemIndex(int place);

    // Decorations. Each goes on the menu's stack, and can be dragged about afterwards.
    bool onScrollItemMovingCollision(ScrollItem* cell) const;
    void addDecorIntoLayerWithClickItem(ScrollItem* cell, ScrollLayer* menu);
    void addDecorIntoDecorLayer(ScrollItem* cell, ScrollLayer* menu);
    void playDecorParticle(Vec2 point, int z);

private:
    struct Place {
        Ref<Node> marker;
        Ref<HXSprite> greyGem;
        bool filled = false;
    };

    HXLayerJson* addHiddenLayout(const std::string& file);
    Vec2 pickPointNearMark(int cellIndex) const;
    void addDecor(HXSprite* decor, Vec2 point, ScrollLayer* menu);

    Weak<HXSprite> crownSprite_;
    Weak<HXLayerJson> crownJson_;
    Weak<HXLayerJson> decorJson_;
    Weak<HXLayer> decorLayer_;
    int crownIndex_ = -1;
    std::array<int, 12> gemSets_{};
    std::vector<Place> places_;
    int decorCount_ = 0;
};

} // namespace kovra
