// What a side menu's cell reports to its menu, and the menu to its scene. Both hold the same set of
// callbacks, in the order in which one touch meets them.
#pragma once

#include "framework/touch/HXTouchEvent.h"

namespace kovra {

class HXScrollLayer;
class ScrollItem;

// The way in which an item leaves its menu.
enum class ScrollDragDir { Left, Right, Up, Down, None };

// A function of (cell, event or null, list). It may take just the cell, or nothing.
template <class Result>
struct ScrollFunction : std::function<Result(ScrollItem*, HXTouchEvent*, HXScrollLayer*)> {
    using Full = std::function<Result(ScrollItem*, HXTouchEvent*, HXScrollLayer*)>;

    ScrollFunction() = default;
    ScrollFunction(std::nullptr_t) {}
    template <std::invocable<ScrollItem*, HXTouchEvent*, HXScrollLayer*> Function>
    ScrollFunction(Function function) : Full(std::move(function)) {}
    template <std::invocable<ScrollItem*> Function>
    ScrollFunction(Function function)
        : Full([function](ScrollItem* cell, auto*, auto*) { return function(cell); }) {}
    template <std::invocable<> Function>
    ScrollFunction(Function function) : Full([function](auto*, auto*, auto*) { return function(); }) {}
};

using ScrollCallback = ScrollFunction<void>;
// Without one the answer is true.
using ScrollFilter = ScrollFunction<bool>;

class ScrollEvents {
public:
    virtual ~ScrollEvents() = default;

    void setScrollItemTouchEvent(ScrollFilter filter) { touchAble_ = std::move(filter); }
    void setScrollItemDragOutCallBack(ScrollCallback callback) { dragOut_ = std::move(callback); }
    // Asked at every move of a dragged item: would a drop here hit?
    void setScrollItemMovingCollisionEvent(ScrollFilter filter) { movingCollision_ = std::move(filter); }
    // Comes first after a tap and after a drop that hit.
    void setSelectScrollItemEvent(ScrollCallback callback) { select_ = std::move(callback); }
    void setClickScrollItemEvent(ScrollCallback callback) { click_ = std::move(callback); }
    void setScrollItemCollisonEndedEvent(ScrollCallback callback) { collisionEnded_ = std::move(callback); }
    void setClickCancelItemEvent(ScrollCallback callback) { clickCancel_ = std::move(callback); }

    virtual bool doEventScrollItemTouchAble(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);
    virtual void doEventScrollItemDragOutCallBack(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);
    virtual bool doEventScrollItemMovingCollision(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);
    virtual void doEventSelectScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);
    virtual void doEventScrollItemClick(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);
    virtual void doEventScrollItemCollisonEnded(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);
    virtual void doEventFailedScrollItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);
    virtual void doEventClickCancelItem(ScrollItem* cell, HXTouchEvent* event, HXScrollLayer* list);

protected:
    // Passes every event on to the other's hooks.
    void relayTo(ScrollEvents* other);

    ScrollCallback failed_;

private:
    ScrollFilter touchAble_;
    ScrollCallback dragOut_;
    ScrollFilter movingCollision_;
    ScrollCallback select_;
    ScrollCallback click_;
    ScrollCallback collisionEnded_;
    ScrollCallback clickCancel_;
};

} // namespace kovra
