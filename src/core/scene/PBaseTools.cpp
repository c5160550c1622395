/*
 * Wires tools to the scene's touch handlers, sends them back to their saved state, toggles shadows
 * and tests for collisions. saveToolStatus records what restoreToolStatus later animates back to,
 * so it has to run first. While a tool travels home the scene is disabled, and
 * onNotifyOverToolRestored enables it again. The tests on nodes measure in world space, so nodes
 * under different parents can be compared.
 */
#include "core/scene/PBase.h"

#include "services/toolbar/KRPopupMenu.h"

namespace kovra {

namespace {

constexpr float centreReach = 20;

void setShadowVisible(HXLayerJson* layout, Node* node, bool visible) {
    const std::string key = layout->getSubKeyByNode(node);
    // The shadow of a node keyed "cup" is the sprite "cup_s"; a node without a key or a shadow is
    // passed over.
    if (Node* shadow = key.empty() ? nullptr : layout->getSubSprite(key + "_s")) shadow->setVisible(visible);
}

} // namespace

void PBase::registToolSpriteTouchEvent(std::initializer_list<HXBase*> tools) {
    for (HXBase* tool : tools) addListener(tool);
}

void PBase::addListener(HXBase* tool) {
    if (!tool) return;
    tool->noClickMoveEffect();
    tool->setRelativeMove(true);
    tool->setTouchSwallowsTouches(false);
    // A tool may travel on to the next scene as part of a dish.
    const Weak<PBase> scene = this;
    // The weak handle turns false once the scene has gone, and the tool then refuses the touch.
    tool->setOnTouchAble([scene](Node* node, HXTouchEvent* event) {
        return scene && scene->onToolItemTouchAble(node, event);
    });
    tool->setOnWillMoveTo([scene](Node* node, HXTouchEvent* event) {
        return scene && scene->onToolItemWillMoveTo(node, event);
    });
    tool->setOnTouchEnded([scene](Node* node, HXTouchEvent* event) {
        if (scene) scene->onToolItemTouchEnded(node, event);
    });
}

void PBase::saveToolStatus(Node* tool) {
    HXBase* base = convertToHXBase(tool);
    if (!base) return;
    base->saveCurrentPosition();
    base->saveCurrentScale();
    base->saveCurrentZOrder();
    base->saveCurrentRotation();
}

void PBase::restoreToolStatus(Node* tool, float duration, bool stopActions) {
    HXBase* base = convertToHXBase(tool);
    if (!base) return;
    setEnabled(false, true);
    // Has to follow the disabling of the scene, so that the menu stays usable while the tool
    // travels.
    if (popupMenu_) popupMenu_->setEnabled(true, true);
    if (stopActions) tool->stopAllActions();
    base->restoreSavedPosition(duration);
    base->restoreSavedScale(duration);
    base->restoreSavedRotation(duration);
    // The Ref keeps the tool alive until the callback, which waits as long as the three movements
    // last.
    runAction(after(duration, [this, kept = Ref<Node>(tool), base] {
        onNotifyOverToolRestored(kept);
        base->restoreSavedZOrder();
    }));
}

void PBase::onNotifyOverToolRestored(Node* tool) {
    setEnabled(true, true);
    if (HXBase* base = convertToHXBase(tool)) {
        base->restoreSavedZOrder();
        base->setMoveAble(false);
    }
}

void PBase::showShadow(HXLayerJson* layout, Node* node) {
    setShadowVisible(layout, node, true);
}

void PBase::hideShadow(HXLayerJson* layout, Node* node) {
    setShadowVisible(layout, node, false);
}

bool PBase::isOneCollideWithOne(Vec2 a, Vec2 b, float distance) {
    return glm::distance(a, b) <= distance;
}

bool PBase::isOneCollideWithOne(const Node* a, const Node* b, bool byCentre, Vec2 offsetA, Vec2 offsetB) {
    const Rect boxA = HXUtils::calculateAABBInWorld(a);
    const Rect boxB = HXUtils::calculateAABBInWorld(b);
    // The offsets count only in the centre test. Centres 12 apart in x and 16 in y are exactly 20
    // apart and still collide.
    if (!byCentre) return boxA.intersects(boxB);
    return isOneCollideWithOne(boxA.center() + offsetA, boxB.center() + offsetB, centreReach);
}

bool PBase::isOneCollideWithOne(Vec2 point, const Node* node, bool byBox, float halfWidth, float halfHeight) {
    const Rect box = HXUtils::calculateAABBInWorld(node);
    if (!byBox) return box.contains(point);
    // The box is centred on the point: (100, 50) with halves 10 and 5 spans x 90 to 110 and y 45
    // to 55.
    return box.intersects({point.x - halfWidth, point.y - halfHeight, 2 * halfWidth, 2 * halfHeight});
}

float PBase::GetDistance(const Node* a, const Node* b) {
    return glm::distance(a->worldPosition(), b->worldPosition());
}

bool PBase::isOneCollideWithAnotherOne(const Node* a, const Node* b, float distance) {
    return GetDistance(a, b) <= distance;
}

} // namespace kovra
