// Things that happen only once in a run of the game, such as a menu rolling in to show all its items.
#pragma once

namespace kovra {

enum class FirstTime {
    DressUpPanel,
    AccessoryList,
    CappaList,
    CrownList,
    DressList,
    GloveList,
    HairList,
    FaceDesignMenu,
    FaceFlowerMenu,
    FaceVisionMenu,
    CrownMenu,
    CrownGemMenu,
    CrownDecorationMenu,
    CoffeeArtMenu,
    CoffeeDecorationMenu,
    CakeMenus,
    HairMenus,
    SushiMenus,
    NoodleMenus,
    WokMenu,
    KungPaoMenus,
    GroupPhotoVisit,
    PhotoSaved,
    PhotoWallVisit,
};

// True at the first call for that occasion, false ever after.
bool takeFirstTime(FirstTime occasion);
// As at launch.
void forgetFirstTimes();

} // namespace kovra
