// Turns the mouse wheel into two fingers that spread or close around the pointer, one short pinch a notch.
#pragma once

#include "engine/math/Geometry.h"

namespace kovra {

class WheelPinch {
public:
    // Positive notches zoom in.
    void turn(int notches, Vec2 pointer);
    // Call once a frame.
    void step();
    // Lifts the fingers, to make way for a real one.
    void stop();

private:
    Vec2 secondFingerAt(int frame) const;

    int waiting_ = 0;
    int frame_ = 0;
    bool spreading_ = true;
    Vec2 pointer_;
    Vec2 firstFingerAt_;
};

} // namespace kovra
