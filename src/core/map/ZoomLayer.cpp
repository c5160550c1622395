/*
 * Lets a layout be dragged, flung and pinched while it goes on covering the window. Single-finger
 * moves arrive in the doEvent methods, which place the layer themselves and use outOfView_ to tell
 * the touch's end whether the last move was refused. A second finger sets pinching_, which
 * silences those methods, and touchesMoved then zooms by the change in finger distance. Each drag,
 * glide or zoom is tested with checkLayerInView first.
 */
#include "core/map/ZoomLayer.h"

#include "core/scene/Particles.h"
#include "core/scene/PinchZoom.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/utils/HXUtils.h"
#include "services/dialog/KRModalDialog.h"

#include <algorithm>

namespace kovra {

namespace {

constexpr float overlap = 18;
constexpr float rebound = 50;
constexpr int splashZ = 1000;

constexpr std::int64_t longestFlingMs = 300;
constexpr std::int64_t flingCarriesMs = 200;
constexpr float shortestFling = 30;

// Short in time and more than 30 along one axis. The test for more than 0 ms also protects the
// division in doEventTouchEnded.
bool isFling(const HXTouchEvent& event) {
    const Vec2 gone = glm::abs(event.worldDeltaFromStart);
    return event.elapsedMs > 0 && event.elapsedMs < longestFlingMs &&
           std::max(gone.x, gone.y) > shortestFling;
}

} // namespace

ZoomLayer* ZoomLayer::create(const std::string& file) {
    auto* layer = make<ZoomLayer>();
    return layer->initFromJsonFile(file) ? layer : nullptr;
}

bool ZoomLayer::initFromJsonFile(const std::string& file) {
    if (!HXLayerJson2x::initFromJsonFile(file)) return false;
    windowSize_ = windowSize();
    setMoveAble(true);
    setRelativeMove(true);
    setZoomAble(true, false);
    setTouchSwallowsTouches(false);
    noClickMoveEffect();
    centerInWindow(this);
    return true;
}

bool ZoomLayer::checkLayerInView(Vec2 position, float scale) const {
    // A place exactly on a bound must pass, however the sums were rounded.
    constexpr float least = overlap - 0.01f;
    const Vec2 size = contentSize().toVec() * scale;
    // Corners of the scaled layer relative to the window: the low one must lie at least the
    // overlap outside, and so must the opposite one.
    const Vec2 low = position - anchor() * size;
    const Vec2 beyond = low + size - windowSize_.toVec();
    return low.x <= -least && low.y <= -least && beyond.x >= least && beyond.y >= least;
}

float ZoomLayer::getMinXFromScale() const {
    // For a window 1000 wide and a layer 2000 wide at scale 1, x may run from 18 to 982. Half the
    // width is right only for a centred anchor, which touchesEnded restores after a pinch.
    return windowSize_.width - contentSize().width * scale() / 2 + overlap;
}

float ZoomLayer::getMaxXFromScale() const {
    return contentSize().width * scale() / 2 - overlap;
}

float ZoomLayer::getMinYFromScale() const {
    return windowSize_.height - contentSize().height * scale() / 2 + overlap;
}

float ZoomLayer::getMaxYFromScale() const {
    return anchor().y * contentSize().height * scale() - overlap;
}

bool ZoomLayer::doEventTouchAble(Node*, HXTouchEvent* event) {
    outOfView_ = false;
    if (pinching_) return false;
    playParticle("particles/tapsea.plist", this, toNode(event->touch.location), splashZ);
    return true;
}

bool ZoomLayer::doEventWillMoveTo(Node*, HXTouchEvent* event) {
    if (pinching_) return false;
    // A glide that went on under the finger could carry the layer past its bounds.
    stopGlide();
    outOfView_ = !checkLayerInView(event->touchPoint, scale());
    // The layer is moved here and the method returns false, so a position past the bounds is never
    // taken over.
    if (!outOfView_) setPosition(event->touchPoint);
    return false;
}

void ZoomLayer::doEventTouchEnded(Node*, HXTouchEvent* event) {
    if (pinching_ || isClick()) return;
    if (outOfView_) {
        const Vec2 target = position() + event->worldDeltaFromStart;
        // The check with the rebound passes only if the bounds leave that much room; the glide
        // itself then ends exactly on the bound.
        if (checkLayerInView(withinBounds(target, rebound), scale())) glideTo(withinBounds(target, 0));
    } else if (isFling(*event)) {
        // The division is whole: a fling of 60 ms carries on for 3 times the finger's way, one of
        // 150 ms for 1 time.
        const auto times = static_cast<float>(flingCarriesMs / event->elapsedMs);
        glideTo(withinBounds(position() + times * event->worldDeltaFromStart, rebound));
    }
}

Vec2 ZoomLayer::withinBounds(Vec2 target, float inset) const {
    // With a most of 982 and an inset of 50, a value of 1200 becomes 932, while 950 lies within
    // the bounds and stays.
    const auto bounded = [inset](float value, float least, float most) {
        return value > most ? most - inset : value < least ? least + inset : value;
    };
    return {bounded(target.x, getMinXFromScale(), getMaxXFromScale()),
            bounded(target.y, getMinYFromScale(), getMaxYFromScale())};
}

void ZoomLayer::glideTo(Vec2 target) {
    if (!checkLayerInView(target, scale())) return;
    stopGlide();
    runAction(ease(Ease::SineOut, moveTo(0.5f, target)), glideTag);
}

const Touch* ZoomLayer::otherFinger(const std::vector<Touch>& touches) const {
    const auto other =
        std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != touchId_; });
    // Null unless the layer's own finger is down and another is in the list. The result points
    // into `touches` and must not outlive it.
    return touching_ && other != touches.end() ? &*other : nullptr;
}

void ZoomLayer::touchesBegan(const std::vector<Touch>& touches) {
    if (!isZoomAble() || !otherFinger(touches)) return;
    pinching_ = secondFingerDown_ = true;
    // Otherwise lifting the fingers after a pinch could count as a tap.
    setIsClick(false);
}

void ZoomLayer::touchesMoved(const std::vector<Touch>& touches) {
    const Touch* other = otherFinger(touches);
    if (!other || !pinching_ || touchEndedByCode_) return;
    const double distance = glm::distance(glm::dvec2(other->location), glm::dvec2(prevTouchInWorld_));
    // Zero means that no distance has been measured yet, so the first move only records one;
    // zooming by it would make the layer jump.
    if (lastPinchDistance_ != 0 && isZoomAble()) {
        stopGlide();
        zoomAboutPivot(*this, (other->location + prevTouchInWorld_) / 2.0f,
                       [&] { return scaleNodeFromZoom(distance); });
    }
    // Stored after the zoom, which needs the old value: from 200 to 230 the step is 30. It is
    // stored after a refused zoom too, so refused steps do not add up.
    lastPinchDistance_ = distance;
}

void ZoomLayer::touchesEnded(const std::vector<Touch>& touches) {
    // The anchor is put back before the base class handles the end, because the bounds are
    // reckoned from the centre.
    HXUtils::setNodeAnchorPoint(this, {0.5f, 0.5f});
    HXLayerJson2x::touchesEnded(touches);
}

bool ZoomLayer::scaleNodeFromZoom(double distance) {
    return zoomIfCovering(*this, distance - lastPinchDistance_,
                          [this](float zoomed) { return checkLayerInView(position(), zoomed); });
}

} // namespace kovra
