// The pet's crown: the player picks a shape, fills its grey places with gems and adds decorations, each from
// a side menu of its own. The scene's data is the pet's model number. Pet, crown and stars then join the
// painted face on its way to the group photo.
#pragma once

#include "core/scene/PBase.h"

namespace kovra {

class AnimalBulk;
class PetCrown;
class ScrollItem;
enum class FirstTime;

class P005 : public PBase {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::PetCrown; }
    bool init() override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;
    void onClickNextButton() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    enum class Phase { Shape, Gems, Decorations };

    bool initSkeleton();
    bool replaceMenu(const std::string& prefix, int count, bool clickable, FirstTime occasion);
    void moveScrollLayerIntoScene(float hintAfter);
    void moveScrollLayerOutOfScene(void (P005::*then)());

    bool initScrollLayer();
    void onClickCrownScrollItem(int index);
    void onCrownScrollItemCollisonEnded(ScrollItem* cell);

    void onCrownScrollMoveBackEnded();
    void addParticleIntoCrown();
    void onGemScrollItemCollisonEnded(ScrollItem* cell);
    void onFailedSelectGem();

    void onGemScrollMoveBackEnded();
    void onClickDecorScrollItem(ScrollItem* cell);
    void onDecorScrollItemCollisonEnded(ScrollItem* cell);
    void rewardDecorations();

    void playModelPutRightGemAni();
    void playOnClickNextAni();
    void finish();
    void saveCrownNodeCommand();

    Weak<AnimalBulk> pet_;
    Weak<PetCrown> crown_;
    Weak<ScrollLayer> menu_;
    Phase phase_ = Phase::Shape;
};

} // namespace kovra
