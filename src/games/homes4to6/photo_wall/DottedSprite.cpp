/*
 * Keeps one slot of the photo wall in step with its photo. The frame itself blinks or stays
 * hidden, while the print hangs beside it as a child of the same parent. Hanging or replacing a
 * print updates havingPhotos_ first and then the pins, and the pins, the blinking and the tap all
 * go by that pointer. The notifications about a held print are heard between onEnter and onExit.
 */
#include "games/homes4to6/photo_wall/DottedSprite.h"

#include "core/photos/Print.h"
#include "core/photos/ShowPhotoDialog.h"
#include "core/scene/PBase.h"
#include "core/state/GameManager.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJsonPreload.h"

namespace kovra {

namespace {

constexpr int sparkleZ = 1000;
constexpr char viewerLayout[] = "game/json/p013photoeframe.json";

} // namespace

DottedSprite* DottedSprite::create(const std::string& file, int slot) {
    auto* frame = make<DottedSprite>();
    if (!frame->initWithFile(file)) return nullptr;
    frame->setItemIndex(slot);
    // A frame with a photo is hidden itself, yet it must still receive the tap that opens the
    // viewer.
    frame->setInvisibleTouchAble(true);
    frame->setOnClick([frame] { frame->onClickDottedSprite(); });
    return frame;
}

Pictures DottedSprite::pictures() {
    return HXLayerJsonPreload::picturesOf(viewerLayout);
}

void DottedSprite::onEnter() {
    HXSprite::onEnter();
    notifications().observe(this, printHeld, [this](Object*) { onPhotosTouchAbleSelector(); });
    notifications().observe(this, printReleased, [this](Object*) { onPhotosTouchEndedSelector(); });
}

void DottedSprite::onExit() {
    // Pairs with the two calls in onEnter(), so a frame that enters again does not observe twice.
    notifications().forget(this);
    HXSprite::onExit();
}

void DottedSprite::autoAddPhotosInto() {
    havingPhotos_ = loadPrint(GameManager::getShowPhotosFileFromIndex(itemIndex_));
    if (havingPhotos_) {
        copyProperties(this, havingPhotos_, true);
        // Must follow copyProperties(), so that the print's own scale is the one that stays.
        havingPhotos_->setScale(printScale);
        // One above the frame among the same siblings, so the print covers it.
        parent()->addChild(havingPhotos_, z() + 1);
    }
    resetIndexDotted();
}

void DottedSprite::removeLastPhotos(HXSprite* newPrint) {
    // The new print takes the slot before the old one leaves. With null the frame simply becomes
    // empty.
    if (HXSprite* old = std::exchange(havingPhotos_, newPrint)) {
        constexpr float flight = 1.2f;
        // The first half of the slots sends its prints off to the left, the rest to the right.
        const float side = itemIndex_ <= GameManager::photoSlots / 2 ? -1 : 1;
        old->stopAllActions();
        old->runAction(
            sequence(spawn(moveBy(flight, {side * 1500, 0}), rotateBy(flight, 360), scaleTo(flight, 0.3f)),
                     removeSelf()));
    }
    resetIndexDotted();
}

void DottedSprite::resetIndexDotted() {
    setVisible(false);
    const auto* wall = dynamic_cast<HXLayerJson*>(parent());
    for (const char* side : {"_a", "_b"}) {
        // If the parent is not a layout there are no pins to find, and just the frame is hidden.
        if (Node* pin = wall ? wall->getSubNode(HXUtils::stringAddInt("pin", itemIndex_, 3) + side) : nullptr)
            pin->setVisible(getHavingPhoto());
    }
}

void DottedSprite::onPhotosTouchAbleSelector() {
    // Half a second on and half off, without end; the release notification stops it. Frames with a
    // photo do not react.
    if (!getHavingPhoto()) runAction(forever(sequence(showNode(), delay(0.5f), hideNode(), delay(0.5f))));
}

void DottedSprite::onPhotosTouchEndedSelector() {
    stopAllActions();
    // The blinking may have been stopped in its visible half, so the outline is hidden explicitly.
    setVisible(false);
}

void DottedSprite::onClickDottedSprite() {
    ShowPhotoDialog* viewer = getHavingPhoto() ? ShowPhotoDialog::create(viewerLayout, itemIndex_) : nullptr;
    if (!viewer) return;
    Common::sound.play("Common:0052_princess");
    Common::sound.play("Common:popup");
    // Added to the running scene, not to the wall, so the viewer takes its order among the scene's
    // own children.
    director().runningScene()->addChild(viewer, PBase::dialogZ);
    viewer->show(KRModalDialog::Animation::FadeAndScale);
    playParticle("particles/tapphotos.plist", parent(), position(), sparkleZ, defaultParticleTag);
}

} // namespace kovra
