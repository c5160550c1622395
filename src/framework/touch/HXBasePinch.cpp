// The second finger: zooming and twisting.
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "framework/touch/HXBase.h"

#include <algorithm>
#include <cmath>

namespace kovra {
namespace {

// Fingers that part by the whole width of the window add this much to the zoom factor.
constexpr double zoomGain = 2;
constexpr double fullTurn = 360;

} // namespace

void HXBase::touchesBegan(const std::vector<Touch>& touches) {
    // A second finger counts only while the first is down, and just one is tracked: once
    // secondTouchId_ is set, further fingers are ignored.
    if (!touching_ || !(zoomAble_ || rotateAble_) || secondTouchId_ != noTouch) return;
    const auto second =
        std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != firstTouchId_; });
    if (second == touches.end()) return;
    pinching_ = secondFingerDown_ = true;
    secondTouchId_ = second->id;
    click_ = false;
    if (anchorAtFingers_) anchorBetween(prevTouchInWorld_, second->location);
}

// Moves the anchor to the midpoint of the fingers without a visible jump, so zoom and twist turn
// about that point. In a 200 by 100 node, a midpoint at (50, 50) gives the anchor (0.25, 0.5). An
// empty size is refused because it is the divisor.
void HXBase::anchorBetween(Vec2 firstFinger, Vec2 secondFinger) {
    Node* node = nodeInstance();
    const Size size = node->contentSize();
    if (node->ignoresAnchorForPosition() || size.width == 0 || size.height == 0) return;
    const Vec2 middle = (firstFinger + secondFinger) / 2.0f;
    node->setAnchor(node->toNode(middle) / size.toVec());
    node->setPosition(worldToParent(middle));
}

void HXBase::touchesMoved(const std::vector<Touch>& touches) {
    if (!touching_ || !pinching_ || touchEndedByCode_) return;
    const auto second = std::ranges::find(touches, secondTouchId_, &Touch::id);
    if (second == touches.end()) return;
    // The first finger's place comes from prevTouchInWorld_, so it need not be among the touches
    // passed in.
    const Vec2 between = second->location - prevTouchInWorld_;
    const double distance = glm::length(glm::dvec2(between));
    // Coinciding fingers have no direction, and 0 also marks that no earlier step exists. The
    // stored distance is therefore left as it was.
    if (distance == 0) return;
    if (lastPinchDistance_ != 0) {
        if (zoomAble_) zoomStep(distance);
        if (rotateAble_) twistStep(between);
    }
    lastPinchDistance_ = distance;
}

// The factor depends on the change since the last step. With a window 1000 wide, going from 200 to
// 250 apart gives 1 + 2 * 50 / 1000 = 1.1.
void HXBase::zoomStep(double distance) {
    const auto factor =
        static_cast<float>(1 + zoomGain * (distance - lastPinchDistance_) / windowSize().width);
    const auto zoomed = [&](float scale) {
        const float wanted = scale * factor;
        // Limits apply to the size without its sign, so a mirrored axis stays mirrored: -1 becomes
        // -1.1, not the minimum. Should the limits cross, the maximum wins.
        const float amount = std::min(std::max(std::abs(wanted), zoomMinScale_), zoomMaxScale_);
        return wanted < 0 ? -amount : amount;
    };
    Node* node = nodeInstance();
    node->setScale(zoomed(node->scaleX()), zoomed(node->scaleY()));
}

void HXBase::twistStep(Vec2 betweenFingers) {
    double angle = glm::degrees(std::atan2(double{betweenFingers.y}, double{betweenFingers.x}));
    if (angle < 0) angle += fullTurn;
    if (lastPinchAngle_) {
        // The angle runs counter-clockwise, a node's rotation clockwise.
        double rotation = nodeInstance()->rotation() - (angle - *lastPinchAngle_);
        if (rotation > fullTurn) rotation -= fullTurn;
        if (rotation < 0) rotation += fullTurn;
        nodeInstance()->setRotation(static_cast<float>(rotation));
    }
    lastPinchAngle_ = angle;
}

void HXBase::touchesEnded(const std::vector<Touch>&) {
    pinching_ = false;
    forgetPinchSteps();
}

void HXBase::touchesCancelled(const std::vector<Touch>& touches) {
    logDebug("touchesCancelled: touches cancelled");
    touchesEnded(touches);
}

// Makes the next move a fresh starting point. Otherwise a new pinch would be measured against the
// old finger positions, and the node would jump.
void HXBase::forgetPinchSteps() {
    lastPinchDistance_ = 0;
    lastPinchAngle_.reset();
}

} // namespace kovra
