// Named broadcasts, delivered inside the call that posts them. Observers are watched, not kept: one
// that has been destroyed is never called.
#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace kovra {

class Notifications {
public:
    using Callback = std::function<void(Object* payload)>;

    // Observing a name again replaces the observer's callback.
    void observe(const Object* observer, const std::string& name, Callback callback);
    void forget(const Object* observer, const std::string& name);
    void forget(const Object* observer);
    void post(const std::string& name, Object* payload = nullptr);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Weak<const Object> observer;
        std::string name;
        Callback callback;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

// The game's notification centre.
Notifications& notifications();
// The channel of the engine's, the framework's and the host's own events.
Notifications& customEvents();

} // namespace kovra
