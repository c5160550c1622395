// What the renderer is handed: vertices, and the state in which they are drawn.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Blend.h"

namespace kovra {

class ShaderState;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 texCoord; // (0, 0) is the start of the texture's first row
    Rgba color;    // multiplies the texture, so it is premultiplied when the texture is
};

struct Material {
    Texture* texture = nullptr; // null draws the vertex colours alone
    BlendFunc blend;
    ShaderState* shader = nullptr;
    float globalZ = 0;
};

// A rectangle of a texture stretched over a rectangle of a node.
struct Picture {
    Rect source; // pixels, y counted from the first row, which is shown at the top
    Rect target; // points in the node's space
    bool flippedX = false;
    bool flippedY = false;
};

// The vertex colour that tints and fades a premultiplied texture.
inline Rgba premultiply(Rgb color, int opacity) {
    const auto scale = [opacity](int channel) { return (channel * opacity + 127) / 255; };
    return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

} // namespace kovra
