/*
 * Sets up the wok, lets the child stir and hands the food on. init gathers the nodes, builds the
 * physics and gives the stove a callback that starts the recipe with offerOil; the recipe later
 * calls offerShovel. From then on touch events push the shovel in the physics and leave a flag,
 * which update reads once a frame to tell stirring from resting. The next button passes a clone of
 * the food layer, with the stars, to P012C.
 */
#include "games/homes4to6/kung_pao/P012B.h"

#include "games/homes4to6/kung_pao/P012C.h"

namespace kovra {

namespace {

constexpr int shovelShadowZ = 500;
constexpr int stirsPerWobble = 32;

} // namespace

bool P012B::init() {
    if (!PBase::init() || !initSceneJson("game/json/p012b.json") || !fetchNodes()) return false;
    // Needs the nodes just fetched, and must exist before startUpdates, since update and addPiece
    // use it without a check.
    physics_.emplace(hollow_->worldPosition(), shovel_->worldPosition());
    if (!stove_.init(this, "P012:0014", "P012:0001", [this] { offerOil(); })) return false;
    if (!initShovelIcon() || !initScrollMenu()) return false;
    initBgAni();
    // Shows the star earned by cutting the meat, without adding a new one.
    setProgressStarNum(1, false);
    startUpdates();
    return true;
}

bool P012B::fetchNodes() {
    wok_ = sceneJson_->getSubSprite("guo");
    hollow_ = sceneJson_->getSubSprite("oilpull");
    oilLayer_ = sceneJson_->getSubLayer("oil_pull_layer");
    foodLayer_ = sceneJson_->getSubLayer("kungpao");
    oil_ = sceneJson_->getSubSprite("oil");
    bowlLayer_ = sceneJson_->getSubLayer("bowl_layer");
    spiceBowl_ = sceneJson_->getSubSprite("bowlflavor");
    sauceBowl_ = sceneJson_->getSubSprite("bowlmixed");
    pot_ = sceneJson_->getSubSprite("pot");
    meat_ = sceneJson_->getSubSprite("meat");
    shovel_ = sceneJson_->getSubSprite("shovel_moving");
    // One missing node fails init, which is why the later steps use these members unchecked.
    return wok_ && hollow_ && oilLayer_ && foodLayer_ && oil_ && bowlLayer_ && spiceBowl_ && sauceBowl_ &&
           pot_ && meat_ && shovel_;
}

// Until it is handed over, the shovel follows its place in the hand.
bool P012B::initShovelIcon() {
    HXSprite* shadow = HXSprite::create(kungPaoPicture("shovel_s"));
    if (!shadow) return false;
    shovel_->followNode(sceneJson_->getSubNode("shovel"), {}, true, true);
    // One above the shadow, so the shadow stays beneath the shovel while it follows it.
    shovel_->setZ(shovelShadowZ + 1);
    shadow->setPosition(shovel_->position());
    shadow->followNode(shovel_, {}, true, true);
    sceneJson_->addChild(shadow, shovelShadowZ);
    return true;
}

void P012B::initBgAni() {
    for (const char* name : {"bgb", "bgg"}) hopWhenTapped(sceneJson_->getSubSprite(name));
    jumpInTurnWhenTapped(sceneJson_);
}

void P012B::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    stove_.showFingerOnSwitcher();
    Common::sound.play("P012:0007_princess");
}

void P012B::offerShovel() {
    // Must come before the place is saved and the drag begins, or the shovel would go on following
    // the hand.
    shovel_->followNode(nullptr);
    shovel_->saveCurrentPosition();
    shovel_->noClickMoveEffect()->setOnTouchAble([this] { return onShovelTouchAble(); });
    shovel_->setOnMoving([this](Node*, HXTouchEvent* event) { onShovelMoving(event); });
    shovel_->setOnTouchEnded([this] { onShovelTouchEnded(); });
    restartPulseHint(this, ShovelHint, shovel_);
    Common::sound.play("P012:0009_princess");
}

bool P012B::onShovelTouchAble() {
    Common::sound.play("Common:0015");
    shovel_->stopActionsWithTag(FloatTag);
    stopNodeScaleAction(shovel_);
    stopActionsWithTag(ShovelHint);
    // exchange gives the old value, so the hand leaves 1 s after the first touch and is not sent
    // off again by later ones.
    if (!std::exchange(shovelTouched_, true))
        runAction(after(1, [this] { moveHand(sceneJson_, "handshovelout"); }));
    return true;
}

void P012B::onShovelMoving(HXTouchEvent* event) {
    physics_->pushShovel(event->worldDeltaFromPrevious);
    // Touch events come between frames; the flag tells the next update that there was movement.
    shovelMoved_ = true;
}

void P012B::onShovelTouchEnded() {
    physics_->stopShovel();
    sendBack(shovel_, [this] { playSuspenEffect(shovel_); });
    restartPulseHint(this, ShovelHint, shovel_);
}

void P012B::update(float dt) {
    PBase::update(dt);
    physics_->step(dt);
    const Vec2 handle = shovel_->worldPosition();
    // Reading the flag also clears it. A frame without a move event thus stops the shovel, even if
    // the finger is still down, and a resting shovel does not sizzle.
    if (!std::exchange(shovelMoved_, false))
        physics_->stopShovel();
    else if (physics_->isShovelInWok(handle))
        stir();
    // Last in the frame, so the physics starts its next step with the shovel where it is drawn.
    physics_->placeShovel(handle);
}

// It sizzles, and now and then the oil sloshes.
void P012B::stir() {
    // Static, so the count runs on from one visit to the wok to the next.
    static int stirs = 0;
    Common::sound.play("P012:0005");
    // Counts 1, 2 and so on to 31 and then 0, so one call in 32 gets past the next line, while the
    // sound is played on each call.
    stirs = (stirs + 1) % stirsPerWobble;
    if (stirs != 0) return;
    // A random value of 0 turns the layer by 10 degrees, one of 15 by -5. The scale ends at 1.01,
    // the size that pourOil leaves it with.
    oilLayer_->runAction(spawn(rotateBy(0.8f, 10 - HXUtils::randomInt(20)),
                               sequence(scaleTo(0.5f, 0.98f), scaleTo(0.5f, 1.01f))));
}

void P012B::onClickNextButton() {
    PBase::onClickNextButton();
    // These sounds are stopped by hand before the scene is left; the second is the one started
    // once the oil is in.
    Common::sound.stop("P012:0001");
    Common::sound.stop("P012:0004");
    goToNextScene(sceneOf<P012C>, Food(FoodType::KungPao, foodLayer_->clone(), getProgressStarNum()),
                  Transition::fade(0.8f));
}

void P012B::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // Finger and menu are kept out of the picture; onSnapshotClosed brings the menu back.
    hideFingerTips();
    sideDishMenu_->setVisible(false);
}

void P012B::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    sideDishMenu_->setVisible(true);
    stove_.resumeHint();
}

} // namespace kovra
