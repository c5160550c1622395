/*
 * Keeps a list of observers, names and callbacks; post calls those that match, in the order of
 * registration. Entries of destroyed observers are swept out by the next observe or forget.
 */
#include "engine/scene/Notifications.h"

#include <algorithm>

namespace kovra {

void Notifications::observe(const Object* observer, const std::string& name, Callback callback) {
    forget(observer, name);
    entries_.push_back(std::make_shared<Entry>(Entry{observer, name, std::move(callback)}));
}

void Notifications::forget(const Object* observer, const std::string& name) {
    std::erase_if(entries_, [&](const auto& entry) {
        return !entry->observer || (entry->observer == observer && entry->name == name);
    });
}

void Notifications::forget(const Object* observer) {
    std::erase_if(entries_,
                  [&](const auto& entry) { return !entry->observer || entry->observer == observer; });
}

void Notifications::post(const std::string& name, Object* payload) {
    // Runs over a copy, because callbacks may observe or forget; the search in the live list skips
    // entries dropped or replaced meanwhile.
    for (const auto& entry : std::vector(entries_)) {
        if (entry->name != name || std::ranges::find(entries_, entry) == entries_.end()) continue;
        // Holds the observer through its callback.
        const Ref<const Object> kept = entry->observer.get();
        if (kept && entry->callback) entry->callback(payload);
    }
}

Notifications& notifications() {
    static auto* shared = new Notifications;
    return *shared;
}

Notifications& customEvents() {
    static auto* shared = new Notifications;
    return *shared;
}

} // namespace kovra
