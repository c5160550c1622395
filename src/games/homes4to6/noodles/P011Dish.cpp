// From the pan to the plate, and the decorations.
#include "games/homes4to6/noodles/P011.h"

namespace kovra {

namespace {

// One key serves the first hint, its repeats and the cancelling, so they all concern the same
// timer.
constexpr char noodleHint[] = "showFingerOnPasta";
constexpr int centrepieceZ = 150;
// Higher than the centrepieces, so loose decorations lie on top of them; the noodles are at 0.
constexpr int freeDecorationZ = 160;
constexpr int heldZ = 1000;
// Counts the noodles as well, which leaves room for 51 decorations.
constexpr std::size_t mostOnDish = 52;
constexpr float farFromNoodles = 260;

// Two decorations always lie in the middle, and there is one of each at most.
int centrepieceTag(int item) {
    // Items 1 and 4 get tags of their own, by which putDeco() finds the one to replace. Other
    // items share noTag and may be repeated.
    return item == 1 ? 1111 : item == 4 ? 1110 : Node::noTag;
}

// Carried far from the noodles it turns pale, and goes when it is let go there.
void makeMovable(HXSprite* decoration, const Weak<Node>& noodles) {
    decoration->saveCurrentPosition();
    decoration->saveCurrentZOrder();
    decoration->noClickMoveEffect()->setOnTouchAble([decoration] {
        decoration->setZ(heldZ);
        return true;
    });
    decoration->setOnWillMoveTo([decoration, noodles] {
        // Once the noodles are gone nothing counts as far. A distance of exactly 260 is still
        // near.
        const bool far =
            noodles && distance(decoration->worldPosition(), noodles->worldPosition()) > farFromNoodles;
        decoration->setOpacity(far ? 127 : 255);
        return true;
    });
    decoration->setOnTouchEnded([decoration] {
        // The opacity doubles as the memory of the last move: anything but 255 means it was let go
        // too far away. Nothing may touch the decoration after its removal.
        if (decoration->opacity() != 255) return decoration->removeFromParent();
        decoration->restoreSavedZOrder();
        // A centrepiece returns to the middle, while a loose decoration stays where it was
        // dropped.
        if (decoration->tag() != Node::noTag) decoration->restoreSavedPosition();
    });
}

} // namespace

void P011::changeScenery() {
    for (const char* name : {"bg", "bg001", "diancilu"}) setShown(name, false);
    for (const char* name : {"bgs", "bg002"}) setShown(name, true);
    if (const Node* place = sceneJson_->getSubNode("guo02")) pan_->setPosition(place->position());
    // Saved before offerNoodles() lets them be dragged, so this is their resting place in the new
    // scenery.
    noodles_->saveCurrentPosition();
    panInside_->parent()->removeChildWithTag(smokeTag);
    dish_->setVisible(true);
}

void P011::offerNoodles() {
    noodles_->noClickMoveEffect()->setMoveAble(true);
    noodles_->setOnTouchAble([this] {
        Common::sound.play("Common:0015");
        schedulePanWarp();
        hideFingerTips();
        return true;
    });
    noodles_->setOnTouchEnded(
        [this] { isCollided(noodles_, dish_) ? putNoodlesOnDish() : sendBack(noodles_); });
    // Undoes the lock that finishCooking() put on the layout.
    sceneJson_->setEnabled(true, true);
    // Waits for the new scenery, so the pot's resting place is read as it stands now.
    initBg2Ani();
    scheduleOnce(noodleHint, 3, [this] { showFingerOnPasta(); });
}

void P011::showFingerOnPasta() {
    moveFingerTips(noodles_->worldPosition(), dish_->worldPosition());
    // The first hint comes after three seconds, later ones every twelve. Reusing the key replaces
    // the waiting timer instead of adding another.
    restartHint(this, noodleHint, 12, [this] { showFingerOnPasta(); });
}

void P011::putNoodlesOnDish() {
    unschedule(noodleHint);
    hideFingerTips();
    noodlesOnDish_ = noodles_->clone(false, true);
    noodlesOnDish_->setScale(1.08f, 0.9f);
    dish_->addChild(noodlesOnDish_, 0);
    // The copy starts exactly where the noodles were let go and then slides to the middle, so the
    // change of node does not show as a jump.
    noodlesOnDish_->setPositionFromNode(noodles_);
    noodles_->setVisible(false);
    noodlesOnDish_->runAction(moveTo(0.3f, dish_->contentSize().center() + Vec2(0, 5)));
    for (const char* sound : {"P011:0007", "P011:0019", "Common:0003"}) Common::sound.play(sound);
    pan_->runAction(moveBy(0.5f, {-1200, 0}));

    const auto grow = [this] { dish_->runAction(scaleTo(1, 1.2f)); };
    const auto present = [this] {
        // Sets the final size outright, since the growing action may not have had its last frame
        // yet.
        dish_->setScale(1.2f);
        presentDish();
        Common::sound.play("P011:0018");
        scheduleDishAniScale();
        dishMenu_->show(1.5f);
        pulseDishWhenTapped([this] { scheduleDishAniScale(); });
    };
    dishLayer_->runAction(
        sequence(after(0.3f, grow), moveTo(1, {670, 330}), call(present), after(1.5f, [this] {
                     showNextButton();
                     Common::sound.play("Common:0001");
                 })));
}

void P011::initDecorationMenu() {
    onMenuChoice(
        decorationMenu_, [this](HXSprite* decoration) { return isCollided(decoration, dish_); },
        [this](const MenuChoice& choice) { putDeco(choice); });
    decorationMenu_->setClickCancelItemEvent([this] {
        // The first child is the noodles.
        if (dish_->children().size() >= 2) dish_->removeChild(dish_->children().back());
    });
}

void P011::putDeco(const MenuChoice& choice) {
    Node* table = dishLayer_->parent();
    playParticle("particles/yellowstar.plist", table, dish_->getPositionInNode(table), sparkleZ);
    Common::sound.play("P011:0014");
    HXSprite* decoration = HXSprite::create(choice.file);
    // The sparkle and the sound have already played, so a choice answers the player even when the
    // dish is full.
    if (!decoration || !noodlesOnDish_ || dish_->children().size() >= mostOnDish) return;

    const int tag = centrepieceTag(choice.index);
    Vec2 place = noodlesOnDish_->worldPosition();
    if (tag != noTag)
        dish_->removeChildWithTag(tag);
    else if (choice.dropped)
        place = choice.dropped->worldPosition();
    else
        place += Vec2{HXUtils::randomInt(320) - 160, HXUtils::randomInt(320) - 160};
    dish_->addChild(decoration, tag == noTag ? freeDecorationZ : centrepieceZ, tag);
    // Set once the dish is the parent, because a world position is converted through the dish's
    // own place and scale.
    decoration->setPositionWorld(place);
    makeMovable(decoration, noodlesOnDish_.get());
    showNextButton();
    Common::sound.play("Common:0001");
}

} // namespace kovra
