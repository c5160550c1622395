/*
 * Moves the cooked food from the wok to the dish and then opens the choice of plates. init takes
 * the food layer out of the scene data and hangs it in the wok, where it can be dragged. A finger
 * hint repeats itself until the food touches the dish; that drop stops the hint, sends the wok
 * away and, after the dish has grown, calls offerPlates. The menus and the handling of the dish
 * come from PlatingScene.
 */
#include "games/homes4to6/kung_pao/P012C.h"

#include "core/state/FirstTime.h"

namespace kovra {

namespace {

// The key under which the hint is scheduled; restartHint and unschedule must use the same one.
constexpr char fingerHint[] = "showFingerOnKungpao";
constexpr int foodOnDishZ = 50;

} // namespace

P012C::P012C()
    : PlatingScene({.food = FoodType::KungPao,
                    .layerZ = 15,
                    .dishZ = 5,
                    .dishVisible = true,
                    .chopstickTag = 1205,
                    .idlePulseTag = 1208,
                    .chopstickTipsFromStart = true,
                    .finalBurstBesideLayout = true}) {}

bool P012C::init() {
    if (!PBase::init() || !initSceneJson("game/json/p012c.json")) return false;
    wok_ = sceneJson_->getSubSprite("guo");
    if (!wok_ || !initFoodLayer(wok_->parent()) || !initKungpaoLayer()) return false;
    initBgAni();
    return initPlatingMenus(takeFirstTime(FirstTime::KungPaoMenus));
}

bool P012C::initKungpaoLayer() {
    const Food* food = sceneData_.food();
    // No record, or food that is not a layer, gives null here and makes init fail below.
    kungPao_ = food ? dynamic_cast<HXLayer*>(food->getFood()) : nullptr;
    HXSprite* glaze = HXSprite::create(kungPaoPicture("belowmeat"));
    if (!kungPao_ || !glaze) return false;
    setProgressStarNum(food->getProgressStar(), false);
    glaze->setPosition(kungPao_->contentSize().center());
    kungPao_->addChild(glaze, 0);

    kungPao_->setName("kungpao");
    wok_->addChild(kungPao_);
    // Set after the layer has joined the wok, since a world position can only be converted with
    // the parent known.
    kungPao_->setPositionWorld(wok_->worldPosition() + Vec2(-108, 24));
    kungPao_->saveCurrentPosition();
    kungPao_->noClickMoveEffect()->setMoveAble(true);
    kungPao_->setOnTouchAble([] {
        Common::sound.play("Common:0015");
        return true;
    });
    kungPao_->setOnTouchEnded([this] { onKungpaoTouchEnded(); });
    // Comes last: food points into this data, and kungPao_ is only a weak reference, so the wok
    // has to hold the layer before the record is dropped.
    sceneData_ = {};
    return true;
}

void P012C::initBgAni() {
    for (const char* name : {"bgb", "bgd"}) hopWhenTapped(sceneJson_->getSubSprite(name), {});
    jumpInTurnWhenTapped(sceneJson_);
}

void P012C::onEnterTransitionFinished() {
    PlatingScene::onEnterTransitionFinished();
    showFingerOnKungpao();
}

void P012C::showFingerOnKungpao() {
    // Still needed after the drop, because closing a snapshot schedules the hint without asking.
    if (foodPlaced_) return;
    const auto point = [this] {
        playNodeScaleAni(dish_, 2, 1.5f);
        moveFingerTips(kungPao_->worldPosition() + Vec2(100, 50), dish_->worldPosition());
    };
    // Points after 1 s, and at 5 s schedules the next round with a wait of 6 s, so the finger
    // comes back about every 11 s.
    dish_->runAction(sequence(after(1, point), after(4, [this] { scheduleKungpaoFingerTips(6); })));
}

void P012C::scheduleKungpaoFingerTips(float wait) {
    restartHint(this, fingerHint, wait, [this] { showFingerOnKungpao(); });
}

void P012C::onKungpaoTouchEnded() {
    // A miss puts the food back at once and leaves the hint running.
    if (!isCollided(kungPao_, dish_)) return kungPao_->restoreSavedPosition();
    foodPlaced_ = true;
    unschedule(fingerHint);
    hideFingerTips();
    stopNodeScaleAction(dish_);
    // The hint's sequence runs on the dish and would otherwise still point or schedule itself
    // anew. This has to stand before the dish gets its next sequence below.
    dish_->stopAllActions();
    Common::sound.play("P012:0018");
    putFoodOnDish();

    wok_->runAction(moveBy(1, {0, -1200}));
    dishLayer_->runAction(moveTo(1, {682, 384}));
    // Waits 1 s for the wok and the dish layer to finish moving, then grows for 1 s, so the plates
    // are offered after 2 s.
    dish_->runAction(sequence(delay(1), scaleTo(1, 1.2f), call([this] { offerPlates(); })));
    Common::sound.play("Common:0003");
}

void P012C::putFoodOnDish() {
    // As a child of the dish the copy moves and grows with it; the hidden original leaves with the
    // wok.
    HXLayer* served = kungPao_->clone();
    kungPao_->setVisible(false);
    served->setScale(1.1f, 1);
    // In the dish's own space: for a dish of 400 by 300 the centre is 200, 150 and the food goes
    // to 176, 120.
    served->setPosition(dish_->boundingBox().size().center() - Vec2(24, 30));
    dish_->addChild(served, foodOnDishZ);
}

void P012C::offerPlates() {
    presentDish();
    pulseDishWhenTapped();
    dishMenu_->show(0);
    // Shown together with the menu, so the child may go on without choosing a plate.
    showNextButton();
    Common::sound.play("Common:0001");
    Common::sound.play("P012:0019");
}

void P012C::onSnapshotClosed() {
    PlatingScene::onSnapshotClosed();
    scheduleKungpaoFingerTips(3);
}

} // namespace kovra
