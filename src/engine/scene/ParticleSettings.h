// What a particle file says. It is a property list whose keys are these fields' names. A number with a
// spread has a second key ending in "Variance", a point has two ending in "X" and "Y" ("gravityX"), and a
// colour four ending in "Red", "Green", "Blue" and "Alpha" ("startColorRed", "startColorRedVariance").
// "blendSource" and "blendDestination" are OpenGL's numbers. Absent keys keep the defaults given here.
#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Blend.h"

#include <array>
#include <optional>
#include <string>

namespace kovra {

struct ParticleSettings {
    // Each particle draws its own number from value - variance to value + variance.
    struct Spread {
        float value = 0;
        float variance = 0;

        float draw() const;
    };
    using ColorSpread = std::array<Spread, 4>; // 0 to 1, not premultiplied

    static std::optional<ParticleSettings> load(const std::string& file);

    std::string texture; // beside the file, or else on the search paths
    BlendFunc blend;
    int maxParticles = 0; // alive at once
    float duration = -1;  // seconds of emitting; below 0 without end; 0 is one burst of them all
    float rate = 0;       // particles a second; 0 means maxParticles / life
    Spread life{1};       // seconds
    Spread positionX, positionY;
    Spread angle; // of the flight, in degrees counter-clockwise from the x axis
    Spread speed; // points a second
    Vec2 gravity;
    Spread radialAcceleration, tangentialAcceleration;
    Spread startSize{16};      // width in points; the height follows the picture's shape
    Spread endSize{-1};        // below 0 keeps the start size
    Spread startSpin, endSpin; // degrees clockwise
    ColorSpread startColor{{{1}, {1}, {1}, {1}}};
    ColorSpread endColor{{{1}, {1}, {1}, {0}}};
    float fadeIn = 0; // the share of its life over which a particle appears
};

} // namespace kovra
