/*
 * Runs the engine frame by frame on a virtual clock that tick() moves. The constructor hooks the
 * fixture's log sink and clock into process-wide state, and the destructor unhooks them while both
 * members still exist. Touches and keys are sent first and followed by a frame, so the scene has
 * seen them when the helper returns.
 */
#include "support/EngineTest.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace kovra {

EngineTest::EngineTest() {
    setLogSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    forgetMissing();
    Clock::use(&clock);
    fixRandomSeeds(1);
    director().replaceScene(Scene::create());
    tick();
}

EngineTest::~EngineTest() {
    director().reset();
    Clock::use(nullptr);
    setLogSink(nullptr);
}

void EngineTest::tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.advance(1.0 / 60);
        director().runFrame(renderer);
    }
}

void EngineTest::wait(float seconds) {
    // Rounded to whole frames: 0.35 s is 21 of them, and less than half a frame is none.
    tick(static_cast<int>(std::lround(seconds * 60)));
}

void EngineTest::down(Vec2 point, int finger) {
    input().fingerDown(finger, point);
    tick();
}

void EngineTest::move(Vec2 point, int finger) {
    input().fingerMoved(finger, point);
    tick();
}

void EngineTest::up(int finger) {
    input().fingerUp(finger);
    tick();
}

void EngineTest::tap(Vec2 point) {
    down(point);
    up();
}

void EngineTest::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    // Starts at 1 because down() has already touched the first point; the last step lands exactly
    // on the target.
    for (int i = 1; i <= steps; ++i) move(glm::mix(from, to, static_cast<float>(i) / steps));
    up();
}

void EngineTest::press(Key key) {
    input().keyReleased(key);
    tick();
}

bool EngineTest::logged(const std::string& text) const {
    return std::ranges::any_of(logLines,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace kovra
