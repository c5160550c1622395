/*
 * Runs callbacks through the scheduler, with the single timer object as their owner. Both static
 * overloads end in execute, which gives every request its own key, while start uses one fixed key
 * for the reply that onTimer passes on.
 */
#include "framework/bridge/HXUtilsTimer.h"

#include "engine/scene/Scheduler.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

HXUtilsTimer& HXUtilsTimer::instance() {
    static HXUtilsTimer timer;
    return timer;
}

void HXUtilsTimer::delayExecute(float delay, Callback callback) {
    instance().execute(delay, std::move(callback));
}

// The wrapper takes a float, so it matches the other overload and this one does not call itself.
// The wrapper itself is never empty, which is why the inner callback is tested here and not left
// to execute.
void HXUtilsTimer::delayExecute(float delay, std::function<void()> callback) {
    delayExecute(delay, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
}

// The counter makes a new key for each call, so several delays can be pending at once without
// replacing each other. The schedule would repeat, so its first run cancels its own key, and does
// so before the callback.
void HXUtilsTimer::execute(float delay, Callback callback) {
    const std::string key = HXUtils::stringAddInt("_utilsTimer", ++counter_);
    scheduler().every(this, key, delay, [this, key, callback = std::move(callback)](float passed) {
        scheduler().cancel(this, key);
        if (callback) callback(passed);
    });
}

void HXUtilsTimer::start() {
    scheduler().once(this, "onTimer", 0, [this] { onTimer(0); });
}

void HXUtilsTimer::onTimer(float) {
    HXUtils::runActionCallback();
}

} // namespace kovra
