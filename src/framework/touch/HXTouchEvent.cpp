/*
 * Answers a hook's questions about the finger from the numbers in the event. The drag tests all
 * come down to one check along an axis, and the one-sided ones add the sign of the movement. The
 * click state is not in the record but in the owner, so changing it affects how the touch ends.
 */
#include "framework/touch/HXTouchEvent.h"

#include "framework/touch/HXBase.h"

#include <cmath>

namespace kovra {
namespace {

// With nothing across, the slope is infinite and passes.
bool isPulledAlong(int axis, const HXTouchEvent& event, float ratio, float tolerance, float distance) {
    const Vec2 gone = glm::abs(event.worldDeltaFromStart);
    const int across = 1 - axis;
    // With ratio 30, tolerance 15 and distance 20, a finger 50 along and 10 across passes, as 5 is
    // above 2. Had it ever been 15 across, it would fail even after coming back, because the
    // largest stray counts.
    return gone[axis] > distance && event.maxWorldDelta[across] < tolerance &&
           gone[axis] / gone[across] > ratio / tolerance;
}

} // namespace

bool HXTouchEvent::isClick() const {
    return owner->isClick();
}

void HXTouchEvent::setIsClick(bool click) {
    owner->setIsClick(click);
}

bool HXTouchEvent::isDragOutLeft(float ratio, float tolerance, float distance) const {
    return worldDeltaFromStart.x < -distance && isDragOutLeftRight(ratio, tolerance, distance);
}

bool HXTouchEvent::isDragOutRight(float ratio, float tolerance, float distance) const {
    return worldDeltaFromStart.x > distance && isDragOutLeftRight(ratio, tolerance, distance);
}

bool HXTouchEvent::isDragOutLeftRight(float ratio, float tolerance, float distance) const {
    return isPulledAlong(0, *this, ratio, tolerance, distance);
}

bool HXTouchEvent::isDragOutUp(float ratio, float tolerance, float distance) const {
    return worldDeltaFromStart.y > distance && isDragOutUpDown(ratio, tolerance, distance);
}

bool HXTouchEvent::isDragOutDown(float ratio, float tolerance, float distance) const {
    return worldDeltaFromStart.y < -distance && isDragOutUpDown(ratio, tolerance, distance);
}

bool HXTouchEvent::isDragOutUpDown(float ratio, float tolerance, float distance) const {
    return isPulledAlong(1, *this, ratio, tolerance, distance);
}

bool HXTouchEvent::isDragOut(float ratio, float tolerance, float distance) const {
    return isDragOutLeftRight(ratio, tolerance, distance) || isDragOutUpDown(ratio, tolerance, distance);
}

} // namespace kovra
