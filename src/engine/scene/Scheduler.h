// Per-frame callbacks and timers, keyed by an opaque target. Nothing runs inside the call that
// schedules it, and any callback may schedule or cancel anything, itself included.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace kovra {

class Scheduler {
public:
    using Target = const void*;
    using Callback = std::function<void(float)>;

    // One entry per target. Lower priorities run first, equal ones in the order of registration.
    void everyFrame(Target target, Callback callback, int priority = 0);
    void cancelEveryFrame(Target target);

    // First fires after one interval and gets the time since it last fired. Using a key again replaces
    // the callback and the interval and keeps the time counted so far.
    void every(Target target, const std::string& key, float interval, Callback callback);
    // Using a key again starts its delay anew.
    void once(Target target, const std::string& key, float delay, std::function<void()> callback);
    bool isScheduled(Target target, const std::string& key) const;
    void cancel(Target target, const std::string& key);
    void cancelAll(Target target);

    // Applies to what the target has scheduled so far.
    void setPaused(Target target, bool paused);

    // Safe on any thread. Runs at the start of the next frame, also while the animation is stopped.
    void post(std::function<void()> job);

    // The director's.
    void runPosted();
    // Runs `first` ahead of all entries; what it schedules waits for the next tick.
    void tick(float dt, const std::function<void()>& first);
    void clear();

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Entry& entryFor(Target target, const std::string& key, bool perFrame);
    Entry* find(Target target, const std::string& key, bool perFrame) const;
    void cancelIf(Target target, const std::function<bool(const Entry&)>& matches);

    Entries inOrder_;
    std::unordered_map<Target, Entries> byTarget_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

Scheduler& scheduler();

} // namespace kovra
