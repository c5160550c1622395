/*
 * Builds the face painting scene and leads it from the opening talk through painting and two
 * sticker menus to the pet choice. The tools and the face stay hidden until the talk ends. Next
 * then reads step_ to choose between clearing the tools away for the first stickers, changing to
 * the second menu, and saving the result. What is saved leaves as a command holding the paint
 * surface and the sticker layer.
 */
#include "games/homes1to3/face_painting/P004.h"

#include "core/app/PLoader.h"
#include "core/photos/PhotoCommands.h"
#include "core/state/GameManager.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::FacePainting, sceneOf<P004>, P004::asyncLoadSceneResource);

constexpr char layoutFile[] = "game/json/p004.json";
constexpr float menuChangeSeconds = 0.8f;

void slideAway(HXSprite* tool, float distance) {
    tool->setMoveAble(false);
    tool->stopAllActions();
    tool->runAction(ease(Ease::BackIn, moveBy(0.5f, {distance, 0})));
}

} // namespace

void P004::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(PrincessBulk::skeletonFile,
                                                             PrincessBulk::atlasFile);
}

bool P004::init() {
    if (!PBase::init() || !initSceneJson(layoutFile)) return false;
    // The order matters: initScrollLayer's handler uses the wand's tip found by initEvent, and
    // initSkeleton takes the texture of faceSurface_.
    if (!initEvent() || !initRenderTexture() || !initScrollLayer() || !initSkeleton()) return false;
    setMakeFaceToolVisible(false);
    initPlayNpcAni();
    return true;
}

bool P004::initSkeleton() {
    face_ = PrincessBulk::create();
    if (!face_) return false;
    face_->setPosition(sceneJson_->getSubNode("kovra")->position());
    face_->setVisible(false);
    // In spite of its name, this slot lies over her face.
    face_->getSkeleton()->setSlotTexture("dress", faceSurface_->texture());
    sceneJson_->addChild(face_, FaceZ);
    return true;
}

// Removes the old menu only once the new one exists, so a failed create leaves the old one in
// place. The new menu is parked and waits there to be shown.
bool P004::replaceMenu(const std::string& prefix, int count, FirstTime occasion) {
    ScrollLayer* menu =
        ScrollLayer::create(prefix, ScrollDragDir::Left, count, true, takeFirstTime(occasion));
    if (!menu) return false;
    if (menu_) menu_->removeFromParent();
    menu_ = menu;
    menu->setPosition(ScrollLayer::parkingPlace(sceneJson_));
    sceneJson_->addChild(menu, MenuZ);
    return true;
}

void P004::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    menu_->initItemSelectFromIndex(0);
}

Pictures P004::scenePictures() const {
    return PBase::scenePictures().add(stickerPictures());
}

void P004::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    menu_->show(0.5f);
    playToolAni();
    Common::sound.play("P004:0007_princess");
    face_->setVisible(true);
    setMakeFaceToolVisible(true);
}

void P004::onClickNextButton() {
    // A tool in hand means an unfinished stroke; endStroke sets step_ back to Painting, and Next
    // works again.
    if (step_ == Step::WandHeld || step_ == Step::EraserHeld) return;
    if (!HXUtils::canClick("click004next", 5000)) return;
    nextButton_->setEnabled(false, true);
    PBase::onClickNextButton();
    face_->playAnimation(step_ == Step::Painting ? "aniHappy" : "aniAdd", false, 0);

    if (step_ == Step::Flowers) {
        saveFaceRenderTexture();
        Loading::gotoScene(GameNumber::PetChoice);
        return;
    }
    menu_->moveOutSideScene(0, false);
    if (step_ == Step::Painting) {
        putToolsAway();
        runAction(after(menuChangeSeconds, [this] { onFaceScrollMoveBackEnded(); }));
    } else {
        runAction(after(menuChangeSeconds, [this] { onVisionScrollMoveBackEnded(); }));
    }
}

void P004::putToolsAway() {
    Common::sound.play("Common:0002");
    slideAway(wand_, 800);
    slideAway(eraser_, -800);
    slideAway(eraserDish_, -800);
}

// The loop runs over a copy of the child list because removeFromParent changes the list itself.
void P004::saveFaceRenderTexture() {
    HXLayer* stickers = face_->getModelTopLayer();
    // One that is still falling off would hang beside her face in the photo.
    for (const Ref<Node>& sticker : std::vector(stickers->children())) {
        if (!convertToHXBase(sticker)->isMoveAble()) sticker->removeFromParent();
    }
    auto* command = make<GameMakeFaceCommand>();
    command->setFaceRenderTexture(faceSurface_);
    command->setFaceLayer(stickers);
    // P005 fetches this command later to add the pet and the crown.
    GameManager::sharedGameManager()->pushGameCommandIntoGame(command, true);
}

void P004::setMakeFaceToolVisible(bool visible) {
    for (Node* tool : std::initializer_list<Node*>{wand_, eraser_, eraserDish_}) tool->setVisible(visible);
}

void P004::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    menu_->setVisible(false);
    setMakeFaceToolVisible(false);
}

// Can also run in the sticker steps: putToolsAway has moved the tools without hiding them, so
// making them visible leaves them where they slid.
void P004::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    menu_->setVisible(true);
    setMakeFaceToolVisible(true);
}

} // namespace kovra
