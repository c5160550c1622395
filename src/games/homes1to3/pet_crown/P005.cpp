/*
 * Runs the crowning as three menus in a row, with phase_ telling Next what it may do. Each stage
 * replaces menu_ and sets its handlers, which pass taps and drops on to the crown. Next ends the
 * shape stage, a full crown ends the gem stage by itself, and Next ends the decorations and leaves
 * for the group photo. Between stages the old menu moves out and a delayed call builds the
 * following one. The finished crown goes into the command that the face painting pushed, if there
 * is one.
 */
#include "games/homes1to3/pet_crown/P005.h"

#include "core/app/PLoader.h"
#include "core/characters/AnimalBulk.h"
#include "core/crown/PetCrown.h"
#include "core/menus/ScrollLayer.h"
#include "core/photos/PhotoCommands.h"
#include "core/state/FirstTime.h"
#include "core/state/GameManager.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::PetCrown, sceneOf<P005>, P005::asyncLoadSceneResource);

constexpr char layoutFile[] = "game/json/p005.json";
constexpr int petZ = 500;
constexpr int crownZ = 600;
constexpr int menuZ = 800;
constexpr int decorationsForStar = 5;
constexpr char shapesPrefix[] = "P005_crown_";
constexpr int shapesCount = 8;
constexpr char gemsPrefix[] = "P005_fit_";
constexpr int gemsCount = 16;
constexpr char decorationsPrefix[] = "P005_back_";
constexpr int decorationsCount = 33;

} // namespace

void P005::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    // Both pets are loaded because this static function has no scene data to tell which was
    // chosen.
    for (const char* pet : {"dog", "cat"}) {
        HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(
            GameManager::getPublicSkeletonPath(pet, ".json"),
            GameManager::getPublicSkeletonPath(pet, ".atlas"));
    }
}

bool P005::init() {
    if (!PBase::init() || !initSceneJson(layoutFile)) return false;
    // The first star of this home was earned with the face painting.
    setProgressStarNum(1, false);
    // The menu's handlers are set while crown_ is still empty; they reach it when they are called,
    // which is after initSkeleton has filled it.
    return initScrollLayer() && initSkeleton();
}

bool P005::initSkeleton() {
    pet_ = AnimalBulk::create(sceneData_.number(Cat), true);
    crown_ = PetCrown::create();
    if (!pet_ || !crown_) return false;

    pet_->setPosition(sceneJson_->toNode(winSize_.center() - Vec2(0, 650)));
    pet_->setScale(2);
    pet_->getSkeleton()->setClickAble(true);
    sceneJson_->addChild(pet_, petZ);
    pet_->playStandbyAnimation({"aniIdle01", "aniIdle02", "aniIdle03"},
                               {pet_->getModelNo() == Cat ? "P005:0020_cat" : "P005:0016_dog"}, 6);

    crown_->setPosition(500, 350);
    sceneJson_->addChild(crown_, crownZ);
    pet_->getSkeleton()->bindNodeToBone(crown_, "touguan", {}, true, 0, true, 1);
    return true;
}

void P005::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    moveScrollLayerIntoScene(1.5f);
    Common::sound.play("P005:00010_princess");
}

// Those of all three menus and of what their cells put on the crown, so that neither the next menu nor a tap
// waits for a decode.
Pictures P005::scenePictures() const {
    Pictures pictures = PBase::scenePictures();
    for (const auto& [prefix, count] : {std::pair{shapesPrefix, shapesCount},
                                        {gemsPrefix, gemsCount},
                                        {decorationsPrefix, decorationsCount}})
        pictures.add(ScrollLayer::pictures(prefix, count));
    return pictures;
}

void P005::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    if (menu_) menu_->setVisible(false);
}

void P005::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    if (menu_) menu_->setVisible(true);
}

