// Runs callbacks later, on the GL thread. The one timer is no node, so what it holds survives a change of
// scene. It also carries the host's replies over to the next tick.
#pragma once

#include "engine/base/Object.h"

#include <functional>

namespace kovra {

class HXUtilsTimer : public Object {
public:
    using Callback = std::function<void(float)>;

    static HXUtilsTimer& instance();

    // Runs the callback once after the delay, and never inside this call.
    static void delayExecute(float delay, Callback callback);
    static void delayExecute(float delay, std::function<void()> callback);
    void execute(float delay, Callback callback);

    // Has onTimer run on the next tick; once, however often it is asked for.
    void start();
    // Gives the pending reply to the stored callback.
    void onTimer(float);

private:
    int counter_ = 0;
};

} // namespace kovra
