// Packing the trunk. Twelve things lie about, and a bubble asks for six of them, one after another; the
// make-up box, third or fourth, has to be tidied first. Stars are for the first thing, for the box, and for
// finishing with few wrong drops.
#pragma once

#include "core/characters/Character.h"
#include "games/homes1to3/trunk/PackingGame.h"

namespace kovra {

class KRModalDialog;

class P003 : public PackingGame {
public:
    static constexpr int wantedCount = 6;

    static void asyncLoadSceneResource() {}

    bool init() override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;
    void onSnapshotBefore() override;

private:
    bool initKovra();
    bool initItems();
    bool scatterItems();
    // Null empties the bubble.
    void setBubbleItem(const HXLayer* thing, bool sparkle);
    // Null once all is packed.
    HXLayer* wanted() const { return packed_ < wantedCount ? things_[packed_].get() : nullptr; }

    void onItemTouchAble(HXLayer* thing) override;
    void onItemTouchEnded(HXLayer* thing) override;
    void matchWrong();
    void pack(HXLayer* thing);
    void awardStar(ProgressStar star);
    void openMakeUpBox();
    void onDialogClose(KRModalDialog* modal);
    void onMakeUpBoxClosed(bool tidy, int wrongDrops);
    void finish();
    void giveHint() override;

    void playAnimation(const std::string& name);
    void onClickKovra();
    void interruptKovra();
    void playTrunkAnimation();
    void scheduleTrunkAniScale();
    void wakeTrunk();

    Ref<Character> kovra_;
    Weak<HXSkeletonAnimation> trunk_;
    Weak<HXSprite> bubble_;
    Weak<HXLayer> box_;
    // The wanted ones first, in their order.
    std::vector<Weak<HXLayer>> things_;
    int packed_ = 0;
    int wrongDrops_ = 0;
};

} // namespace kovra
