// Abilities, callbacks and listeners.
#include "framework/touch/HXBase.h"

#include "engine/input/Input.h"
#include "engine/scene/Scheduler.h"

namespace kovra {
namespace {

// Both take a copy, which survives the callback's replacing itself.
void tell(HXTouchCallback callback, Node* node, HXTouchEvent* event) {
    if (callback) callback(node, event);
}

bool ask(HXTouchFilter filter, Node* node, HXTouchEvent* event) {
    // A missing filter counts as consent.
    return !filter || filter(node, event);
}

} // namespace

HXBase::~HXBase() {
    // Timers and listeners hold a bare pointer to this object, so both must be gone before it is.
    scheduler().cancelAll(this);
    HXBase::removeTouchEventListener();
}

HXInstanceType HXBase::nodeHXInstanceType(Node* node) {
    const HXBase* base = convertToHXBase(node);
    return base ? base->getHXInstanceType() : HXInstanceType::None;
}

void HXBase::forEachHXChild(const std::function<void(HXBase&)>& visit) const {
    // Walks a copy of the child list, since a visit may add or remove children and so upset a loop
    // over the original.
    for (Node* child : std::vector(nodeInstance()->children())) {
        if (HXBase* base = convertToHXBase(child)) visit(*base);
    }
}

void HXBase::setClickAble(bool able) {
    clickAble_ = able;
    // Only gaining the ability acts on listeners. After losing it the listener stays registered,
    // and just the flag changes.
    listenIfRunning(able);
}

void HXBase::setMoveAble(bool able) {
    moveAble_ = able;
    listenIfRunning(able);
}

void HXBase::setZoomAble(bool able, bool anchorAtFingers) {
    zoomAble_ = able;
    anchorAtFingers_ = anchorAtFingers;
    // The zoom flag must be set before this call, which may register listeners at once and reads
    // the flag to decide on the one for several touches. Switching zoom off leaves taps on.
    if (able) setClickAble(true);
}

void HXBase::setRotateAble(bool able, bool anchorAtFingers) {
    rotateAble_ = able;
    // Shared with zoom, so the later call wins: setZoomAble(true, true) followed by
    // setRotateAble(true) turns anchoring off.
    anchorAtFingers_ = anchorAtFingers;
    if (able) setClickAble(true);
}

void HXBase::setEnabled(bool enabled, bool recursive) {
    enabled_ = enabled;
    if (recursive) forEachHXChild([enabled](HXBase& child) { child.setEnabled(enabled, true); });
}

void HXBase::setOnClick(HXTouchCallback callback) {
    onClick_ = std::move(callback);
    // Worked out from both callbacks, so clearing one keeps taps alive for the other. It also
    // overrides an earlier setClickAble: with both empty, taps go off.
    setClickAble(onClick_ || onDoubleClick_);
}

void HXBase::setOnDoubleClick(HXTouchCallback callback) {
    onDoubleClick_ = std::move(callback);
    setClickAble(onClick_ || onDoubleClick_);
}

void HXBase::setOnWillMoveTo(HXTouchFilter filter) {
    onWillMoveTo_ = std::move(filter);
    // Dragging stays on as long as one of the three drag callbacks is left.
    setMoveAble(hasDragCallback());
}

void HXBase::setOnMoving(HXTouchCallback callback) {
    onMoving_ = std::move(callback);
    setMoveAble(hasDragCallback());
}

void HXBase::setOnMoveEnded(HXTouchCallback callback) {
    onMoveEnded_ = std::move(callback);
    setMoveAble(hasDragCallback());
}

bool HXBase::doEventTouchAble(Node* node, HXTouchEvent* event) {
    return ask(onTouchAble_, node, event);
}

bool HXBase::doEventWillMoveTo(Node* node, HXTouchEvent* event) {
    return ask(onWillMoveTo_, node, event);
}

void HXBase::doEventMoving(Node* node, HXTouchEvent* event) {
    tell(onMoving_, node, event);
}

void HXBase::doEventTouchCancelled(Node* node, HXTouchEvent* event) {
    tell(onTouchCancelled_, node, event);
}

void HXBase::doEventClick(Node* node, HXTouchEvent* event) {
    tell(onClick_, node, event);
}

void HXBase::doEventDblClick(Node* node, HXTouchEvent* event) {
    tell(onDoubleClick_, node, event);
}

void HXBase::doEventMoveEnded(Node* node, HXTouchEvent* event) {
    tell(onMoveEnded_, node, event);
}

void HXBase::doEventTouchEnded(Node* node, HXTouchEvent* event) {
    tell(onTouchEnded_, node, event);
}

void HXBase::doEventSelected(Node* node, bool selected) {
    // The local copy keeps the callback alive if it replaces itself while running.
    if (const SelectedCallback callback = onSelected_) callback(node, selected);
}

bool HXBase::containsTouchLocation(const Touch& touch) {
    const Vec2 inNode = nodeInstance()->toNode(touch.location);
    if (!customizeTouchRectEnabled_) return getContentRectInNode().contains(inNode);
    // A rectangle in node space moves and scales with the node, one in the world stays put. For an
    // unscaled, unrotated node with its origin at (300, 0), a touch at (310, 20) is tested as (10,
    // 20) in the first case and unchanged in the second.
    return customizeTouchRect_.contains(customizeTouchRectInNode_ ? inNode : touch.location);
}

void HXBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    customizeTouchRect_ = rect;
    customizeTouchRectInNode_ = inNodeSpace;
    customizeTouchRectEnabled_ = true;
}

