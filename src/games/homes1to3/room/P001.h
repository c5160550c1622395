// The heroine's room, the hub of the first home: a panorama that the player drags sideways. Here she is
// dressed, and from here the chest leads to the jigsaws and the trunk to the packing game. There is nothing
// to win; the stars of those games fly into the counter on the way back.
#pragma once

#include "core/menus/MakeUpLayer.h"
#include "core/scene/PBase.h"

namespace kovra {

class P001 : public PBase {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Room; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void setCommonButtonVisible(bool visible) override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    // The panorama's x runs from the first of these up to 0.
    float leftmostX() const { return winSize_.width - sceneJson_->contentSize().width; }
    float restingX() const { return leftmostX() / 2 - 30; }
    bool onSceneWillMoveTo(const HXTouchEvent& event);
    void onSceneJsonTouchEnded(const HXTouchEvent& event);

    bool initModel();
    bool initScrollLayer();
    bool initDressButton();
    void onClickMakeUpButton();

    // The furniture (P001Furniture.cpp).
    bool initEvent();
    void onClickItem();
    void onClickTrunk();
    void callToTrunk();
    void onClickMirrorSkeleton();
    void onClickCloth(Node* cloth);
    void onClickDesk();
    void startPlayClothIdleAni();
    void stopClothIdleAni();
    void playClothActionByTag(float stepSeconds, float wide, float narrow, int tag);

    Weak<PrincessModel> model_;
    Weak<MakeUpLayer> makeUpLayer_;
    Weak<HXButton> makeUpButton_;
    Weak<HXSprite> chest_;
    Weak<HXSkeletonAnimation> trunk_;
    Weak<HXSkeletonAnimation> mirror_;
    Weak<HXSprite> desk_;
    std::vector<Weak<HXSprite>> clothes_;
};

} // namespace kovra
