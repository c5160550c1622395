// The batter goes into a big and a small mould. The bowl and the moulds of the layout only carry touches and
// places; skeletons that follow them do the showing.
#include "core/scene/Usable.h"
#include "core/state/GameManager.h"
#include "games/homes1to3/cake/P007_Cake.h"
#include "games/homes1to3/cake/P007_Cake_Bake.h"

namespace kovra {

// Takes the bowl of batter to two moulds, in either order, and ends the scene when both are full.
// initSceneJson02 hides what is for later, then brings in the moulds and the bowl and unlocks the
// bowl, in steps a second apart. A drop on a mould's area goes from tryToFillMoulds to fillMould;
// onBatterBack then offers the bowl again or moves on. A Mould names its nodes in the layout, and
// the used tag on its carrier tells that it is taken.
struct P007_Cake::Mould {
    const char* key;
    const char* batter;
    const char* area;
    const char* place;
    // A pointer to member, because the two Mould tables are static while the skeleton belongs to
    // the scene object.
    Weak<HXSkeletonAnimation> P007_Cake::*skeleton;
    const char* animation;
    // From the carrier's position to the bowl's while it pours.
    Vec2 pourFrom;
    // The near lip, which lies over the stream of batter.
    Vec2 lipOffset;
    float lipScale;
};

const P007_Cake::Mould P007_Cake::bigMould{
    "die001_b",  "b001",     "bigArea", "bigFollow", &P007_Cake::bigMouldSkeleton_,
    "aniPour04", {260, 360}, {-4, 149}, 0.95f};
const P007_Cake::Mould P007_Cake::smallMould{
    "die002_b",  "b002",     "smallArea", "smallFollow", &P007_Cake::smallMouldSkeleton_,
    "aniPour03", {255, 360}, {-4, 125},   0.7f};

void P007_Cake::goToNextScene(HXLayerJson* from, HXLayerJson* to) {
    showMaskLayer();
    runAction(after(0.5f, [this, from, to] {
        currentJson_ = to;
        to->setVisible(true);
        to->setZ(from->z() + 1);
        from->setPositionY(from->position().y - 1000);
    }));
}

// finishWhisking calls this right after it has ordered the change of layouts, which waits half a
// second before it shows mouldJson_, so the hiding is done by then.
void P007_Cake::initSceneJson02() {
    const bool white = chocoChoice_ == "mixW";
    for (const Mould& mould : {bigMould, smallMould}) {
        mouldJson_->getSubNode(mould.key)->childNamed(mould.batter)->setVisible(false);
        mouldJson_->getSubNode(mould.area)->setVisible(false);
    }
    setUsable(batterBowl_, false);
    mouldJson_->getSubNode(white ? "mixBowl002_B" : "mixBowl002_W")->setVisible(false);
    for (const auto& skeleton : {bowlSkeleton_, smallMouldSkeleton_, bigMouldSkeleton_}) {
        skeleton->setSkin(white ? "white" : "black");
    }
    runAction(sequence(after(1, [this] { slideMouldsIn(); }), after(1, [this] { slideBatterIn(); }),
                       after(1, [this] { offerBatter(); })));
}

void P007_Cake::slideMouldsIn() {
    Common::sound.play("Common:0006");
    for (const Mould& mould : {bigMould, smallMould}) {
        Node* carrier = mouldJson_->getSubNode(mould.key);
        carrier->runAction(moveTo(0.5f, mouldJson_->getSubNode(mould.place)->position()));
        carrier->setVisible(false);
    }
    smallMouldSkeleton_->followNode(mouldJson_->getSubNode(smallMould.key), {}, false, true);
    // From the next frame the follow gives the skeleton its carrier's scale.
    bigMouldSkeleton_->followNode(mouldJson_->getSubNode(bigMould.key), {}, true, true);
    bigMouldSkeleton_->setScale(0.9f);
}

void P007_Cake::slideBatterIn() {
    Common::sound.play("Common:0006");
    for (const char* key : {"mixBowl002", "mixBowl002_s"}) {
        mouldJson_->getSubNode(key)->runAction(moveBy(0.5f, {-1300, 0}));
    }
    // Transparent and not invisible, since the bowl must still take touches while bowlSkeleton_
    // shows it.
    batterBowl_->setOpacityAndChildren(0);
    bowlSkeleton_->followNode(batterBowl_, {}, true, true);
    bowlSkeleton_->setScale(0.8f);
}

void P007_Cake::offerBatter() {
    setUsable(batterBowl_, true);
    saveToolStatus(batterBowl_);
    setMoveGuideParent(mouldJson_);
    showModulCakeGuide();
    for (const Mould& mould : {smallMould, bigMould}) {
        HXSprite* lip = HXSprite::create(mouldJson_->getSubSprite("001b_001")->getSpriteFileName());
        if (!lip) continue;
        lip->setScale(mould.lipScale);
        lip->setPosition(mouldJson_->getSubNode(mould.place)->position() + mould.lipOffset);
        mouldJson_->addChild(lip, skeletonZ + 1);
    }
}

// Full means claimed: fillMould sets the tag as the pour starts, not when the batter is in.
bool P007_Cake::isFull(const Mould& mould) const {
    return mouldJson_->getSubBase(mould.key)->getUserTag() == used;
}

void P007_Cake::showModulCakeGuide() {
    constexpr float towardsBig = -45;
    constexpr float towardsSmall = -135;
    // With both empty chance decides: 1 gives the small one, 0 the big. With one full the guide
    // points to the other. Both full would give the small one, so onBatterBack checks for that
    // first.
    const bool small = isFull(bigMould) || (!isFull(smallMould) && HXUtils::randomInt(2) == 1);
    setMoveGuideParameter(batterBowl_->position(), 100, small ? towardsSmall : towardsBig);
    startHandMoveGuide(6);
}

void P007_Cake::tryToFillMoulds(const HXTouchEvent& event) {
    // Pointers to the static moulds, because fillMould keeps a reference for its delayed steps; a
    // list of values would hold copies that are gone by then. The big mould is tried first, so it
    // wins when the bowl touches both.
    for (const Mould* mould : {&bigMould, &smallMould}) {
        if (isFull(*mould) || !isOneCollideWithOne(batterBowl_, mouldJson_->getSubNode(mould->area)))
            continue;
        takeFromFinger(batterBowl_, event);
        return fillMould(*mould);
    }
}

void P007_Cake::fillMould(const Mould& mould) {
    HXLayer* carrier = mouldJson_->getSubLayer(mould.key);
    carrier->setUserTag(used);
    ++mouldCount_;
    const Vec2 place = carrier->position() + mould.pourFrom;
    const auto tip = [this, place] {
        batterBowl_->setPosition(place);
        bowlSkeleton_->setZ(skeletonZ);
        // The bowl has one animation for the first pour and another for the second, whichever
        // mould that is.
        bowlSkeleton_->playAnimation(mouldCount_ == 1 ? "aniPour01" : "aniPour02", false, BatterTrack);
        Common::sound.play("P007:0019");
    };
    const auto fill = [this, &mould] {
        HXSkeletonAnimation* skeleton = this->*mould.skeleton;
        skeleton->setTimeScale(0.8f);
        skeleton->playAnimation(mould.animation, false, MouldTrack);
    };
    // The skeleton has to let go of the bowl before it moves by itself, or the follow would pull
    // it back.
    bowlSkeleton_->followNode(nullptr);
    // The tip comes 1 s after the drop, and the mould starts to fill at 2.5 s.
    bowlSkeleton_->runAction(sequence(moveTo(0.5f, place), after(0.5f, tip), after(1.5f, fill)));
}

void P007_Cake::onBatterBack() {
    Common::sound.play("P007:0020");
    if (!isFull(bigMould) || !isFull(smallMould)) {
        setUsable(batterBowl_, true);
        showModulCakeGuide();
        bowlSkeleton_->setZ(skeletonZ);
        return;
    }
    // The scene is about to replace itself, so nothing may start another change.
    setEnabled(false, true);
    stopHandMoveGuide();
    Common::sound.play("Common:0057");
    playParticle("particles/minigame_complete.plist", mouldJson_, mouldJson_->toNode(winSize_.center()),
                 particleZ);
    setProgressStarNum(1, true);
    runAction(after(1, [this] {
        // Handed over before the change, as chocoChoice_ goes with this scene.
        GameManager::sharedGameManager()->setChocoColor(chocoChoice_);
        goToNextScene(sceneOf<P007_Cake_Bake>);
    }));
}

} // namespace kovra
