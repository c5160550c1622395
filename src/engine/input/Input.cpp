/*
 * Keeps the listeners and the fingers that are down, and works out the order of listeners afresh
 * for each dispatch. A finger that goes down is offered to the single-touch listeners, which may
 * claim or swallow it, and then to the multi-touch ones. Those that took it are stored in its
 * `Held` entry, and its moves, end or cancel go to them alone through `tell`. Callbacks may change
 * both lists, so loops run over copies, entries are looked up again after a callback, and each
 * listener is tested just before its call.
 */
#include "engine/input/Input.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace kovra {

namespace {

// Compares as the nodes are drawn: the ranks from the root down, closed by a rank that puts the node
// itself between its children below z 0 and the others.
using DrawPath = std::vector<std::pair<int, std::uint64_t>>;

// The node must not be null. A child whose rank starts with -1 sorts below its parent's closing
// {0, 0}, so the parent counts as above it.
DrawPath drawPath(const Node* node) {
    DrawPath path{{0, 0}};
    for (; node->parent(); node = node->parent()) path.push_back(node->drawRank());
    // A root's z ranks the overlay above the scenes.
    path.push_back(node->drawRank());
    std::ranges::reverse(path);
    return path;
}

// Calls a copy, which the callback may replace while it runs.
template <class Callback, class Argument>
auto callCopy(Callback callback, const Argument& argument) {
    // An unset callback gives the default result, which for `began` is false: a listener without
    // one never claims a touch.
    return callback ? callback(argument) : typename Callback::result_type();
}

} // namespace

void Input::add(Listener* listener, Node* node) {
    // This has to come first, as it clears the node and the binding that the next lines set. Node
    // listeners share priority 0, which places them between the negative and the positive ones.
    addWithPriority(listener, 0);
    listener->node_ = node;
    listener->boundToNode_ = true;
}

void Input::addWithPriority(Listener* listener, int priority) {
    // `remove` only marks a listener, and the entries are dropped here. That lets `remove` be
    // called while `listeners_` is being walked, as `removeListenersOf` does.
    std::erase_if(listeners_, [](const Ref<Listener>& other) { return !isPresent(*other); });
    if (std::ranges::find(listeners_, listener, &Ref<Listener>::get) == listeners_.end())
        listeners_.emplace_back(listener);
    listener->added_ = true;
    listener->node_ = nullptr;
    listener->boundToNode_ = false;
    listener->priority_ = priority;
}

void Input::setPriority(Listener* listener, int priority) {
    if (listener && !listener->boundToNode_) listener->priority_ = priority;
}

void Input::remove(Listener* listener) {
    if (!listener) return;
    listener->added_ = false;
    // If it is added again it must not see the rest of a touch.
    const auto isIt = [listener](const auto& other) { return other.get() == listener; };
    for (Held& held : held_) {
        std::erase_if(held.claimers, isIt);
        std::erase_if(held.watchers, isIt);
    }
}

void Input::removeListenersOf(const Node* node) {
    for (Listener* listener : listeners_) {
        if (listener->boundToNode_ && listener->node_ == node) remove(listener);
    }
}

bool Input::hasTouchListener(const Node* node) const {
    return std::ranges::any_of(listeners_, [node](Listener* listener) {
        return listener->node_ == node && isListening(*listener) && !dynamic_cast<KeyListener*>(listener);
    });
}

bool Input::isPresent(const Listener& listener) {
    // A bound listener whose node is gone counts as removed, because its weak pointer then reads
    // null.
    return listener.added_ && (!listener.boundToNode_ || listener.node_);
}

bool Input::isListening(const Listener& listener) {
    return isPresent(listener) && listener.enabled && (!listener.boundToNode_ || listener.node_->isRunning());
}

template <class Kind>
std::vector<Ref<Kind>> Input::inOrder() {
    struct Ranked {
        Kind* listener;
        int priority;
        float globalZ;
        DrawPath path;
    };
    std::vector<Ranked> ranked;
    for (Listener* listener : listeners_) {
        auto* ofKind = dynamic_cast<Kind*>(listener);
        if (!ofKind || !isListening(*listener)) continue;
        const Node* node = listener->node_;
        ranked.push_back(
            {ofKind, listener->priority_, node ? node->globalZ() : 0, node ? drawPath(node) : DrawPath()});
    }
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        // Priorities rise, but a and b change places for the global z and the path, so the topmost
        // node comes first. With priorities -1, 0 and 0, the -1 leads and the higher global z
        // decides between the others. Full ties keep the order in which they were added.
        return std::tie(a.priority, b.globalZ, b.path) < std::tie(b.priority, a.globalZ, a.path);
    });
    // The references keep the listeners alive until the dispatch is over, even if a callback
    // removes them.
    std::vector<Ref<Kind>> ordered;
    for (const Ranked& entry : ranked) ordered.emplace_back(entry.listener);
    return ordered;
}

std::vector<Input::Held>::iterator Input::findHeld(Finger finger) {
    return std::ranges::find(held_, finger, &Held::finger);
}

