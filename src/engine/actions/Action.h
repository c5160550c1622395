// Something that happens to a node over time. An action can be run again once it has ended or been
// stopped, but on one node at a time.
#pragma once

#include "engine/base/Object.h"

namespace kovra {

class Node;

class Action : public Object {
public:
    explicit Action(float duration = 0) : duration_(duration) {}

    // Infinite for an action that never ends, or ends only by calling `finish`.
    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Null once the action has been stopped.
    Node* target() const { return target_; }
    bool isDone() const { return done_; }
    // Changes at every start and stop: compare it across a callback to learn whether to go on.
    unsigned run() const { return run_; }

    // For whoever runs the action: a node or an enclosing action.
    void start(Node* target);
    void stop();
    // Stops without `onStop`, for a target that is being destroyed.
    void abandon();
    virtual void step(float dt);
    // Goes to that many seconds after the start, and finishes at the duration.
    virtual void advanceTo(double seconds);
    // Shows the state at that share of the way; an easing may pass values beyond 0 and 1.
    virtual void apply(float progress);

protected:
    // May set the duration: enclosing actions read it only after the start.
    virtual void onStart() {}
    // Called when the action has ended or is stopped, with the target still set.
    virtual void onStop() {}
    void setDuration(float seconds) { duration_ = seconds; }
    void finish() { done_ = true; }

private:
    Node* target_ = nullptr;
    float duration_;
    double elapsed_ = 0;
    int tag_ = -1;
    unsigned run_ = 0;
    bool done_ = false;
};

} // namespace kovra