void HXBase::doOnEnter() {
    autoAddTouchEventListener();
}

void HXBase::doOnExit() {
    // With automatic registration off, listeners outlive the exit, and it is up to the caller to
    // remove them.
    if (autoRegister_) removeTouchEventListener();
}

void HXBase::listenIfRunning(bool gainedAbility) {
    if (gainedAbility && nodeInstance()->isRunning()) autoAddTouchEventListener();
}

void HXBase::autoAddTouchEventListener() {
    // Safe to repeat, as addTouchEventListener adds only what is lacking: a draggable node that
    // gains zoom keeps its first listener and gets the second.
    if (autoRegister_) addTouchEventListener(clickAble_ || moveAble_, zoomAble_ || rotateAble_);
}

void HXBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    if (oneByOne && !oneByOneListener_) {
        oneByOneListener_ = makeRef<TouchListener>();
        oneByOneListener_->swallows = touchSwallowsTouches_;
        // Binding through the member pointer still dispatches virtually, so a subclass's override
        // of a touch handler is the one that runs.
        oneByOneListener_->began = std::bind_front(&HXBase::touchBegan, this);
        oneByOneListener_->moved = std::bind_front(&HXBase::touchMoved, this);
        oneByOneListener_->ended = std::bind_front(&HXBase::touchEnded, this);
        oneByOneListener_->cancelled = std::bind_front(&HXBase::touchCancelled, this);
        registerListener(oneByOneListener_);
    }
    if (allAtOnce && !allAtOnceListener_) {
        allAtOnceListener_ = makeRef<MultiTouchListener>();
        allAtOnceListener_->began = std::bind_front(&HXBase::touchesBegan, this);
        allAtOnceListener_->moved = std::bind_front(&HXBase::touchesMoved, this);
        allAtOnceListener_->ended = std::bind_front(&HXBase::touchesEnded, this);
        allAtOnceListener_->cancelled = std::bind_front(&HXBase::touchesCancelled, this);
        registerListener(allAtOnceListener_);
    }
}

void HXBase::registerListener(Listener* listener) {
    // Priority 0 ties the listener to the node; other values register it by number alone, without
    // the node.
    if (touchPriority_ == 0) return input().add(listener, nodeInstance());
    input().addWithPriority(listener, touchPriority_);
}

void HXBase::removeTouchEventListener() {
    // The end of a held touch would never arrive.
    resetVariable();
    // The member is emptied first, while the returned reference keeps the listener alive until
    // remove is done.
    if (oneByOneListener_) input().remove(std::exchange(oneByOneListener_, nullptr));
    if (allAtOnceListener_) input().remove(std::exchange(allAtOnceListener_, nullptr));
}

void HXBase::setAutoRegisterTouchEventListener(bool automatic, bool recursive) {
    // Registers and removes nothing by itself; it takes effect at the next entry, exit or gained
    // ability.
    autoRegister_ = automatic;
    if (!recursive) return;
    forEachHXChild([automatic](HXBase& child) { child.setAutoRegisterTouchEventListener(automatic, true); });
}

void HXBase::setTouchPriority(int priority) {
    // The call is dropped without notice, so a priority has to be set before the node enters or
    // after its listeners are removed.
    if (touchPriority_ == 0 && hasTouchEventListener()) return;
    touchPriority_ = priority;
    if (oneByOneListener_) input().setPriority(oneByOneListener_, priority);
    if (allAtOnceListener_) input().setPriority(allAtOnceListener_, priority);
}

void HXBase::setTouchSwallowsTouches(bool swallows) {
    // Passed on to a live listener at once, and kept below for one registered later. The listener
    // for several touches is not affected.
    if (oneByOneListener_ && swallows != touchSwallowsTouches_) oneByOneListener_->swallows = swallows;
    touchSwallowsTouches_ = swallows;
}

} // namespace kovra