void Input::fingerDown(Finger finger, Vec2 location, bool onlyPinches) {
    // Ends an earlier touch of the same finger, so that `held_` has at most one entry for each
    // finger.
    fingerUp(finger);
    if (blocked_) return;
    Touch touch{0, location, location, location};
    // Finds the lowest free id: with 0 and 2 in use, it stops at 1.
    while (std::ranges::any_of(held_, [&](const Held& held) { return held.touch.id == touch.id; }))
        ++touch.id;
    held_.push_back({finger, touch});

    // Taken before any callback runs, so a multi-touch listener added by a `began` below does not
    // join this touch.
    const auto together = inOrder<MultiTouchListener>();
    for (TouchListener* listener : inOrder<TouchListener>()) {
        if (!isListening(*listener)) continue;
        // Keeps the node alive while its listener's callback runs, which may drop other references
        // to it.
        const Ref<Node> kept = listener->node();
        const auto hasSameNode = [&](const Listener* other) { return other->node() == kept; };
        if (onlyPinches && std::ranges::none_of(together, hasSameNode)) continue;
        if (!callCopy(listener->began, touch)) continue;
        // The callback itself ended or cancelled the touch. This listener was not yet among the
        // claimers, so `tell` passed it over and it must hear of the cancel here.
        if (findHeld(finger) == held_.end()) return callCopy(listener->cancelled, touch);
        if (isPresent(*listener)) findHeld(finger)->claimers.emplace_back(listener);
        // Swallowing needs a claim first, and it also keeps the touch from the multi-touch
        // listeners.
        if (listener->swallows) return;
    }
    for (MultiTouchListener* listener : together) {
        if (!isListening(*listener) || findHeld(finger) == held_.end()) continue;
        const Ref<Node> kept = listener->node();
        // Registered before the call, so that a cancel from inside `began` reaches this listener
        // too.
        findHeld(finger)->watchers.emplace_back(listener);
        callCopy(listener->began, std::vector{touch});
    }
}

void Input::fingerMoved(Finger finger, Vec2 location) {
    if (const auto held = findHeld(finger); held != held_.end()) held->movedTo = location;
}

bool Input::takeMove(Held& held) {
    // Takes the stored move whether or not it counts. From x 0, moves to 5 and then 9 within one
    // frame give a single move with a delta of 9.
    const auto target = std::exchange(held.movedTo, std::nullopt);
    if (!target || *target == held.touch.location) return false;
    held.touch.previous = std::exchange(held.touch.location, *target);
    return true;
}

void Input::deliverMoves() {
    std::vector<Held> moved;
    // Every finger is updated before anyone is told, so a multi-touch listener gets all of a
    // frame's moves in one call.
    for (Held& held : held_) {
        if (takeMove(held)) moved.push_back(held);
    }
    tell(moved, &TouchListener::moved, &MultiTouchListener::moved);
}

void Input::fingerUp(Finger finger) {
    // The finger's last move comes before its end; the other fingers' moves wait for the frame.
    if (const auto held = findHeld(finger); held != held_.end() && takeMove(*held))
        tell({*held}, &TouchListener::moved, &MultiTouchListener::moved);
    // Looked up again, because the callbacks for the last move may have changed `held_`.
    const auto held = findHeld(finger);
    if (held == held_.end()) return;
    // Copied and erased before the callbacks, which then find the finger gone and its id free.
    const std::vector ended{*held};
    held_.erase(held);
    tell(ended, &TouchListener::ended, &MultiTouchListener::ended);
}

void Input::cancelTouches() {
    // `held_` is already empty when the callbacks run, and moves still waiting are dropped.
    tell(std::exchange(held_, {}), &TouchListener::cancelled, &MultiTouchListener::cancelled);
}

void Input::tell(const std::vector<Held>& touches, std::function<void(const Touch&)> TouchListener::*single,
                 std::function<void(const std::vector<Touch>&)> MultiTouchListener::*together) {
    // Gathers the touches by multi-touch listener: one that watches two of the fingers gets one
    // call with both, after all the single-touch calls.
    std::vector<std::pair<MultiTouchListener*, std::vector<Touch>>> groups;
    for (const Held& held : touches) {
        for (TouchListener* listener : held.claimers) {
            const Ref<Node> kept = listener->node();
            // Tests presence only, so a listener that was disabled after its claim still gets the
            // rest of the touch.
            if (isPresent(*listener)) callCopy(listener->*single, held.touch);
        }
        for (MultiTouchListener* listener : held.watchers) {
            auto group =
                std::ranges::find_if(groups, [&](const auto& other) { return other.first == listener; });
            if (group == groups.end()) group = groups.insert(group, {listener, {}});
            group->second.push_back(held.touch);
        }
    }
    for (const auto& [listener, group] : groups) {
        const Ref<Node> kept = listener->node();
        if (isPresent(*listener)) callCopy(listener->*together, group);
    }
}

void Input::keyReleased(Key key) {
    if (blocked_) return;
    for (KeyListener* listener : inOrder<KeyListener>()) {
        const Ref<Node> kept = listener->node();
        if (isListening(*listener)) callCopy(listener->released, key);
    }
}

void Input::setBlocked(bool blocked) {
    // Set before the cancel, so that a callback cannot start a new touch.
    blocked_ = blocked;
    if (blocked) cancelTouches();
}

void Input::clear() {
    // Drops the touches without telling anyone, unlike `cancelTouches`.
    held_.clear();
    blocked_ = false;
    for (Listener* listener : std::exchange(listeners_, {})) listener->added_ = false;
}

Input& input() {
    // Never deleted, so it can still be used while other static objects are destroyed.
    static auto* shared = new Input;
    return *shared;
}

} // namespace kovra
