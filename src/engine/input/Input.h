// Hands touches and keys to the listeners: fixed priorities below 0 first, then running nodes from the
// top of the picture down, then priorities above 0. Listeners may come and go during a dispatch.
#pragma once

#include "engine/input/Listeners.h"

#include <cstdint>
#include <optional>

namespace kovra {

class Input {
public:
    // A node's listener waits while the node is not running, and goes when the node is destroyed.
    void add(Listener* listener, Node* node);
    void addWithPriority(Listener* listener, int priority);
    // Has no effect on a node's listener.
    void setPriority(Listener* listener, int priority);
    // Null, or a listener that is not there, is harmless.
    void remove(Listener* listener);
    void removeListenersOf(const Node* node);
    bool hasTouchListener(const Node* node) const;

    // The host's side. A finger is any number that stays the same while it is down. Moves are held back
    // until the frame, so that each finger moves at most once in it.
    using Finger = std::int64_t;
    // A finger that only pinches passes over every node that does not listen for several fingers.
    void fingerDown(Finger finger, Vec2 location, bool onlyPinches = false);
    void fingerMoved(Finger finger, Vec2 location);
    void fingerUp(Finger finger);
    void cancelTouches();
    void keyReleased(Key key);

    // The director's. Blocking cancels the touches that are down.
    void deliverMoves();
    void setBlocked(bool blocked);
    void clear();

private:
    struct Held {
        Finger finger;
        Touch touch;
        std::optional<Vec2> movedTo;
        std::vector<Ref<TouchListener>> claimers;
        std::vector<Ref<MultiTouchListener>> watchers;
    };

    template <class Kind>
    std::vector<Ref<Kind>> inOrder();
    std::vector<Held>::iterator findHeld(Finger finger);
    // Whether the finger has moved since its last move was told; if so, the touch takes the new place.
    static bool takeMove(Held& held);
    static bool isListening(const Listener& listener);
    static bool isPresent(const Listener& listener);
    static void tell(const std::vector<Held>& touches,
                     std::function<void(const Touch&)> TouchListener::*single,
                     std::function<void(const std::vector<Touch>&)> MultiTouchListener::*together);

    std::vector<Ref<Listener>> listeners_;
    std::vector<Held> held_;
    bool blocked_ = false;
};

Input& input();

} // namespace kovra
