// Four swipes roll the mat up and four open it. The rolled part is a skeleton; behind it a clipped picture of
// the bare table covers as much of the flat mat as has been rolled.
#include "games/homes4to6/sushi/P010.h"

#include "engine/scene/ClippingNode.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

namespace {

// Both are siblings of the mat, and the rolled mat lies above the clipped table, so the picture
// cannot cover the roll.
enum Z { ClipperZ = 65, RolledMatZ = 85 };

constexpr int swipeCount = 4;
// How far the arrows and the touch area follow each swipe.
constexpr float swipeStride = 102;
constexpr float upSeconds = 0.45f;
constexpr float downSeconds = 0.55f;

void removeArrows(std::array<Weak<HXSprite>, 2>& arrows) {
    for (Weak<HXSprite>& arrow : arrows) {
        arrow->removeFromParent();
        arrow = nullptr;
    }
}

} // namespace

bool P010::initSushiSkeleton() {
    rolledMat_ = HXSkeletonAnimation::createWithFile(rolledMatSkeleton);
    if (!rolledMat_) return false;
    rolledMat_->setPosition(mat_->position() + Vec2(3, -370));
    rolledMat_->setVisible(false);
    mat_->parent()->addChild(rolledMat_, RolledMatZ);
    return true;
}

bool P010::initClipper() {
    HXSprite* stencil = HXSprite::create(picture("bamboo"));
    HXSprite* table = HXSprite::create(picture("bg01"));
    if (!stencil || !table) return false;
    clipper_ = ClippingNode::create(stencil);
    // The stencil starts one mat height lower. Swipes move the stencil alone, and the table
    // picture stays where it was placed.
    clipper_->setPosition(mat_->position() - Vec2(4, mat_->boundingBox().height));
    mat_->parent()->addChild(clipper_, ClipperZ);
    clipper_->addChild(table);
    table->setScale(1.5f);
    // Aligned with the background, so that what shows through the stencil looks like the table
    // itself.
    table->setPositionFromNode(background_);
    return true;
}

void P010::initRollTouchArea() {
    for (HXSprite* guide : guides()) {
        guide->saveCurrentPosition();
        guide->saveCurrentVisible();
    }
    rollArea_->noClickMoveEffect()->setOnTouchAble([this] { return !rollLocked_; });
    rollArea_->setOnWillMoveTo(
        [this](Node*, HXTouchEvent* event) { return onRollTouchAreaWillMoveTo(event); });
}

void P010::beginRolling() {
    rollArea_->setVisible(true);
    awaitSwipe(up_);
    Common::sound.play("P010:0013_princess");
}

void P010::awaitSwipe(const Swipes& swipes) {
    const Vec2 way(0, 100 * swipes.direction);
    for (HXSprite* arrow : swipes.arrows) {
        showGuide(arrow, true);
        // The arrow glides 100 units in a second and jumps back unseen. The saved position is read
        // when the action is built, so takeSwipe has to save the moved one beforehand.
        arrow->runAction(
            forever(sequence(moveBy(1, way), hideNode(), placeAt(arrow->getSavedPosition()), showNode())));
    }
    Common::sound.play("Common:0001");
    rollArea_->setEnabled(true, true);
    // The lock holds from takeSwipe to this line, so touches in between are refused while the mat
    // is moving.
    rollLocked_ = false;
}

bool P010::onRollTouchAreaWillMoveTo(HXTouchEvent* event) {
    if (rollLocked_) return false;
    if (up_.made < swipeCount) {
        if (!event->isDragOutUp(30, 50, 10)) return false;
        takeSwipe(up_, "aniRoll", event);
        // takeSwipe has already counted this swipe, so 1 means the first. The stencil climbs 228 +
        // 3 * 90 = 498 in all, and opening takes it down 4 * 120 = 480.
        clipper_->stencil()->runAction(moveBy(upSeconds, {0, up_.made == 1 ? 228 : 90}));
        if (up_.made == swipeCount)
            runAction(after(upSeconds, [this] { finishRollingUp(); }));
        else
            pauseRollingAfter(upSeconds, up_);
    } else {
        if (!event->isDragOutDown(30, 50, 10)) return false;
        takeSwipe(down_, "aniOpen", event);
        clipper_->stencil()->runAction(moveBy(downSeconds, {0, -120}));
        if (down_.made == swipeCount)
            runAction(after(0.5f, [this] { finishOpening(); }));
        else
            pauseRollingAfter(downSeconds, down_);
    }
    return true;
}

void P010::takeSwipe(Swipes& swipes, const std::string& animation, HXTouchEvent* event) {
    const Vec2 stride(0, swipeStride * swipes.direction);
    rollLocked_ = true;
    for (HXSprite* arrow : swipes.arrows) {
        arrow->stopAllActions();
        showGuide(arrow, false);
        // Measured from the saved position, since the arrow may be anywhere on its glide. After
        // two swipes it rests 2 * 102 = 204 from where it began.
        arrow->setPosition(arrow->getSavedPosition() + stride);
        arrow->saveCurrentPosition();
    }
    // Ending the touch makes a further swipe need a new one, so a long drag counts once.
    rollArea_->endThisTouch(event->touch);
    rollArea_->setPosition(rollArea_->position() + stride);

    rolledMat_->setVisible(true);
    rolledMat_->resumeAllAnimation();
    // The animation starts with the first swipe of a direction; later swipes resume it where
    // pauseRollingAfter paused it.
    if (++swipes.made == 1) rolledMat_->playAnimation(animation);
    Common::sound.play("P010:0018");
}

void P010::pauseRollingAfter(float seconds, const Swipes& swipes) {
    // The callback keeps a reference, so swipes has to outlive the delay. The callers pass the
    // members up_ and down_, not a local.
    runAction(after(seconds, [this, &swipes] {
        rolledMat_->pauseAllAnimation();
        awaitSwipe(swipes);
    }));
}

void P010::finishRollingUp() {
    // The sheet goes while the mat is rolled up, so opening the mat does not show it flat again;
    // finishOpening shows roll_ instead.
    nori_->setVisible(false);
    removeArrows(up_.arrows);
    awaitSwipe(down_);
}

void P010::finishOpening() {
    roll_->setVisible(true);
    sparkleAt(roll_, "sushi");
    Common::sound.play("P010:0019");
    removeArrows(down_.arrows);
    rollArea_->removeFromParent();
    rolledMat_->setVisible(false);
    clipper_->setVisible(false);
    playTimeline("knifeicon", [this] {
        knifeShadow_->setVisible(true);
        Common::sound.play("P010:0010_princess");
    });
}

} // namespace kovra
