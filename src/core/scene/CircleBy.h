// An action that takes a node once round an ellipse, clockwise from the right end of its long axis.
#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Geometry.h"

namespace kovra {

struct EllipseConfig {
    Vec2 center;
    float a = 0; // half the width
    float c = 0; // from the centre to a focus: 0 makes a circle, a makes a line
};

class CircleBy : public Action {
public:
    static CircleBy* createWithDuration(float seconds, const EllipseConfig& config);
    CircleBy(float seconds, const EllipseConfig& config) : Action(seconds), config_(config) {}

    void apply(float progress) override;

private:
    EllipseConfig config_;
};

} // namespace kovra
