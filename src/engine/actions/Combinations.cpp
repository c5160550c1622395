// The actions that run other actions.
#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

namespace kovra {

namespace {

// The round counter starts at 0 and goes up, so it never meets this value.
constexpr int endlessRounds = -1;

// Holds references, since an action that nobody keeps is gone at the end of the frame.
std::vector<Ref<Action>> withoutNulls(const std::vector<Action*>& actions) {
    std::vector<Ref<Action>> kept;
    for (Action* action : actions) {
        if (action) kept.emplace_back(action);
    }
    return kept;
}

// Runs its steps one after the other, a number of rounds. Time left over from a step goes to the next.
class Series : public Action {
public:
    Series(const std::vector<Action*>& steps, int rounds) : steps_(withoutNulls(steps)), rounds_(rounds) {
        // A first reckoning from the lengths known so far: steps of 0.5 and 1 in two rounds make 3
        // seconds. The true sum replaces it at the end.
        float round = 0;
        for (Action* step : steps_) round += step->duration();
        setDuration(rounds == endlessRounds ? std::numeric_limits<float>::infinity() : round * rounds);
    }

    void advanceTo(double seconds) override {
        const unsigned thisRun = run();
        // One call passes through as many steps as the time covers. With steps of 0.3 and 0.5 and
        // a call at 0.4, the first step ends, `stepStart_` becomes 0.3 and the second is started
        // and taken to 0.1. The -1 lets the first round of each call through the check below. With
        // no steps or no rounds the series finishes at once.
        for (double roundStart = -1; !steps_.empty() && round_ != rounds_;) {
            Action* step = steps_[index_];
            if (index_ == 0) {
                // An endless round that takes next to no time runs once a tick.
                constexpr double shortestRound = 1e-4;
                if (rounds_ == endlessRounds && stepStart_ - roundStart < shortestRound) return;
                roundStart = stepStart_;
            }
            // Started only when its turn comes, so that it sets out from where the step before
            // left the node.
            if (!std::exchange(stepStarted_, true)) step->start(target());
            step->advanceTo(seconds - stepStart_);
            // A callback in the step may have stopped this series or started it anew. The index
            // and times then no longer belong to this call and must be left alone.
            if (run() != thisRun || !step->isDone()) return;
            // A step without a set length ends when it calls `finish`, so the next one starts from
            // now; adding infinity would put it out of reach.
            stepStart_ = std::isfinite(step->duration()) ? stepStart_ + step->duration() : seconds;
            stepStarted_ = false;
            step->stop();
            index_ = (index_ + 1) % steps_.size();
            if (index_ == 0) ++round_;
        }
        // A step may have chosen its length only at its start.
        setDuration(static_cast<float>(stepStart_));
        finish();
    }

    void apply(float progress) override {
        // Progress below 0 is held at the start. An easing that passes 1 finishes the series
        // early, and what it sends afterwards is ignored.
        if (!isDone()) advanceTo(std::max(progress, 0.0f) * duration());
    }

private:
    void onStart() override {
        index_ = 0;
        round_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void onStop() override {
        // Earlier steps were stopped as they ended, so at most the current one is still going.
        if (std::exchange(stepStarted_, false)) steps_[index_]->stop();
    }

    const std::vector<Ref<Action>> steps_;
    const int rounds_;
    std::size_t index_ = 0;
    long round_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

class Together : public Action {
public:
    explicit Together(const std::vector<Action*>& members) : members_(withoutNulls(members)) { measure(); }

    void advanceTo(double seconds) override {
        if (!forEachGoing([&](Action* member) { member->advanceTo(seconds); })) return;
        measure();
        // True for an empty list as well, so a spawn of nothing ends at once.
        if (std::ranges::all_of(members_, [](Action* member) { return member->isDone(); })) finish();
    }

    void apply(float progress) override {
        forEachGoing([&](Action* member) {
            // The longest member gets the progress itself, so an easing can carry it beyond 1. A
            // shorter one gets time: at progress 0.2 of 2 seconds, a member of 0.5 seconds is
            // taken to 0.4 and stands at 0.8 of its way. The comparison is exact because `measure`
            // copies the longest duration unchanged.
            if (member->duration() == duration())
                member->apply(progress);
            else
                member->advanceTo(progress * duration());
        });
    }

private:
    // False when a member's callback has stopped the whole.
    bool forEachGoing(const std::function<void(Action*)>& advance) {
        const unsigned thisRun = run();
        for (Action* member : members_) {
            if (member->isDone()) continue;
            advance(member);
            if (run() != thisRun) return false;
            // Stopped as soon as it is done, so that a blink, say, restores the node without
            // waiting for longer members.
            if (member->isDone()) member->stop();
        }
        return true;
    }

    void measure() {
        float longest = 0;
        for (Action* member : members_) longest = std::max(longest, member->duration());
        setDuration(longest);
    }

    void onStart() override {
        for (Action* member : members_) member->start(target());
        // Starting may have changed the members' lengths.
        measure();
    }

    void onStop() override {
        // Members that ended earlier have no target any more, so their `onStop` doesn't run twice.
        for (Action* member : members_) member->stop();
    }

    const std::vector<Ref<Action>> members_;
};

// Keeps time itself and hands on only the bent progress: with a curve of t * t, halfway passes on
// 0.25. The inner action must therefore be started and stopped from here.
class Eased : public Action {
public:
    Eased(std::function<float(float)> curve, Action* inner)
        : Action(inner->duration()), curve_(std::move(curve)), inner_(inner) {}

    void apply(float progress) override { inner_->apply(curve_(progress)); }

private:
    void onStart() override {
        inner_->start(target());
        setDuration(inner_->duration());
    }

    void onStop() override { inner_->stop(); }

    const std::function<float(float)> curve_;
    const Ref<Action> inner_;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Series>(steps, 1);
}

Action* spawn(const std::vector<Action*>& together) {
    return make<Together>(together);
}

Action* repeat(Action* action, int times) {
    // A negative count must not get through, since -1 would mean endless. A null action leaves no
    // steps, and the result ends at once.
    return make<Series>(std::vector{action}, std::max(times, 0));
}

Action* forever(Action* action) {
    return make<Series>(std::vector{action}, endlessRounds);
}

Action* ease(Ease curve, Action* action) {
    return ease([curve](float progress) { return eased(curve, progress); }, action);
}

Action* ease(std::function<float(float)> curve, Action* action) {
    // Null stays null, which the combinations skip, so an optional action can be eased without a
    // check.
    return action ? make<Eased>(std::move(curve), action) : nullptr;
}

} // namespace kovra
