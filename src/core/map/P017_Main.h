// The world map: six homes around a sea. A tap on a castle or its bubble sails the boat there. The stars
// and the gift that a visit has earned are handed over here.
#pragma once

#include "core/scene/PBase.h"

namespace kovra {

class Boat;
class BubbleLayer;
class GridNode;
class HXSkeletonAnimation;
class ZoomLayer;

class P017_Main : public PBase {
public:
    static constexpr char layoutFile[] = "game/json/main.json";
    // The scene data with which the title opens the map.
    static constexpr int firstArrival = 1;

    static void asyncLoadSceneResource();
    GameNumber getGameNumber() const override { return GameNumber::WorldMap; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    // The bubbles' pictures, and the gift that the last home owes.
    Pictures scenePictures() const override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    // The way in and out (P017_Main.cpp).
    bool initBoat();
    void initPhotoSprite();
    void initEvent();
    HXSkeletonAnimation* castleOf(HomeType home) const;
    void removeUnusedSceneData();
    void playCompletedMinGameAni();
    void onClickHouseSprite(HomeType home);
    void onClickPhotoSprite();

    // What lives on the map (P017_MainLife.cpp).
    void initSeaWaves();
    void initBubble();
    void playBubbleShowAni();
    void showBubbleCompleted();
    void playNormalBubbleAni();
    void playHideShowingBubbleAndShowHide();
    void initOtherAni();
    void playPengSpriteAni();
    void playDlopSkeletonAni();
    void onClickMainJson(Vec2 touch);

    Weak<ZoomLayer> map_;
    Weak<Boat> boat_;
    Weak<GridNode> seaGrid_;
    std::vector<Weak<BubbleLayer>> bubbles_;
    std::vector<Weak<Node>> penguins_;
    std::vector<Weak<Node>> dolphinAreas_;
    Weak<HXSkeletonAnimation> tapDolphin_;
    Weak<HXSkeletonAnimation> tapDolphin2_;
    std::vector<Weak<HXSkeletonAnimation>> jumpingDolphins_;
};

} // namespace kovra
