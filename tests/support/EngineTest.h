// The ground of most tests: the real engine on a virtual clock, with fixed seeds and an empty scene
// running. Nothing is drawn unless a derived fixture gives a renderer.
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kovra {

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Scene* scene() const { return director().runningScene(); }
    // Frames of 1/60 s.
    void tick(int frames = 1);
    void wait(float seconds);

    // Each touch event is followed by one frame.
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(int finger = 0);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, int steps = 10);
    void press(Key key);

    // Whether a line of the log, at any level, holds the text.
    bool logged(const std::string& text) const;

    VirtualClock clock;
    Renderer* renderer = nullptr;
    std::vector<std::string> logLines;
};

} // namespace kovra
