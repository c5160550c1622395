// A node's actions and timers.
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace kovra {

namespace {

// The nodes that have actions, in the order in which they got their first.
std::vector<Weak<Node>>& actingNodes() {
    static auto* nodes = new std::vector<Weak<Node>>;
    return *nodes;
}

} // namespace

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    const Ref<Action> kept = action;
    // The former target gives the action up first, so it never stands in two lists; running it
    // again on the same node moves it to the end.
    if (Node* former = action->target()) former->stopAction(action);
    actions_.push_back(kept);
    // The flag mirrors membership in the list, so a second action adds no duplicate entry, which
    // would step the node's actions twice a tick.
    if (!std::exchange(listedForActions_, true)) actingNodes().emplace_back(this);
    action->start(this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopActionsIf(const std::function<bool(const Action&)>& matches) {
    const auto goingOn = [&](const Ref<Action>& action) { return !matches(*action); };
    // Keeps the survivors in the order they were started, on which actionWithTag relies to find
    // the oldest.
    const auto first = std::stable_partition(actions_.begin(), actions_.end(), goingOn);
    const std::vector<Ref<Action>> stopped(first, actions_.end());
    // Takes the actions out before the first stop(), so that code it sets off sees a settled list
    // and cannot upset the loop below.
    actions_.erase(first, actions_.end());
    for (Action* action : stopped) {
        keepUntilFrameEnd(action);
        action->stop();
    }
}

void Node::stopAction(Action* action) {
    stopActionsIf([action](const Action& other) { return &other == action; });
}

void Node::stopActionWithTag(int tag) {
    stopAction(actionWithTag(tag));
}

void Node::stopActionsWithTag(int tag) {
    stopActionsIf([tag](const Action& action) { return action.tag() == tag; });
}

void Node::stopAllActions() {
    stopActionsIf([](const Action&) { return true; });
}

Action* Node::actionWithTag(int tag) const {
    for (Action* action : actions_) {
        // A finished action can stay listed until stepAllActions has checked it, so it is passed
        // over here.
        if (action->tag() == tag && !action->isDone()) return action;
    }
    return nullptr;
}

int Node::actionCount() const {
    return std::ranges::count_if(actions_, [](const Ref<Action>& action) { return !action->isDone(); });
}

void Node::stepAllActions(float dt) {
    // What is due is settled first, so that an action started by a callback waits for the next tick.
    struct Due {
        Ref<Node> node;
        Ref<Action> action;
        unsigned run;
    };
    std::vector<Due> due;
    // Collecting also tidies: destroyed nodes and those without actions leave the list, and the
    // flag is reset so that runAction can list a node again.
    std::erase_if(actingNodes(), [&](Node* node) {
        if (!node) return true;
        for (Action* action : node->actions_) due.push_back({node, action, action->run()});
        node->listedForActions_ = !node->actions_.empty();
        return node->actions_.empty();
    });
    for (const auto& [node, action, run] : due) {
        // Tested at each action's turn, since an earlier callback in this tick may have paused the
        // node, taken it out of the scene or changed the action's run.
        if (!node->running_ || node->actionsPaused_ || action->run() != run) continue;
        action->step(dt);
        // The step may itself begin a new run, which must not be stopped for the old one.
        if (action->run() == run && action->isDone()) node->stopAction(action);
    }
}

void Node::pause() {
    pauseActions();
    scheduler().setPaused(this, true);
}

void Node::resume() {
    resumeActions();
    // Outside the running scene the timers stay paused; the action flag can be cleared, because
    // stepAllActions tests running_ itself.
    scheduler().setPaused(this, !running_);
}

void Node::update(float) {}

void Node::startUpdates(int priority) {
    scheduler().everyFrame(
        this, [this](float dt) { Ref<Node>(this)->update(dt); }, priority);
    if (!running_) scheduler().setPaused(this, true);
}

void Node::stopUpdates() {
    scheduler().cancelEveryFrame(this);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
    scheduler().every(this, key, interval, [this, callback = std::move(callback)](float dt) {
        // Holds the node until the callback returns, as the callback may drop the last other
        // reference to it.
        const Ref<Node> kept = this;
        if (callback) callback(dt);
    });
    if (!running_) scheduler().setPaused(this, true);
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void()> callback) {
    scheduler().once(this, key, delay, [this, callback = std::move(callback)] {
        const Ref<Node> kept = this;
        if (callback) callback();
    });
    if (!running_) scheduler().setPaused(this, true);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().cancel(this, key);
}

void Node::unscheduleAll() {
    scheduler().cancelAll(this);
}

} // namespace kovra
