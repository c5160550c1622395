// One finger: taps and drags. Each handler keeps its node alive, because any hook may drop it.
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "framework/touch/HXBase.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

// The limit holds per axis and is strict: a finger 14 away on both axes can still tap, one 15 away
// on either cannot.
constexpr float tapTolerance = 15;
// Only a step longer than this changes the direction of a drag.
constexpr float directionStep = 20;

} // namespace

// Shared by all nodes: the finger that took a node last. It is what lets a node with
// touchOneNodeOnce_ refuse a second finger while the first holds another node.
int HXBase::globalMovingTouchId = noTouch;

// More than a builder: it also widens maxWorldDelta_. Call it before the previous touch points
// advance, or the step since the last report comes out as zero. A node without a parent falls back
// on its last known point there.
HXTouchEvent HXBase::newTouchEvent(const Touch& touch) {
    const Vec2 inParent = nodeInstance()->parent() ? worldToParent(touch.location) : prevTouchInParent_;
    const Vec2 gone = touch.location - startTouchInWorld_;
    maxWorldDelta_ = glm::max(maxWorldDelta_, glm::abs(gone));
    return {.touchPoint = inParent,
            .deltaFromStart = inParent - startTouchInParent_,
            .worldDeltaFromStart = gone,
            .maxWorldDelta = maxWorldDelta_,
            .worldDeltaFromPrevious = touch.location - prevTouchInWorld_,
            .worldDeltaFromAnchor = touch.location - turnAnchor_,
            .elapsedMs = HXUtils::millisecond() - touchStartTime_,
            .touch = touch,
            .owner = this};
}

bool HXBase::touchBegan(const Touch& touch) {
    const Ref<Node> node = nodeInstance();
    if (!acceptsTouch(touch)) return false;
    holdTouch(touch);
    HXTouchEvent event = newTouchEvent(touch);
    const bool accepted = doEventTouchAble(node, &event);
    // The hook may have called endThisTouch, which only schedules the end, so the flag is checked
    // here too. The caller still gets the hook's own answer.
    if (!accepted || touchEndedByCode_) {
        globalMovingTouchId = noTouch;
        releaseTouch();
    }
    if (touching_ && showsPressEffect()) setEffect(true);
    return accepted;
}

bool HXBase::acceptsTouch(const Touch& touch) {
    if (!(moveAble_ || clickAble_) || !enabled_) return false;
    if (!invisibleTouchAble_ && !HXUtils::isVisibleInParent(nodeInstance())) return false;
    const bool anotherFingerHolds = globalMovingTouchId != noTouch && globalMovingTouchId != touch.id;
    if (anotherFingerHolds && touchOneNodeOnce_) return false;
    return !touching_ && !secondFingerDown_ && containsTouchLocation(touch);
}

void HXBase::holdTouch(const Touch& touch) {
    touchId_ = firstTouchId_ = globalMovingTouchId = touch.id;
    secondTouchId_ = noTouch;
    touchEndedByCode_ = false;
    touching_ = firstMove_ = click_ = true;
    // Every start and previous value is set from the same touch, so the event for the began hook
    // shows no movement.
    startNodePosition_ = nodeInstance()->position();
    startTouchInParent_ = prevTouchInParent_ = worldToParent(touch.location);
    startTouchInWorld_ = prevTouchInWorld_ = turnAnchor_ = touch.location;
    maxWorldDelta_ = {};
    touchStartTime_ = HXUtils::millisecond();
    forgetPinchSteps();
}

void HXBase::releaseTouch() {
    // Another finger may have taken a different node since. If finger 1 holds this node and finger
    // 2 then took another, the id is 2 and has to stay.
    if (globalMovingTouchId == touchId_) globalMovingTouchId = noTouch;
    touchId_ = noTouch;
    touching_ = secondFingerDown_ = false;
}

bool HXBase::showsPressEffect() const {
    const bool hasPressedPicture = !selectedSuffix_.empty();
    return (clickAble_ && (clickEffect_ || hasPressedPicture)) ||
           (moveAble_ && (moveEffect_ || hasPressedPicture));
}

void HXBase::touchMoved(const Touch& touch) {
    // A finger whose touch was ended by code still reports here, also after another has taken the node.
    if (touch.id != touchId_) return;
    const Ref<Node> node = nodeInstance();
    // Converted before the hooks run, since they may move the node or take it out of its parent.
    const Vec2 inParent = worldToParent(touch.location);
    if (!pinching_ && !touchEndedByCode_) {
        const Vec2 gone = glm::abs(touch.location - startTouchInWorld_);
        // Once lost, the tap does not come back by moving: a finger that goes 20 away and returns
        // to its start no longer clicks.
        click_ = click_ && !secondFingerDown_ && gone.x < tapTolerance && gone.y < tapTolerance;
        const bool vetoed = moveAble_ && !dragStep(touch);
        if (!vetoed && !click_ && !moveAble_ && showsPressEffect()) setEffect(selected_);
    }
    // These advance after a refused step as well. With relativeMove_ that step is therefore lost
    // to the node, while otherwise the next accepted step catches up, being measured from the
    // start.
    prevTouchInParent_ = inParent;
    prevTouchInWorld_ = touch.location;
}

