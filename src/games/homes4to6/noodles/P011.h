// Fried noodles: light the stove, pour the oil, drop in the noodles and three side dishes, toss twice, and
// put them on a plate. The stars are for the oil and for choosing different side dishes.
#pragma once

#include "games/homes4to6/cooking/Stove.h"
#include "games/homes4to6/plating/PlatingScene.h"

namespace kovra {

class P011 : public PlatingScene {
public:
    static void asyncLoadSceneResource();
    P011();

    GameNumber getGameNumber() const override { return GameNumber::Noodles; }
    bool init() override;
    void onEnterTransitionFinished() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void hideNextButton() override;
    Pictures scenePictures() const override;

private:
    static constexpr char oilFallSkeleton[] = "game/skeleton/p011/oilfall/oilfall";
    static constexpr char potWaveSkeleton[] = "game/skeleton/p011/potwave/potwave";
    static constexpr char sideDishMenu[] = "P011_Peicai_";
    static constexpr int sideDishCount = 6;
    static constexpr int smokeTag = 1106;

    // The kitchen (P011.cpp).
    bool fetchNodes();
    void setShown(const char* name, bool shown);
    void initBgAni();
    void initBg2Ani();
    void onPanClicked();
    void schedulePanWarp();
    void showPanWarp();

    // Cooking (P011Cooking.cpp).
    bool initOilBottle();
    void offerOil();
    void pourOil();
    void offerPacket();
    void initPastaIcon();
    void dropNoodles();
    bool initSideDishMenu(bool rollIn);
    void putPeicaiToPasta(const std::string& file, int index);
    void initPotWaveButton();
    void setPotWaveButtonBlink();
    bool onPotWaveTouchAble();
    void throwSideDishes(Node* toss);
    void landSideDishes();
    void finishCooking();

    // Serving (P011Dish.cpp).
    void changeScenery();
    void offerNoodles();
    void showFingerOnPasta();
    void putNoodlesOnDish();
    void initDecorationMenu();
    void putDeco(const MenuChoice& choice);

    StoveSwitch stoveSwitch_;
    SideDishPicks picks_;
    Weak<HXSprite> pan_;
    Weak<Node> panInside_;
    Weak<HXSprite> noodles_;
    Weak<HXSprite> noodlesOnDish_;
    Weak<HXSprite> packet_;
    Weak<HXSprite> bottle_;
    Weak<HXSprite> potWaveButton_;
    Weak<HXSkeletonAnimation> boilingOil_;
    Weak<Node> boilingOilLayer_;
    Weak<ScrollLayer> sideDishMenu_;
    int tossCount_ = 0;
    bool panBusy_ = false;
};

} // namespace kovra
