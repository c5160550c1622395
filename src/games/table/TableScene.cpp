// Setting the table up, its hint and its buttons.
#include "games/table/TableScene.h"

#include "engine/base/Log.h"
#include "framework/scroll/HXScrollLayer.h"

namespace kovra {

namespace {

// In the order of the Chair enum, whose values index it.
constexpr const char* chairNames[] = {"leftc_col", "middlec_col", "rightc_col"};
constexpr int backdropEffectZ = 15;
constexpr int cameraGapMs = 2000;

} // namespace

bool TableScene::init() {
    // The later steps use the chairs, the list and the frame without testing them, so a layout
    // that lacks one must fail here.
    if (!PBase::init() || !initSceneJson(setting_.layout) || !findFurniture()) return false;
    if (photoButton_) photoButton_->loadSpriteTextureAddSuffix("", "002", false);

    const Food* food = sceneData_.food();
    if (!food) logDebug("TableScene: no dish was handed over; serving the house's own");
    if (!initFood(food)) return false;
    setProgressStarNum(food ? food->getProgressStar() : 0, false);
    // The record was obtained from sceneData_, so food must not be used after this reset.
    sceneData_ = {};
    // This chair starts empty; putCharaToChair enables the piece when its first guest sits down.
    foodPieceAt(RightChair)->setEnabled(false, true);

    if (!initCharacters() || !initButterflyAndBird()) return false;
    // Pairs the avatars of the list with the characters, so it has to come after initCharacters.
    initScrollChara();
    initBgDeco();
    return true;
}

bool TableScene::findFurniture() {
    for (int chair = 0; chair < ChairCount; ++chair) {
        places_[chair].chair = sceneJson_->getSubLayer(chairNames[chair]);
        if (!places_[chair].chair) return false;
    }
    guestList_ = sceneJson_->getSubScrollLayer("listview");
    frame_ = sceneJson_->getSubSprite("framebg");
    return guestList_ && frame_;
}

HXLayer* TableScene::serveCopy(HXLayer* dish, int chair) {
    dish->setEnabled(true, true);
    HXLayer* copy = dish->clone(false, true);
    cascadeOpacity(copy);
    // Chairs count from 0 and dishes from 1, so chair 2 gets "dish03".
    sceneJson_->replaceSubNode(dishName(chair), copy, true);
    return copy;
}

// Sprites keep their opacity to themselves, which would leave the food afloat over a dish that has faded.
void TableScene::cascadeOpacity(Node* tree) {
    tree->setCascadesOpacity(true);
    for (Node* child : tree->children()) cascadeOpacity(child);
}

void TableScene::setFoodPiece(int chair, HXSprite* piece, HXTouchFilter onLift, HXTouchCallback onRelease) {
    places_[chair].piece = piece;
    // Both are read from the piece as it stands, so it has to lie in its place on the table before
    // this is called. returnPiece goes back to them, and liftPiece counts from the saved order.
    piece->saveCurrentPosition();
    piece->saveCurrentZOrder();
    piece->noClickMoveEffect();
    piece->setMoveAble(true);
    piece->setOnTouchAble(std::move(onLift));
    piece->setOnTouchEnded(std::move(onRelease));
}

void TableScene::initBgDeco() {
    const auto jiggle = [](Node* node, HXTouchEvent* event) {
        HXBase* ornament = event->owner;
        // Disabled for one second, so that quick taps do not start the jiggle again on top of
        // itself.
        ornament->setEnabled(false, true);
        Common::sound.play("Common:0015");
        playNodeScaleAni(node, 1, 1.5f);
        node->runAction(after(1, [ornament] { ornament->setEnabled(true, true); }));
    };
    sceneJson_->setSubNodeOnClick("bgdeco", jiggle, HXLayerJson::noPressEffect);
}

Pictures TableScene::scenePictures() const {
    return PBase::scenePictures().add(savePhotoPictures());
}

void TableScene::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    showCharacterDragTips();
    if (const Node* backdrop = sceneJson_->getSubNode("bg01"))
        playParticle("particles/back.plist", backdrop->parent(), backdrop->position(), backdropEffectZ);
    runAction(after(1, [this] {
        // The right plate has no sparkle yet; it gets one when a guest first takes that chair.
        sparkleAt(LeftChair);
        sparkleAt(MiddleChair);
        Common::sound.play("Common:0019");
    }));
}

void TableScene::sparkleAt(int chair) {
    playParticle("particles/magic.plist", sceneJson_, foodPieceAt(chair)->getPositionInNode(sceneJson_),
                 effectZ);
}

void TableScene::showCharacterDragTips() {
    const auto hint = [this] {
        if (!guestAt(RightChair)) showDragHint();
    };
    // The first hint comes after 2 seconds, then one every 12: at 2, 14, 26. The first attempt to
    // seat a guest, even a refused one, stops the action by this tag.
    runAction(forever(sequence(after(2, hint), delay(10))), setting_.dragHintTag);
}

void TableScene::showDragHint() {
    moveFingerTips(guestList_->worldPosition() + Vec2(400, 100),
                   places_[RightChair].chair->worldPosition() + Vec2(50, 0), fingerZ, 2, 1);
}

void TableScene::offerNext() {
    // The meal and the right-hand guest may come in either order, so finishMeal and
    // putCharaToChair both call this, and the later of the two brings the button.
    if (!hasEaten_ || !guestAt(RightChair)) return;
    showNextButton();
    Common::sound.play("Common:0001");
}

void TableScene::onClickNextButton() {
    PBase::onClickNextButton();
    showThreeStarAni(getProgressStarNum(), true, GameNumber::WorldMap);
}

void TableScene::onClickPhotoButton() {
    if (HXUtils::canClick(setting_.cameraKey, cameraGapMs)) showSavePhotoDialog();
}

void TableScene::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    hideFingerTips();
    // Kept out of the photo. Whatever is hidden here has to be shown again in onSnapshotClosed.
    frame_->setVisible(false);
    guestList_->setVisible(false);
}

void TableScene::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    frame_->setVisible(true);
    guestList_->setVisible(true);
}

} // namespace kovra
