/*
 * Keeps each callback as an entry shared by two lists: one by target, for lookup and cancelling,
 * and one in order of registration, for running. `tick` works on a sorted copy of the second list,
 * so callbacks may change both lists while it runs. Cancelling takes an entry out of the first
 * list at once and marks it, and the next `tick` sweeps it from the second. Jobs from other
 * threads go through a separate queue under a mutex, which is the sole part that is locked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

namespace kovra {

namespace {

// So that sixty steps of 1/60 s make a second in spite of rounding.
constexpr double tolerance = 1e-4;

} // namespace

struct Scheduler::Entry {
    Target target = nullptr;
    std::string key;
    bool perFrame = false;
    int priority = 0;
    bool repeats = true;
    float interval = 0;
    double elapsed = 0;
    bool paused = false;
    bool cancelled = false;
    // Shared, so that a callback that replaces itself lives until it returns.
    std::shared_ptr<Callback> callback;
};

Scheduler::Entry* Scheduler::find(Target target, const std::string& key, bool perFrame) const {
    const auto entries = byTarget_.find(target);
    if (entries == byTarget_.end()) return nullptr;
    for (const auto& entry : entries->second) {
        if (entry->perFrame == perFrame && entry->key == key) return entry.get();
    }
    return nullptr;
}

Scheduler::Entry& Scheduler::entryFor(Target target, const std::string& key, bool perFrame) {
    if (Entry* entry = find(target, key, perFrame)) return *entry;
    // A cancelled entry is no longer found here, so scheduling its key again makes a new one at
    // the end of the order. A live one keeps its place.
    const auto entry = std::make_shared<Entry>(Entry{target, key, perFrame});
    inOrder_.push_back(entry);
    byTarget_[target].push_back(entry);
    return *entry;
}

void Scheduler::everyFrame(Target target, Callback callback, int priority) {
    Entry& entry = entryFor(target, "", true);
    entry.priority = priority;
    entry.callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::every(Target target, const std::string& key, float interval, Callback callback) {
    Entry& entry = entryFor(target, key, false);
    entry.repeats = true;
    entry.interval = interval;
    entry.callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::once(Target target, const std::string& key, float delay, std::function<void()> callback) {
    // Without this, `every` would find the old entry and keep its elapsed time.
    cancel(target, key);
    every(target, key, delay, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
    find(target, key, false)->repeats = false;
}

bool Scheduler::isScheduled(Target target, const std::string& key) const {
    return find(target, key, false) != nullptr;
}

void Scheduler::cancelIf(Target target, const std::function<bool(const Entry&)>& matches) {
    const auto entries = byTarget_.find(target);
    if (entries == byTarget_.end()) return;
    // What a callback holds may cancel more when it goes, so the callbacks go last.
    std::vector<std::shared_ptr<Callback>> dropped;
    // `dropped` keeps the callbacks alive until after the map is settled, because their
    // destructors may come back into this class and change it.
    std::erase_if(entries->second, [&](const std::shared_ptr<Entry>& entry) {
        entry->cancelled = matches(*entry);
        if (entry->cancelled) dropped.push_back(std::move(entry->callback));
        return entry->cancelled;
    });
    if (entries->second.empty()) byTarget_.erase(entries);
}

void Scheduler::cancelEveryFrame(Target target) {
    cancelIf(target, [](const Entry& entry) { return entry.perFrame; });
}

void Scheduler::cancel(Target target, const std::string& key) {
    cancelIf(target, [&](const Entry& entry) { return !entry.perFrame && entry.key == key; });
}

void Scheduler::cancelAll(Target target) {
    cancelIf(target, [](const Entry&) { return true; });
}

void Scheduler::setPaused(Target target, bool paused) {
    const auto entries = byTarget_.find(target);
    if (entries == byTarget_.end()) return;
    for (const auto& entry : entries->second) entry->paused = paused;
}

void Scheduler::post(std::function<void()> job) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(job));
}

void Scheduler::runPosted() {
    std::unique_lock lock(postedMutex_);
    // Jobs run outside the lock, so a job may post another; that one waits for the next call.
    const auto jobs = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& job : jobs) job();
}

void Scheduler::tick(float dt, const std::function<void()>& first) {
    std::erase_if(inOrder_, [](const auto& entry) { return entry->cancelled; });
    Entries due = inOrder_;
    // False sorts before true, so per-frame entries run ahead of timers. Timers all have priority
    // 0 and keep their order.
    std::ranges::stable_sort(due, {},
                             [](const auto& entry) { return std::pair(!entry->perFrame, entry->priority); });
    first();

    for (const auto& entry : due) {
        // Checked at each turn, since an earlier callback in this same tick may have cancelled or
        // paused the entry.
        if (entry->cancelled || entry->paused) continue;
        entry->elapsed += dt;
        if (entry->elapsed + tolerance < entry->interval) continue;
        // Holds the callback through its own call, even if it cancels or replaces itself.
        const auto callback = entry->callback;
        // Goes before the call, so that the callback can schedule the same key again without
        // losing it afterwards.
        if (!entry->repeats) cancel(entry->target, entry->key);
        // Restarts from zero and carries no remainder: an interval of 0.5 after a step of 1.2
        // fires once, with 1.2.
        const auto passed = static_cast<float>(std::exchange(entry->elapsed, 0));
        if (*callback) (*callback)(passed);
    }
}

void Scheduler::clear() {
    while (!byTarget_.empty()) cancelAll(byTarget_.begin()->first);
    // Comes after the entries, so jobs posted by their dying callbacks are dropped too.
    std::unique_lock lock(postedMutex_);
    const auto dropped = std::exchange(posted_, {});
    lock.unlock();
}

Scheduler& scheduler() {
    static auto* shared = new Scheduler;
    return *shared;
}

} // namespace kovra
