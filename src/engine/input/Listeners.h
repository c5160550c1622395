// Touches, keys and the listeners that receive them.
#pragma once

#include "engine/base/Object.h"
#include "engine/math/Geometry.h"

#include <functional>
#include <vector>

namespace kovra {

class Node;

// One finger, in world space. Ids are small and the lowest free one is reused.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class Key { Back, Menu };

class Listener : public Object {
public:
    bool enabled = true;

    // The node whose place in the drawing order ranks the listener; null with a fixed priority.
    Node* node() const { return node_; }

private:
    friend class Input;
    Weak<Node> node_;
    bool boundToNode_ = false;
    bool added_ = false;
    int priority_ = 0;
};

// Takes fingers one by one. Answering true to `began` claims the touch: its moves and its end or cancel
// follow with no further test.
class TouchListener : public Listener {
public:
    bool swallows = false;
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
};

// Takes together all the fingers of an event that nobody swallowed.
class MultiTouchListener : public Listener {
public:
    std::function<void(const std::vector<Touch>&)> began, moved, ended, cancelled;
};

class KeyListener : public Listener {
public:
    std::function<void(Key)> released;
};

} // namespace kovra
