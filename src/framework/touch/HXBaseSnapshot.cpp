// Saving a node's state and going back to it.
#include "engine/actions/Actions.h"
#include "framework/touch/HXActions.h"
#include "framework/touch/HXBase.h"

namespace kovra {

// There is one saved state per object, so saving again replaces the earlier values. The parts can
// also be saved singly, and restoring is done part by part.
void HXBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled();
    saveCurrentOpacity();
}

void HXBase::saveCurrentPosition() {
    saved_.position = nodeInstance()->position();
}

// A duration of zero or less applies the value immediately; otherwise an action carries the node
// there. The target is read now, so saving a new position during the move does not redirect it.
// The scale, rotation and opacity versions work the same way.
void HXBase::restoreSavedPosition(float duration) {
    if (duration <= 0) return nodeInstance()->setPosition(saved_.position);
    nodeInstance()->runAction(moveTo(duration, saved_.position));
}

void HXBase::restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive,
                                  float wait, std::function<void()> callback) {
    // The steps run strictly in turn, so the callback already finds enabledAfter in force. If the
    // node's actions are stopped midway, as a fade with stopActions does, neither the final
    // enabling nor the callback happens, and enabledBefore stays in effect.
    nodeInstance()->runAction(sequence(
        HXActionSetEnabled::create(enabledBefore, recursive), delay(wait), moveTo(duration, saved_.position),
        HXActionSetEnabled::create(enabledAfter, recursive), call(std::move(callback))));
}

void HXBase::saveCurrentScale() {
    saved_.scale = {nodeInstance()->scaleX(), nodeInstance()->scaleY()};
}

void HXBase::restoreSavedScale(float duration) {
    if (duration <= 0) return nodeInstance()->setScale(saved_.scale.x, saved_.scale.y);
    nodeInstance()->runAction(scaleTo(duration, saved_.scale.x, saved_.scale.y));
}

void HXBase::saveCurrentRotation() {
    saved_.rotation = nodeInstance()->rotation();
}

void HXBase::restoreSavedRotation(float duration) {
    if (duration <= 0) return nodeInstance()->setRotation(saved_.rotation);
    nodeInstance()->runAction(rotateTo(duration, saved_.rotation));
}

void HXBase::saveCurrentZOrder() {
    saved_.z = nodeInstance()->z();
}

void HXBase::restoreSavedZOrder() {
    nodeInstance()->setZ(saved_.z);
}

void HXBase::saveCurrentGlobalZOrder() {
    // Held as a whole number: the cast drops any fraction, so 2.75 would be restored as 2.
    saved_.globalZ = static_cast<int>(nodeInstance()->globalZ());
}

void HXBase::restoreSavedGlobalZOrder() {
    nodeInstance()->setGlobalZ(static_cast<float>(saved_.globalZ));
}

void HXBase::saveCurrentVisible() {
    saved_.visible = nodeInstance()->isVisible();
}

void HXBase::restoreSavedVisible() {
    nodeInstance()->setVisible(saved_.visible);
}

void HXBase::saveCurrentOpacity() {
    // This is also the value that runActionFadeInSavedOpacity fades to.
    saved_.opacity = nodeInstance()->opacity();
}

void HXBase::restoreSavedOpacity(float duration) {
    if (duration <= 0) return nodeInstance()->setOpacity(saved_.opacity);
    nodeInstance()->runAction(fadeTo(duration, saved_.opacity));
}

// Each object keeps its own flag, so a recursive save remembers a tree in which some children are
// enabled and others are not.
void HXBase::saveCurrentEnabled(bool recursive) {
    saved_.enabled = enabled_;
    if (recursive) forEachHXChild([](HXBase& child) { child.saveCurrentEnabled(true); });
}

void HXBase::restoreSavedEnabled(bool recursive) {
    // Applied without recursion on purpose of the saved tree: passing this node's value down would
    // overwrite children whose own saved value differs. They are restored one by one below.
    setEnabled(saved_.enabled, false);
    if (recursive) forEachHXChild([](HXBase& child) { child.restoreSavedEnabled(true); });
}

void HXBase::setSavedEnabled(bool enabled, bool recursive) {
    saved_.enabled = enabled;
    if (recursive) forEachHXChild([enabled](HXBase& child) { child.setSavedEnabled(enabled, false); });
}

} // namespace kovra
