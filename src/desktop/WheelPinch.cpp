#include "desktop/WheelPinch.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace kovra {

namespace {

// Numbers that neither the mouse nor a touch screen uses.
constexpr Input::Finger firstFinger = -2;
constexpr Input::Finger secondFinger = -3;
constexpr float narrow = 100;
constexpr float wide = 180;
constexpr int movesPerNotch = 6;
constexpr int mostWaiting = 3;

} // namespace

void WheelPinch::turn(int notches, Vec2 pointer) {
    waiting_ = std::clamp(waiting_ + notches, -mostWaiting, mostWaiting);
    pointer_ = pointer;
}

Vec2 WheelPinch::secondFingerAt(int frame) const {
    const float progress = static_cast<float>(frame) / movesPerNotch;
    return firstFingerAt_ + Vec2(glm::mix(narrow, wide, spreading_ ? progress : 1 - progress), 0);
}

void WheelPinch::step() {
    if (frame_ > movesPerNotch) {
        const int waiting = waiting_;
        stop();
        waiting_ = waiting;
    }
    if (frame_ == 0) {
        if (waiting_ == 0) return;
        spreading_ = waiting_ > 0;
        waiting_ += spreading_ ? -1 : 1;
        firstFingerAt_ = pointer_ - Vec2((narrow + wide) / 4, 0);
        input().fingerDown(firstFinger, firstFingerAt_, true);
        input().fingerDown(secondFinger, secondFingerAt(0), true);
        frame_ = 1;
    }
    input().fingerMoved(secondFinger, secondFingerAt(frame_++));
}

void WheelPinch::stop() {
    // The first finger goes first, while it still counts as part of a pinch and so as no tap.
    input().fingerUp(firstFinger);
    input().fingerUp(secondFinger);
    frame_ = 0;
    waiting_ = 0;
}

} // namespace kovra
