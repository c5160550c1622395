/*
 * Gives each event of a side menu a default that hands it to the callback set for it, if there is
 * one. A derived class can override an event and still call the version here to reach the
 * callback. With `relayTo` a cell's events run on into another object's events, which is how a
 * cell reports to its menu.
 */
#include "core/menus/ScrollEvents.h"

namespace kovra {

namespace {

// Both take a copy, which the callback may replace while it runs.
void tell(ScrollCallback callback, ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    if (callback) callback(cell, event, list);
}

// No filter means yes: an item is then touchable, and a dragged one counts as hitting wherever it
// is.
bool ask(ScrollFilter filter, ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    return !filter || filter(cell, event, list);
}

} // namespace

bool ScrollEvents::doEventScrollItemTouchAble(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    return ask(touchAble_, cell, event, list);
}

void ScrollEvents::doEventScrollItemDragOutCallBack(ScrollItem* cell, HXTouchEvent* event,
                                                    HXScrollLayer* list) {
    tell(dragOut_, cell, event, list);
}

bool ScrollEvents::doEventScrollItemMovingCollision(ScrollItem* cell, HXTouchEvent* event,
                                                    HXScrollLayer* list) {
    return ask(movingCollision_, cell, event, list);
}

void ScrollEvents::doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    tell(select_, cell, event, list);
}

void ScrollEvents::doEventScrollItemClick(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    tell(click_, cell, event, list);
}

void ScrollEvents::doEventScrollItemCollisonEnded(ScrollItem* cell, HXTouchEvent* event,
                                                  HXScrollLayer* list) {
    tell(collisionEnded_, cell, event, list);
}

void ScrollEvents::doEventFailedScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    // The public part has no setter for this callback; it is filled by `relayTo` or by a derived
    // class.
    tell(failed_, cell, event, list);
}

void ScrollEvents::doEventClickCancelItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list) {
    tell(clickCancel_, cell, event, list);
}

// Replaces all eight callbacks, so set any of the cell's own afterwards. The calls are virtual, so
// overrides in `other` run, and the cell is passed on unchanged. The pointer is kept bare: `other`
// must outlive the events, and must not be this object, or a call would never end.
void ScrollEvents::relayTo(ScrollEvents* other) {
    touchAble_ = std::bind_front(&ScrollEvents::doEventScrollItemTouchAble, other);
    dragOut_ = std::bind_front(&ScrollEvents::doEventScrollItemDragOutCallBack, other);
    movingCollision_ = std::bind_front(&ScrollEvents::doEventScrollItemMovingCollision, other);
    select_ = std::bind_front(&ScrollEvents::doEventSelectScrollItem, other);
    click_ = std::bind_front(&ScrollEvents::doEventScrollItemClick, other);
    collisionEnded_ = std::bind_front(&ScrollEvents::doEventScrollItemCollisonEnded, other);
    failed_ = std::bind_front(&ScrollEvents::doEventFailedScrollItem, other);
    clickCancel_ = std::bind_front(&ScrollEvents::doEventClickCancelItem, other);
}

} // namespace kovra
