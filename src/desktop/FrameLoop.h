// Feeds the window's events to the game and runs its frames, until the game ends or the window is closed.
// While the window is minimised the loop sleeps.
#pragma once

#include "desktop/WheelPinch.h"

#include <chrono>

union SDL_Event;

namespace kovra {

class GameApplication;
class Host;

class FrameLoop {
public:
    FrameLoop(GameApplication& application, Host& host) : application_(application), host_(host) {}
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void setInBackground(bool inBackground);
    void runFrame();
    void keepPace();

    GameApplication& application_;
    Host& host_;
    WheelPinch wheel_;
    bool inBackground_ = false;
    std::chrono::steady_clock::time_point frameDue_;
};

} // namespace kovra