// The old menu goes before the new one is created, so a failure leaves no menu at all, and callers
// must stop on false. The new one waits at its parking place, which is saved, until
// moveScrollLayerIntoScene.
bool P005::replaceMenu(const std::string& prefix, int count, bool clickable, FirstTime occasion) {
    if (menu_) menu_->removeFromParent();
    menu_ = ScrollLayer::create(prefix, ScrollDragDir::Left, count, clickable, takeFirstTime(occasion));
    if (!menu_) return false;
    menu_->setPosition(ScrollLayer::parkingPlace(sceneJson_));
    menu_->saveCurrentPosition();
    sceneJson_->addChild(menu_, menuZ);
    setScrollLayerFingerTips(menu_);
    return true;
}

void P005::moveScrollLayerIntoScene(float hintAfter) {
    menu_->show(0.5f);
    menu_->runAction(after(hintAfter, [this] { menu_->showFingerTips(); }));
}

// The method given as "then" replaces the menu, so the wait runs on the scene, which outlives it.
// Callers pass the one that sets up the next stage.
void P005::moveScrollLayerOutOfScene(void (P005::*then)()) {
    menu_->moveOutSideScene(0, false);
    runAction(after(0.8f, [this, then] { (this->*then)(); }));
}

// First the shape. It is taken wherever it is dropped, and can be changed until Next.
bool P005::initScrollLayer() {
    if (!replaceMenu(shapesPrefix, shapesCount, true, FirstTime::CrownMenu)) return false;
    menu_->setClickScrollItemEvent(
        [this](ScrollItem* cell) { onClickCrownScrollItem(cell->getItemIndex()); });
    menu_->setScrollItemCollisonEndedEvent(
        [this](ScrollItem* cell) { onCrownScrollItemCollisonEnded(cell); });
    return true;
}

// Reached by a tap at once and by a drop after its flight. Choosing again loads another shape, and
// Next appears with the first choice.
void P005::onClickCrownScrollItem(int index) {
    Common::sound.play("P005:0023");
    crown_->loadNewCrownWithIndex(index);
    showNextButton();
    menu_->stopFingerTips();
}

// The copy flies to the crown in 0.3 seconds and hides, and the shape changes before the copy
// removes itself. Taking the index now means the delayed call needn't touch the cell.
void P005::onCrownScrollItemCollisonEnded(ScrollItem* cell) {
    HXSprite* copy = cell->takeDraggedCopy();
    copy->runAction(sequence(moveTo(0.3f, crown_->getPositionInNode(copy->parent())), hideNode(),
                             call([this, index = cell->getItemIndex()] { onClickCrownScrollItem(index); }),
                             removeSelf()));
}

// Then the gems, until every place is filled.
void P005::onCrownScrollMoveBackEnded() {
    if (!replaceMenu(gemsPrefix, gemsCount, false, FirstTime::CrownGemMenu)) return;
    menu_->setScrollItemMovingCollisionEvent(
        [this](ScrollItem* cell) { return crown_->checkGemPutIntoCrownSpace(cell); });
    menu_->setScrollItemCollisonEndedEvent([this](ScrollItem* cell) { onGemScrollItemCollisonEnded(cell); });
    menu_->setFailedSelectItemEvent([this] { onFailedSelectGem(); });
    addParticleIntoCrown();
    moveScrollLayerIntoScene(1);
    phase_ = Phase::Gems;
}

// Marks the cells whose gem the crown has places for. A cell with two places gets
// addParticleIntoItem(2), one with none gets nothing, and a missing cell counts as none.
void P005::addParticleIntoCrown() {
    for (int index = 0; index < menu_->getItemChildCount(); ++index) {
        ScrollItem* cell = menu_->getItemFromIndex(index);
        const int places = cell ? crown_->findGemIsExitInCrown(cell->getItemFilePath()) : 0;
        if (places > 0) cell->addParticleIntoItem(places);
    }
}

void P005::onGemScrollItemCollisonEnded(ScrollItem* cell) {
    // The dragged sprite carries the number of its place in its user tag, which is read before
    // takeDraggedCopy takes the copy from the cell.
    const int place = static_cast<int>(cell->getMovingSprite()->getUserTag());
    const bool full = crown_->putGemIntoCrownGrayGem(place, cell->takeDraggedCopy());
    cell->removeParticle();
    playModelPutRightGemAni();
    // Until the last place is filled the player goes on dragging. Then the next stage starts
    // without Next, which onClickNextButton ignores in this phase.
    if (!full) return;
    setProgressStarNum(2, true);
    moveScrollLayerOutOfScene(&P005::onGemScrollMoveBackEnded);
    playMiniGameCompletedParticle();
}

