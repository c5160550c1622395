/*
 * Puts a layer in the place of a bubble sprite, so that the layer wobbles while the sprites inside
 * it fade. The state changes at once in show and hide and decides about taps and snapshots; the
 * opacity follows over half a second. The layer isn't added to a parent here, which is left to the
 * caller.
 */
#include "core/map/BubbleLayer.h"

#include "core/scene/PBase.h"
#include "engine/scene/Notifications.h"

namespace kovra {

namespace {

constexpr int bubbleZ = 100;
constexpr float fadeSeconds = 0.5f;

} // namespace

BubbleLayer::BubbleLayer(HXSprite* bubble, HXSprite* picture, int spriteMax, std::function<void()> onTap)
    : bubbleSprite_(bubble), bubblePicture_(picture), spriteMax_(spriteMax) {
    takePlaceOf(bubble);
    bubble->setOpacity(0);
    picture->setOpacity(0);
    picture->noClickMoveEffect();
    // The picture keeps its click handler at opacity 0, so touches are let through to what lies
    // beneath.
    picture->setTouchSwallowsTouches(false);
    picture->setOnClick([this, onTap = std::move(onTap)] {
        if (bubbleState_ == BubbleState::Shown) onTap();
    });
    // Comes after takePlaceOf, because the effect starts from the scale copied there.
    PBase::playBubbleEffectWithCurrentScale(this);
}

void BubbleLayer::takePlaceOf(HXSprite* bubble) {
    setContentSize(bubble->contentSize());
    setIgnoresAnchorForPosition(false);
    setAnchor({0.5f, 0.5f});
    setPosition(bubble->position());
    setScale(bubble->scaleX(), bubble->scaleY());
    setZ(bubble->z());
    // bubbleSprite_ already holds the sprite, which keeps it alive between its two parents.
    bubble->removeFromParent();
    bubble->setPosition(contentSize().center());
    addChild(bubble, bubbleZ);
}

void BubbleLayer::onEnter() {
    HXLayer::onEnter();
    // Visibility is used here, so state and opacity outlast the snapshot. Hidden bubbles need no
    // care, being at opacity 0 or fading to it.
    notifications().observe(this, snapshotBegins,
                            [this](Object*) { setVisible(bubbleState_ != BubbleState::Shown); });
    notifications().observe(this, snapshotClosed, [this](Object*) { setVisible(true); });
}

void BubbleLayer::onExit() {
    // The observers capture this layer, so they must not outlast its time in the scene.
    notifications().forget(this);
    HXLayer::onExit();
}

void BubbleLayer::show() {
    if (spriteMax_ > 1) {
        // Runs from 1 to spriteMax_ and round again: with 3 pictures, 0 gives 1, then 2, 3 and 1.
        nowSpriteIndex_ = nowSpriteIndex_ % spriteMax_ + 1;
        bubblePicture_->loadSpriteTextureAddSuffix("_", std::to_string(nowSpriteIndex_));
    }
    bubbleState_ = BubbleState::Shown;
    fade(fadeSeconds, 255);
}

Pictures BubbleLayer::pictures() const {
    const std::string& file = bubblePicture_->getSpriteFileName();
    if (spriteMax_ <= 1) return {file};
    Pictures pictures;
    for (int index = 1; index <= spriteMax_; ++index) pictures.add(HXUtils::addFileSuffix(file, "_", index));
    return pictures;
}

void BubbleLayer::hide() {
    // Set before the fade, so a tap on the vanishing bubble no longer counts.
    bubbleState_ = BubbleState::Hidden;
    fade(fadeSeconds, 0);
}

void BubbleLayer::fade(float seconds, int opacity) {
    bubbleSprite_->runAction(fadeTo(seconds, opacity));
    bubblePicture_->runAction(fadeTo(seconds, opacity));
}

} // namespace kovra
