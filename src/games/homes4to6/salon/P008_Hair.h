// The hair salon: wash, dry and comb for one star, choose a style for the second, try three highlights for
// the third, add glitter, and go to the group photo.
#pragma once

#include "core/characters/PrincessHairModel.h"
#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"

namespace kovra {

class P008_Hair : public PBase {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::HairSalon; }
    bool init() override;
    void onNpcTalkEndCallBack() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void onClickNextButton() override;
    // The style's and the glitter's menus. That of the highlights depends on the style, and is held once the
    // style is chosen.
    Pictures scenePictures() const override;

    bool onToolItemTouchAble(Node* tool, HXTouchEvent* event) override;
    bool onToolItemWillMoveTo(Node* tool, HXTouchEvent* event) override;
    void onToolItemTouchEnded(Node* tool, HXTouchEvent* event) override;

private:
    // The first three are also the numbers of their icons, tools and marks.
    enum Phase { Shower = 1, Dryer, Comb, Combed, Style, Highlights, Glitter };
    static constexpr int effectTag = 1;
    static constexpr int heldZ = 1000;

    // Set-up and what all phases share (P008_Hair.cpp).
    bool hasAllNodes() const;
    bool initModel();
    static void playParticleAndEffectFromToolShowed(Node* tool);
    static void showEffect(Node* tool, bool shown);
    void startGuideFrom(Vec2 pointInLayout);
    void setControlsVisible(bool visible);

    // Washing (P008_HairWashing.cpp).
    HXSprite* washingTool(int number) const;
    void initHairToolEvent();
    void resetHairToolEnableAndColor();
    void onClickToolIconSprite(HXSprite* icon, int number);
    void playToolAni(Node* tool);
    void gotoNextHairStatus();
    void playToolCompletedAni(const std::string& name);
    void playToolCompletedAniEnded();

    // Styling (P008_HairStyling.cpp).
    struct Menu {
        std::string prefix;
        int count;
    };
    Menu menuOf(Phase phase) const;
    Pictures menuPictures(Phase phase) const;
    void beginMenuPhase(Phase phase, bool rollIn, ScrollCallback onItem);
    void bindStylingTool(HXBase* tool, bool tapTakesTime, std::function<void()> onTouch,
                         void (P008_Hair::*apply)());
    void offerTool(Node* tool);
    void putAway(HXBase* tool);
    HXSkeletonAnimation* styleTool(int number) const;
    void onToolLayerMoveBackEnded();
    void setHairStyleToolVisible(int number);
    void playStyleToolAni();
    void stopSyleToolAni();
    void changePrincessHairStyle();
    void onHairStyleScrollMoveBackEnded();
    void changePrincessHairLights();
    void onHairLightsScrollMoveBackEnded();
    void onClickHairSprayItem();
    void addSprayIntoHair();
    void gotoPhotoBefore();

    int phase_ = 0;
    Weak<PrincessHairModel> model_;
    // Kept from the preload, so that the change of skeleton does not stall.
    Ref<HXSkeletonData> styledSkeletonData_;
    Weak<ScrollLayer> menu_;
    std::int64_t touchStartTime_ = 0;
    int shownStyleTool_ = 0;
    int shownTin_ = 0;
    int highlightChanges_ = 0;
    bool sprayVoicePlayed_ = false;
};

} // namespace kovra
