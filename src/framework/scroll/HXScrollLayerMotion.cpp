// Following the finger, and coming to rest after it has gone.
#include "engine/actions/Actions.h"
#include "framework/scroll/HXScrollLayer.h"

#include <algorithm>

namespace kovra {
namespace {

// This far beyond an end the list follows the finger at half speed.
constexpr float rubberBandLength = 50;
constexpr float pageTurnDrag = 100;

// A flick is shorter than this, longer than that, and runs on as if the finger had kept going for a while.
constexpr std::int64_t flickMilliseconds = 300;
constexpr float flickDistance = 30;
constexpr std::int64_t runOnMilliseconds = 200;

constexpr float overshoot = 50;
constexpr float overshootSeconds = 0.1f;
constexpr float runOnSeconds = 0.3f;
constexpr float pullBackSeconds = 0.2f;
constexpr float resumeSeconds = 0.1f;

// Unlike std::clamp this has a defined result even when low exceeds high: a value below low gives
// low, any other at most high.
float limited(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

} // namespace

bool HXScrollLayer::containsTouchLocation(const Touch& touch) {
    // The list moves, so its own rectangle is meant in the parent's space.
    if (!customizeTouchRectEnabled_ || !customizeTouchRectInNode_)
        return HXLayer::containsTouchLocation(touch);
    return getCustomizeTouchRect().contains(worldToParent(touch.location));
}

// Touching the list halts a glide in progress, along with the stop report at its end. The point
// noted here is what the first move measures its step from.
bool HXScrollLayer::doEventTouchAble(Node* node, HXTouchEvent* event) {
    stopActionsWithTag(settleActionTag);
    lastTouchPoint_ = worldToParent(event->touch.location);
    return HXLayer::doEventTouchAble(node, event);
}

bool HXScrollLayer::doEventWillMoveTo(Node* node, HXTouchEvent* event) {
    if (!limitScroll_) {
        const Vec2 finger = worldToParent(event->touch.location);
        // The exchange stores the new finger position and yields the former one, so step covers
        // just this event and not the whole drag.
        const float step = (finger - std::exchange(lastTouchPoint_, finger))[axis()];
        const float now = position()[axis()];
        const float excess = std::abs(now - limited(now, getMinPosition(), getMaxPosition()));
        // The further out the list is, the less it follows: a finger step of 10 moves it by 5 at
        // an excess of 50 and by 2.5 at 150. The base class then works with the changed touch
        // point.
        if (excess > 0)
            event->touchPoint[axis()] = now + step * rubberBandLength / (excess + rubberBandLength);
    }
    return HXLayer::doEventWillMoveTo(node, event);
}

void HXScrollLayer::doEventMoveEnded(Node* node, HXTouchEvent* event) {
    HXLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !scrollPaused_)
        updateScrollPosition(event->worldDeltaFromStart[axis()], event->elapsedMs);
}

void HXScrollLayer::doEventScrollStoped(Node*) {
    // Works on a copy, so a callback that replaces onScrollStoped_ doesn't destroy the function it
    // is running in.
    if (const ListCallback callback = onScrollStoped_) callback(this);
}

// Decides where the list comes to rest after a drag or a change of content. In page mode whole
// pages are turned instead, and without pageScrollAni_ nothing happens.
void HXScrollLayer::updateScrollPosition(float delta, std::int64_t milliseconds) {
    if (!pageScrollAni_) return;
    if (pageMode) return turnPageAfterDrag(delta);
    // The stop callback may drop the last outside reference to the list, and members are still
    // read after it.
    const Ref<Node> self = this;
    // A time of 0 must not count as a flick, as the run-on divides by it.
    const bool flicked =
        milliseconds > 0 && milliseconds < flickMilliseconds && std::abs(delta) > flickDistance;
    const float runOn = flicked ? delta * static_cast<float>(runOnMilliseconds / milliseconds) : 0;
    const float target = position()[axis()] + runOn;
    const float rest = limited(target, getMinPosition(), getMaxPosition());
    if (flicked) {
        const bool overshoots = rest != target && !limitScroll_;
        // With an upper limit of 100 and a target of 160, the list first glides to 150 and then
        // back to 100. When limitScroll_ is set it goes straight to 100.
        const float beyond = rest + (target < rest ? -overshoot : overshoot);
        settleWith(sequence(overshoots ? glideTo(beyond, overshootSeconds, Ease::SineIn) : nullptr,
                            glideTo(rest, runOnSeconds)));
    } else if (rest != target) {
        settleWith(glideTo(rest, pullBackSeconds));
    } else {
        // Already at rest, so no glide will follow to report the stop.
        doEventScrollStoped(this);
    }
    // Uses the resting place, not the present one, so loading starts while the list is still
    // gliding there.
    if (lazyLoad_) lazyLoadPage(getPageFromPosition(rest), true);
}

// A drag of up to 100 springs back to the current page. Beyond that the sign decides: where
// forward() is 1, a delta of -120 turns to the next page and 120 to the previous one.
void HXScrollLayer::turnPageAfterDrag(float delta) {
    if (std::abs(delta) <= pageTurnDrag) return showCurrPage();
    forward() * delta < 0 ? showNextPage() : showPrevPage();
}

Action* HXScrollLayer::glideTo(float coordinate, float seconds, Ease curve) const {
    return ease(curve, moveTo(seconds, positionAt(coordinate)));
}

// The shared tag allows one settling movement at a time. The stop report is the last step of the
// sequence, so a glide that is replaced or halted never reports.
void HXScrollLayer::settleWith(Action* moves) {
    stopActionsWithTag(settleActionTag);
    runAction(sequence(moves, call([this] { doEventScrollStoped(this); })), settleActionTag);
}

// The flag is separate from the enabled state because refreshScrollContent() and
// doEventMoveEnded() consult it to leave the list where it is.
void HXScrollLayer::pauseScroll() {
    scrollPaused_ = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false);
}

// Takes effect only after a short delay, and until then the list still counts as paused. Movement
// comes back along the scroll axis alone.
void HXScrollLayer::resumeScroll() {
    scheduleOnce("resumeScroll", resumeSeconds, [this] {
        scrollPaused_ = false;
        setHorizontalMove(isHScrollbox());
        setVerticalMove(!isHScrollbox());
        setEnabled(true);
    });
}

} // namespace kovra