void P005::onFailedSelectGem() {
    Common::sound.play("P005:0003");
    pet_->playAniWithNotPlayingOther("aniSad", false, ModelBase::mainTrack);
}

// Last the decorations, as many as the player likes.
void P005::onGemScrollMoveBackEnded() {
    // Set before the menu is built, so Next can finish the game even with no decorations added or
    // no menu made.
    phase_ = Phase::Decorations;
    showNextButton();
    nextButton_->setEnabled(true, true);
    if (!replaceMenu(decorationsPrefix, decorationsCount, true, FirstTime::CrownDecorationMenu)) return;
    menu_->setDealCancel(true);
    menu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickDecorScrollItem(cell); });
    menu_->setScrollItemMovingCollisionEvent(
        [this](ScrollItem* cell) { return crown_->onScrollItemMovingCollision(cell); });
    menu_->setScrollItemCollisonEndedEvent(
        [this](ScrollItem* cell) { onDecorScrollItemCollisonEnded(cell); });
    moveScrollLayerIntoScene(1);
}

void P005::onClickDecorScrollItem(ScrollItem* cell) {
    Common::sound.play("P005:00013_princess");
    Common::sound.play("Common:0067");
    crown_->addDecorIntoLayerWithClickItem(cell, menu_);
    rewardDecorations();
}

void P005::onDecorScrollItemCollisonEnded(ScrollItem* cell) {
    cell->takeDraggedCopy();
    crown_->addDecorIntoDecorLayer(cell, menu_);
    rewardDecorations();
}

void P005::rewardDecorations() {
    // Four pieces earn nothing and the fifth brings the third star. Later pieces set the same star
    // again, and this method never takes it back.
    if (menu_->getPutIntoStackNodeNumber() >= decorationsForStar) setProgressStarNum(3, true);
}

void P005::playModelPutRightGemAni() {
    // randomInt(10) gives 0 to 9, so 5 to 9 bring the kiss and 0 to 4 the happy move: even odds.
    pet_->playAniWithNotPlayingOther(HXUtils::randomInt(10) > 4 ? "aniKiss" : "aniHappy", false,
                                     ModelBase::mainTrack);
}

void P005::playOnClickNextAni() {
    if (!pet_->isIdling()) return;
    pet_->playParticleWithFace({0, -200});
    playModelPutRightGemAni();
}

void P005::onClickNextButton() {
    // finish doesn't change phase_, so the second test returns after it. In the gem phase neither
    // branch acts, and just the shape phase goes on.
    if (phase_ == Phase::Decorations) finish();
    if (phase_ != Phase::Shape) return;
    PBase::onClickNextButton();
    playOnClickNextAni();
    hideNextButton();
    moveScrollLayerOutOfScene(&P005::onCrownScrollMoveBackEnded);
}

void P005::finish() {
    Common::sound.play("Common:0054");
    PBase::onClickNextButton();
    // No more taps get through in the 1.5 seconds before the scene changes.
    setEnabled(false, true);
    playCompletedGameParticle();
    playOnClickNextAni();
    saveCrownNodeCommand();
    runAction(after(1.5f, [] { Loading::gotoScene(GameNumber::GroupPhoto); }));
}

void P005::saveCrownNodeCommand() {
    auto* face = dynamic_cast<GameMakeFaceCommand*>(GameManager::sharedGameManager()->getFirstGameCommand());
    // Without a face command there is nothing to join, and putSaveStarCommand is told so with
    // true.
    if (face) {
        face->setPetModelNo(pet_->getModelNo());
        face->setCrownNode(crown_);
        face->setFileName("game/03_minigame/bg/bgshot004.png");
    }
    putSaveStarCommand(!face);
}

} // namespace kovra
