/*
 * Shows the player where to act, with blinking circles, a moving finger or a circling marker. All
 * finger guides share the one sprite in fingerSprite_, so starting one stops another, and hiding
 * it only makes it transparent for later use. The finger may sit in the scene's layout or in the
 * parent given to setMoveGuideParent. The timed guide needs setMoveGuideParameter before
 * startHandMoveGuide, since showMoveGuide does not create the finger.
 */
#include "core/scene/PBase.h"

#include "core/menus/ScrollLayer.h"
#include "core/scene/CircleBy.h"

namespace kovra {

namespace {

enum Z { CircleZ = 99, BezierGuideZ = 1000, MoveGuideZ = 10001 };

constexpr float fingerSpeed = 300;
constexpr char moveGuideTimer[] = "moveGuide";

void fadeAway(Node* circle) {
    // The endless blinking would work against the fade if it kept running.
    circle->stopAllActions();
    circle->runAction(sequence(fadeOut(0.3f), removeSelf()));
}

} // namespace

void PBase::showHint(Vec2 point) {
    Sprite* circle = HXSprite::create(hintPicture);
    if (!circle || !sceneJson_) return;
    circle->setPosition(sceneJson_->toNode(point));
    circle->setOpacity(0);
    circle->runAction(forever(sequence(fadeIn(0.8f), fadeOut(0.8f))));
    sceneJson_->addChild(circle, CircleZ);
    hintSprites_.emplace_back(circle);
}

void PBase::showHint(const std::vector<Vec2>& points) {
    for (Vec2 point : points) showHint(point);
}

void PBase::hideHint() {
    for (Node* circle : hintSprites_) fadeAway(circle);
    // The circles leave the list at once, though they stay on screen for their fade, so a second
    // call does not fade them again.
    hintSprites_.clear();
}

void PBase::hideHintsUnder(const Node* tool) {
    std::erase_if(hintSprites_, [tool](Node* circle) {
        const bool covered = isOneCollideWithOne(circle, tool);
        if (covered) fadeAway(circle);
        return covered;
    });
}

// The scene's one finger, made under that parent if there is none yet.
HXSprite* PBase::finger(Node* parent, int z) {
    // A finger that is already in place is returned as it is, and `parent` and `z` are then
    // ignored. One whose parent is gone is replaced.
    if (fingerSprite_ && fingerSprite_->parent()) return fingerSprite_;
    fingerSprite_ = parent ? HXSprite::create(fingerFile) : nullptr;
    if (!fingerSprite_) return nullptr;
    fingerSprite_->setOpacity(0);
    parent->addChild(fingerSprite_, z);
    return fingerSprite_;
}

void PBase::moveFingerTips(Vec2 from, Vec2 to, int z, int times, float pause) {
    moveFingerTipsWithRotation(from, to, z, times, pause, 0);
}

void PBase::moveFingerTipsWithRotation(Vec2 from, Vec2 to, int z, int times, float pause, float rotation) {
    HXSprite* hand = finger(sceneJson_, z);
    // Zero times means without end; a negative count shows nothing.
    if (!hand || times < 0) return;
    // Moves add up, so a demonstration that is still running would throw this one off its course.
    hand->stopAllActions();
    hand->setRotation(rotation);
    // The points come in world coordinates and are converted for the finger's actual parent, which
    // need not be the layout. A drag over 600 world units takes 600 / 300 = 2 seconds.
    const Vec2 start = hand->parent()->toNode(from);
    const Vec2 end = hand->parent()->toNode(to);
    Action* drag = sequence(placeAt(start), call([hand] { hand->setOpacity(255); }),
                            moveTo(glm::distance(from, to) / fingerSpeed, end), fadeOut(0.1f), delay(pause));
    hand->runAction(times == 0 ? forever(drag) : repeat(drag, times));
}

void PBase::hideFingerTips() {
    if (!fingerSprite_) return;
    fingerSprite_->setOpacity(0);
    fingerSprite_->stopAllActions();
}

void PBase::setScrollLayerFingerTips(ScrollLayer* menu, Vec2 to, Vec2 from, int z, int times, float pause) {
    if (!menu) return;
    menu->setScrollLayerFingerTipsPos(to, from, z, times, pause);
    menu->setMoveFingerTipsEvent(std::bind_front(&PBase::moveFingerTips, this));
    menu->setHideFingerEvent([this] { hideFingerTips(); });
}

void PBase::setMoveGuideParameter(Vec2 start, float distance, float angle, float fingerRotation,
                                  bool playAtOnce) {
    if (HXSprite* hand = finger(moveGuide_.parent ? moveGuide_.parent.get() : sceneJson_, MoveGuideZ)) {
        hand->setOpacity(0);
        hand->setRotation(fingerRotation);
    }
    const float radians = HXUtils::degreeToRadian(angle);
    // Unlike the points of moveFingerTips, the start is used unconverted, in the coordinates of
    // the finger's parent. A distance of 100 at 90 degrees gives a vector of about (0, 100).
    moveGuide_.start = start;
    moveGuide_.vector = Vec2(std::cos(radians), std::sin(radians)) * distance;
    moveGuide_.playAtOnce = playAtOnce;
}

void PBase::setMoveGuideParent(HXLayerJson* layout) {
    moveGuide_.parent = layout;
    if (!fingerSprite_ || !layout) return;
    // A running guide has to stop first, because its positions were meant for the old parent.
    hideFingerTips();
    fingerSprite_->removeFromParent();
    layout->addChild(fingerSprite_, MoveGuideZ);
}

void PBase::showMoveGuide() {
    HXSprite* hand = fingerSprite_;
    if (!hand) return;
    hand->stopAllActions();
    hand->setPosition(moveGuide_.start);
    const Vec2 way = moveGuide_.vector;
    // The last move brings the faded finger back to the start for the second round. A way of 300
    // takes 1 + 0.5 + 0.2 = 1.7 seconds a round, so a timer interval under 3.4 would cut the
    // showing short.
    Action* slide = sequence(call([hand] { hand->setOpacity(255); }),
                             moveBy(glm::length(way) / fingerSpeed, way), fadeOut(0.5f), moveBy(0.2f, -way));
    hand->runAction(repeat(slide, 2), GuideTag);
}

void PBase::startHandMoveGuide(float interval) {
    if (moveGuide_.playAtOnce) showMoveGuide();
    startSchedule(moveGuideTimer, interval, [this] { showMoveGuide(); });
}

void PBase::stopHandMoveGuide() {
    // Hiding the finger alone would last only until the timer's next tick.
    stopSchedule(moveGuideTimer);
    hideFingerTips();
}

void PBase::showBezierMoveGuide() {
    Sprite* marker = HXSprite::create("game/03_minigame/p006/hit.png");
    if (!marker || !sceneJson_) return;
    marker->runAction(forever(CircleBy::createWithDuration(5, {winSize_.center(), 150, 140})));
    sceneJson_->addChild(marker, BezierGuideZ);
}

} // namespace kovra
