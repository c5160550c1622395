/*
 * Shows one frame at once, then repeats: handle the waiting events, run a frame, sleep until the
 * next is due. Touches, the left mouse button and the wheel all reach the game as fingers of one
 * input, in world coordinates.
 */
#include "desktop/FrameLoop.h"

#include "core/app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/files/FileWriter.h"
#include "engine/files/UserDefaults.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "framework/bridge/Host.h"

#include <SDL.h>
#include <thread>

namespace kovra {

namespace {

constexpr Input::Finger mouseFinger = -1;

Vec2 touchInWorld(const SDL_TouchFingerEvent& touch) {
    return Window::instance().toWorld({touch.x, touch.y}, windowSize());
}

Vec2 mouseInWorld(int x, int y) {
    int width = 1, height = 1;
    // Mouse positions count in window units, while SDL gives touches as shares from 0 to 1.
    // Dividing makes them alike: x 400 in a window 800 wide becomes 0.5.
    SDL_GetWindowSize(Window::instance().handle(), &width, &height);
    return Window::instance().toWorld(Vec2(x, y) / Vec2(width, height), windowSize());
}

} // namespace

void FrameLoop::run() {
    // A touch screen gives real fingers, which must not come a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_StopTextInput();
    runFrame();
    logDebug("the first frame is on show");
    while (!director().hasEnded()) {
        SDL_Event event;
        // The event that ends the wait has left the queue, so it must be handled here. It may be
        // the very one that brings the window back.
        if (inBackground_ && SDL_WaitEvent(&event)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        runFrame();
        keepPace();
    }
}

void FrameLoop::runFrame() {
    wheel_.step();
    host_.deliverReplies();
    director().runFrame(&Renderer::instance());
    // The frame just run may itself have ended the game.
    if (director().isAnimating() && !director().hasEnded()) Window::instance().present();
}

// Where presenting waits for a 60 Hz display this never sleeps, since its own pace is a little faster.
void FrameLoop::keepPace() {
    const std::chrono::duration<float> interval(director().frameInterval() * 0.995f);
    std::this_thread::sleep_until(frameDue_);
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval);
    // Counts from the time the frame was due, not from the waking, so that small delays don't add
    // up. After a long stall that time lies in the past and the present replaces it, so missed
    // frames are not made up in a burst.
    frameDue_ = std::max(frameDue_ + step, std::chrono::steady_clock::now());
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return director().end();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) input().keyReleased(Key::Back);
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        // Lifts the wheel's two fingers before the real one comes down, or the game would see
        // three.
        wheel_.stop();
        return input().fingerDown(mouseFinger, mouseInWorld(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        return input().fingerMoved(mouseFinger, mouseInWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input().fingerUp(mouseFinger);
        return;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // With the left button held the mouse is a finger already, so the wheel is ignored.
        if (!(SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK)) wheel_.turn(event.wheel.y, mouseInWorld(x, y));
        return;
    }
    case SDL_FINGERDOWN: return input().fingerDown(event.tfinger.fingerId, touchInWorld(event.tfinger));
    case SDL_FINGERMOTION: return input().fingerMoved(event.tfinger.fingerId, touchInWorld(event.tfinger));
    case SDL_FINGERUP: return input().fingerUp(event.tfinger.fingerId);
    }
}

void FrameLoop::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return input().cancelTouches();
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return setInBackground(false);
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    // Several events can report the same change, such as hiding and minimising. Only a real switch
    // goes on to the application.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) return application_.enterForeground();
    input().cancelTouches();
    application_.enterBackground();
    // The game may be ended while away, and nobody waits for a frame now.
    UserDefaults::instance().flush();
    FileWriter::instance().finish(FileWriter::patience);
}

} // namespace kovra
