// The two sticker phases. A sticker is tapped or dragged onto the face, can be moved about there, and falls
// off when it is let go anywhere else.
#include "games/homes1to3/face_painting/P004.h"

namespace kovra {

namespace {

// Tapped stickers land above dropped ones, and a held one rises over both until it is let go.
enum StickerZ { DroppedZ = 100, TappedZ = 2000, HeldZ = 5000, SparkleZ = 5000 };

// Bounds the search in randomPointOnFace, which might otherwise run on without a hit.
constexpr int mostTries = 1000;

struct StickerMenu {
    const char* prefix;
    int count;
};

constexpr StickerMenu visions{"P004_Vision_", 15};
constexpr StickerMenu flowers{"P004_Flower_", 21};

} // namespace

// Those of the sticker menus and their stickers.
Pictures P004::stickerPictures() {
    Pictures pictures;
    // The same records set up the menus in play, so a changed count reaches both.
    for (const StickerMenu& menu : {visions, flowers})
        pictures.add(ScrollLayer::pictures(menu.prefix, menu.count));
    return pictures;
}

void P004::onFaceScrollMoveBackEnded() {
    Common::sound.play("P004:0010");
    offerStickers(Step::Visions, visions.prefix, visions.count, FirstTime::FaceVisionMenu);
}

void P004::onVisionScrollMoveBackEnded() {
    offerStickers(Step::Flowers, flowers.prefix, flowers.count, FirstTime::FaceFlowerMenu);
    showNextButton();
}

void P004::offerStickers(Step step, const std::string& prefix, int count, FirstTime occasion) {
    // Set before any sticker can be placed, because stickOnFace reads it to tell visions from
    // flowers.
    step_ = step;
    nextButton_->setEnabled(true, true);
    if (!replaceMenu(prefix, count, occasion)) return;
    menu_->setDealCancel(true);
    menu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickScrollItemAddDecor(cell); });
    menu_->setScrollItemMovingCollisionEvent([this](ScrollItem* cell, HXTouchEvent* event, HXScrollLayer*) {
        // The dragged copy decides where there is one, since its position can differ from the
        // finger's; otherwise the touch point is used.
        const HXSprite* copy = cell->getDraggedCopy();
        return isOnFace(copy ? copy->worldPosition() : event->touch.location);
    });
    menu_->setScrollItemCollisonEndedEvent(
        [this](ScrollItem* cell) { onScrollItemCollisonEndedAddDecor(cell); });
    menu_->saveCurrentPosition();
    setScrollLayerFingerTips(menu_);
    menu_->show(0.5f);
}

bool P004::isOnFace(Vec2 pointInWorld) const {
    HXSkeletonAnimation* skeleton = face_->getSkeleton();
    // The point is converted to the skeleton's own space, so the test still fits when the face is
    // moved or scaled.
    return skeleton->skeleton().boxContains("box", skeleton->toNode(pointInWorld));
}

// Draws points from the design's rectangle until one lies on the face, because the rectangle can
// also cover places beside it. After 1000 misses it settles for the centre, which is not tested.
Vec2 P004::randomPointOnFace() const {
    const Rect area = design_->worldBox();
    for (int attempt = 0; attempt < mostTries; ++attempt) {
        const Vec2 point =
            area.origin() + Vec2{HXUtils::randomInt(area.width), HXUtils::randomInt(area.height)};
        if (isOnFace(point)) return point;
    }
    return area.center();
}

void P004::onClickScrollItemAddDecor(ScrollItem* cell) {
    HXSprite* sticker = HXSprite::create(cell->getItemFilePath());
    if (!sticker) return;
    sticker->setScale(cell->getItemScaleTo());
    stickOnFace(sticker, randomPointOnFace(), TappedZ);
}

void P004::onScrollItemCollisonEndedAddDecor(ScrollItem* cell) {
    HXSprite* sticker = cell->takeDraggedCopy();
    if (!sticker) return;
    // Read before the sticker leaves its parent, as its world position depends on that parent.
    const Vec2 place = sticker->worldPosition();
    // It may still be growing to its size.
    sticker->removeFromParent(false);
    stickOnFace(sticker, place, DroppedZ);
}

void P004::stickOnFace(HXSprite* sticker, Vec2 pointInWorld, int z) {
    HXLayer* layer = face_->getModelTopLayer();
    sticker->setPosition(layer->toNode(pointInWorld));
    layer->addChild(sticker, z);
    sticker->noClickMoveEffect()->setMoveAble(true);
    sticker->setOnTouchAble([this, sticker] {
        sticker->setZ(HeldZ);
        menu_->pauseScrollLayerShowFinger();
        return true;
    });
    // Whether it is a vision is fixed when the sticker is placed. A vision moved during the flower
    // phase therefore still resumes the hints.
    sticker->setOnTouchEnded([this, sticker, isVision = step_ == Step::Visions] {
        onFaceItemTouchEnded(sticker);
        // Whoever has moved a flower needs no more hints.
        if (isVision) menu_->resumeScrollLayerShowFinger();
    });
    // Comes after position and depth are set, so that letting go later restores the right depth.
    sticker->saveCurrentProperties();
    menu_->addNodeIntoStack(sticker);

    Common::sound.play("Common:0057");
    Common::sound.play("P004:0012");
    playParticle("particles/004fit002.plist", sceneJson_, sceneJson_->toNode(pointInWorld), SparkleZ);
}

void P004::onFaceItemTouchEnded(HXSprite* sticker) {
    sticker->restoreSavedZOrder();
    if (isOnFace(sticker->worldPosition())) return;
    Common::sound.play("Common:0069");
    sticker->setMoveAble(false);
    // Other moves would add to the fall and spoil its path.
    sticker->stopAllActions();
    sticker->runAction(
        sequence(ease(Ease::BackOut, moveTo(1, {sticker->position().x, -200})), delay(0.3f), removeSelf()));
    // The sticker removes itself after about 1.3 seconds, so the menu's stack must not go on
    // listing it.
    menu_->deleteNodeFromInStack(sticker);
}

} // namespace kovra