// Answers false when the step was refused or the touch ended in the will-move hook. With neither
// axis enabled the node stays put, but the moving hook still hears of the finger.
bool HXBase::dragStep(const Touch& touch) {
    Node* node = nodeInstance();
    HXTouchEvent event = newTouchEvent(touch);
    trackDirection(touch.location);
    if (horizontalMove_ || verticalMove_) {
        event.touchPoint = proposedPosition(event.touchPoint);
        if (!doEventWillMoveTo(node, &event) || !moveAble_ || touchEndedByCode_) return false;
        node->setPosition(event.touchPoint);
    }
    doEventMoving(node, &event);
    return true;
}

// Steps to x = 25, 15 and -15 from 0 turn once, at the last: the step of -10 is too short to
// count, and the anchor becomes 15. The first step never counts as a turn, because movingForward_
// still holds the direction of an earlier touch.
void HXBase::trackDirection(Vec2 location) {
    const Vec2 step = location - prevTouchInWorld_;
    const glm::bvec2 before = movingForward_;
    for (int axis : {0, 1}) {
        if (std::abs(step[axis]) > directionStep) movingForward_[axis] = step[axis] > 0;
    }
    if (!firstMove_ && movingForward_ != before) turnAnchor_ = prevTouchInWorld_;
    firstMove_ = false;
}

// A node that began at x = 100, with the finger gone from 40 to 70, is proposed 130. The relative
// form adds only the last step to where the node is now, so it keeps moves made by other code.
Vec2 HXBase::proposedPosition(Vec2 fingerInParent) const {
    Vec2 position = relativeMove_ ? nodeInstance()->position() : startNodePosition_;
    const Vec2 offset = fingerInParent - (relativeMove_ ? prevTouchInParent_ : startTouchInParent_);
    if (horizontalMove_) position.x += offset.x;
    if (verticalMove_) position.y += offset.y;
    // A rectangle of default size means no limits. Otherwise both axes are limited, even one that
    // the drag does not change.
    if (moveAbleRect_.size() == Size()) return position;
    const auto limited = [](float value, float low, float high) {
        return value < low ? low : std::min(value, high);
    };
    return {limited(position.x, moveAbleRect_.x, moveAbleRect_.maxX()),
            limited(position.y, moveAbleRect_.y, moveAbleRect_.maxY())};
}

void HXBase::touchEnded(const Touch& touch) {
    if (touchEndedByCode_ || !touching_ || touch.id != touchId_) return;
    const Ref<Node> node = nodeInstance();
    if (showsPressEffect()) setEffect(selected_);
    HXTouchEvent event = newTouchEvent(touch);
    if (clickAble_ && click_ && !secondFingerDown_ && enabled_) deliverTap(event);
    // A tap on a node that can also be clicked ends no move; a node that can only be moved gets
    // the move's end even if the finger never stirred.
    if (moveAble_ && !(click_ && clickAble_)) doEventMoveEnded(node, &event);
    // Released before the last hook, which thus finds the node free for a new touch.
    releaseTouch();
    doEventTouchEnded(node, &event);
}

// A single tap is reported at once, without waiting for a second. With a doubleClickSpeed_ of 300,
// taps at 1000, 1200 and 1400 after a long pause give a click and two double clicks.
void HXBase::deliverTap(HXTouchEvent& event) {
    const std::int64_t now = HXUtils::millisecond();
    if (onDoubleClick_ && now - lastClickTime_ <= doubleClickSpeed_) {
        doEventDblClick(nodeInstance(), &event);
    } else {
        doEventClick(nodeInstance(), &event);
    }
    lastClickTime_ = now;
}

void HXBase::touchCancelled(const Touch& touch) {
    logDebug("touchCancelled: touch cancelled");
    const Ref<Node> node = nodeInstance();
    HXTouchEvent event = newTouchEvent(touch);
    doEventTouchCancelled(node, &event);
    touchEnded(touch);
}

// The flag stops further moves at once, while the end itself comes later through the scheduler.
// The counter gives each request its own key.
void HXBase::endThisTouch(const Touch& touch) {
    static int requests = 0;
    touchEndedByCode_ = true;
    scheduler().once(this, HXUtils::stringAddInt("EndTouchId", ++requests), 0,
                     [this, lift = touch]() mutable {
                         // A touch that was claimed in the meantime is not the one to end.
                         if (!std::exchange(touchEndedByCode_, false)) return;
                         const Ref<Node> node = nodeInstance();
                         // touchEnded ignores any finger but the one holding the node, and the
                         // caller's touch may carry another id.
                         if (touching_) lift.id = touchId_;
                         touchEnded(lift);
                         touchEndedByCode_ = true;
                     });
}

// Unlike endThisTouch, this releases the node immediately and calls no end, click or cancel hook.
void HXBase::cancelThisTouch(const Touch&) {
    if (showsPressEffect()) setEffect(selected_);
    touchEndedByCode_ = true;
    resetVariable();
}

void HXBase::resetVariable() {
    releaseTouch();
    pinching_ = false;
    forgetPinchSteps();
}

} // namespace kovra
