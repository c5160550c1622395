/*
 * Turns layout layers into draggable things and keeps one hint timer going. findThing checks a
 * layer and ties it to its place, listenTo records its home and passes touches to the virtual
 * handlers, and sendBack uses that home. The timer keeps coming round even while hints are paused;
 * a flag alone decides whether giveHint is called.
 */
#include "games/homes1to3/trunk/PackingGame.h"

namespace kovra {

namespace {

constexpr int heldZ = 1000;
constexpr float returnSeconds = 0.2f;
constexpr char hintTimer[] = "hint";

} // namespace

HXSprite* PackingGame::partOf(const Node* thing, std::size_t index) {
    const auto& parts = thing->children();
    // An index out of range or a child that is not a sprite gives null, which findThing uses to
    // reject a malformed layer.
    return index < parts.size() ? dynamic_cast<HXSprite*>(parts[index].get()) : nullptr;
}

bool PackingGame::liesIn(const HXBase* thing, const Node* area) {
    // A node's box is in its parent's space, so the world position is converted to that first. One
    // point is tested, not an overlap.
    return area->boundingBox().contains(area->parent()->toNode(thing->getPositionWorld()));
}

HXLayer* PackingGame::findThing(const std::string& name, const std::string& placeName) const {
    HXLayer* thing = sceneJson_->getSubLayer(name);
    HXSprite* place = sceneJson_->getSubSprite(placeName);
    if (!thing || !place || !shadowOf(thing) || !pictureOf(thing)) return nullptr;
    // placeOf casts this back without a check, so nothing but an HXSprite may be stored here.
    thing->setUserObject(place);
    return thing;
}

void PackingGame::listenTo(HXLayer* thing) {
    thing->saveCurrentPosition();
    thing->saveCurrentZOrder();
    thing->noClickMoveEffect();
    thing->setMoveAble(true);
    thing->setOnTouchAble([=, this] {
        onItemTouchAble(thing);
        return true;
    });
    thing->setOnTouchEnded([=, this] { onItemTouchEnded(thing); });
}

void PackingGame::onItemTouchAble(HXLayer* thing) {
    Common::sound.play("Common:0015");
    pauseHints();
    shadowOf(thing)->setVisible(false);
    thing->setZ(heldZ);
    // Cuts off a return still under way together with its settle step, which would otherwise show
    // the shadow and lower the thing in the player's hand.
    thing->stopAllActions();
    thing->runAction(moveBy(0.1f, {-30, 30}));
}

void PackingGame::sendBack(HXLayer* thing, std::function<void()> arrived) {
    const auto settle = [thing] {
        thing->restoreSavedZOrder();
        shadowOf(thing)->setVisible(true);
    };
    // After a quick tap it is still rising, and would come to rest beside its place.
    thing->stopAllActions();
    // Home again, it stays above the rest for a moment before it lies down in its shadow.
    thing->runAction(sequence(moveTo(returnSeconds, thing->getSavedPosition()), delay(returnSeconds),
                              call(settle), call(std::move(arrived))));
}

void PackingGame::startHints(float firstDelay) {
    scheduleOnce(hintTimer, firstDelay, [this] { showFingerTips(); });
}

void PackingGame::pauseHints() {
    hintsAllowed_ = false;
    scheduleFingerTips();
}

void PackingGame::resumeHints() {
    hintsAllowed_ = true;
    scheduleFingerTips();
}

void PackingGame::scheduleFingerTips() {
    // Removes the pending timer first, so each call starts the full wait of 6.05 s again.
    unschedule(hintTimer);
    startHints(0.05f + usualHintDelay);
}

void PackingGame::showFingerTips() {
    // While paused the timer only renews itself, so nothing has to restart it later.
    if (!hintsAllowed_) return scheduleFingerTips();
    giveHint();
    // The next hint comes 6 + 6.05 = 12.05 s after this one if nothing happens in between.
    runAction(after(6, [this] { scheduleFingerTips(); }));
}

} // namespace kovra
