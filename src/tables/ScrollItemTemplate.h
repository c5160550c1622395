// The item-menu table: one row for each cell of a side menu, keyed by the menu's prefix and three digits
// ("P004_Flower_001").
#pragma once

#include "tables/ConfigDataTemplate.h"

namespace kovra {

struct ScrollItemTemplate {
    // What a cancel cell shows in place of its icon.
    static constexpr const char* cancelPicture = "game/03_minigame/common/ui/cancel.png";

    std::string key;
    float bgScale = 0;
    float cellHeightAdd = 0;
    std::string iconFile;
    float iconScale = 0;
    bool singleInCell = false; // in the dress-up panel, no second item shares the cell
    bool cancelItem = false;
    bool movable = false;
    std::string itemFile; // what the item puts into the scene: a picture, a particle file or nothing
    float scaleTo = 0;
    float dragOffsetX = 0; // on small screens only
    float dragOffsetY = 0;

    static void InitData();
};

} // namespace kovra
