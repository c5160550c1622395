// A node with depth: on top of its flat placement it can be pushed along z, which points at the viewer, and
// tilted. It is drawn through the running camera that its camera mask names, else straight from the front.
#pragma once

#include "engine/model3d/Box3D.h"
#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace kovra {

class Texture;

// Degrees about x, then y, then z, counter-clockwise.
glm::mat4 turning(Vec3 degrees);

class Node3D : public Node {
public:
    float depth() const { return depth_; }
    void setDepth(float z) { depth_ = z; }
    Vec3 tilt() const { return tilt_; }
    void setTilt(Vec3 degrees) { tilt_ = degrees; }

    glm::mat4 nodeToParent3D() const;
    glm::mat4 nodeToWorld3D() const { return withDepth(nodeToWorld()); }

protected:
    struct Look {
        Ref<Texture> texture;
        Rgba tint{255, 255, 255, 255};
        BlendFunc blend;
    };

    // Queues GL calls that supply `Shader`'s attributes and draw. They run with the depth test on and a
    // program in use that takes positions through `local` into this node's space, and multiplies colour, tint
    // and texture.
    void drawInSpace(Renderer& renderer, const Affine& toWorld, const glm::mat4& local, Look look,
                     std::function<void()> drawGeometry) const;

private:
    glm::mat4 pose() const;
    glm::mat4 withDepth(const Affine& toWorld) const;

    float depth_ = 0;
    Vec3 tilt_{0};
};

} // namespace kovra
