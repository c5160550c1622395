// What a touch hook is told about the finger. The record lives for one call; do not keep it.
#pragma once

#include "engine/input/Listeners.h"

#include <concepts>
#include <cstdint>
#include <functional>

namespace kovra {

class HXBase;

struct HXTouchEvent {
    // The finger in the space of the node's parent. During a drag step it is the position proposed for the
    // node instead, which the will-move hook may rewrite.
    Vec2 touchPoint;
    Vec2 deltaFromStart;
    Vec2 worldDeltaFromStart;
    // The largest distance from the start so far, per axis.
    Vec2 maxWorldDelta;
    Vec2 worldDeltaFromPrevious;
    // From where the drag last turned round.
    Vec2 worldDeltaFromAnchor;
    std::int64_t elapsedMs = 0;
    Touch touch;
    HXBase* owner = nullptr;

    bool isClick() const;
    void setIsClick(bool click);

    // Tell pulling an item out of its list from scrolling the list: the finger has gone further than
    // `distance` that way, has never strayed `tolerance` across it, and along / across is above ratio /
    // tolerance.
    bool isDragOutLeft(float ratio, float tolerance, float distance) const;
    bool isDragOutRight(float ratio, float tolerance, float distance) const;
    bool isDragOutLeftRight(float ratio, float tolerance, float distance) const;
    bool isDragOutUp(float ratio, float tolerance, float distance) const;
    bool isDragOutDown(float ratio, float tolerance, float distance) const;
    bool isDragOutUpDown(float ratio, float tolerance, float distance) const;
    bool isDragOut(float ratio, float tolerance, float distance) const;
};

// A function of (Node*, HXTouchEvent*). One that needs neither may leave both out.
template <class Result>
struct HXTouchFunction : std::function<Result(Node*, HXTouchEvent*)> {
    using Full = std::function<Result(Node*, HXTouchEvent*)>;

    HXTouchFunction() = default;
    HXTouchFunction(std::nullptr_t) {}
    template <std::invocable<Node*, HXTouchEvent*> Function>
    HXTouchFunction(Function function) : Full(std::move(function)) {}
    template <std::invocable<> Function>
    requires(!std::invocable<Function, Node*, HXTouchEvent*>) HXTouchFunction(Function function) {
        std::function<Result()> plain = std::move(function);
        if (plain) Full::operator=([plain](Node*, HXTouchEvent*) { return plain(); });
    }
};

using HXTouchCallback = HXTouchFunction<void>;
// Answers false to refuse.
using HXTouchFilter = HXTouchFunction<bool>;

} // namespace kovra
