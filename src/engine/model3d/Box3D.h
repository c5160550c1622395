// Upright boxes in space, and rays to test against them. Boxes include their faces.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <limits>

namespace kovra {

using Vec3 = glm::vec3;

struct Box3D {
    bool isEmpty() const { return glm::any(glm::greaterThan(low, high)); }
    void include(Vec3 point);
    void merge(const Box3D& other);
    // The near face from its top left, counter-clockwise; then the far face from its top right, clockwise.
    std::array<Vec3, 8> corners() const;
    // The upright box around the transformed one.
    Box3D transformed(const glm::mat4& transform) const;

    Vec3 low{std::numeric_limits<float>::infinity()};
    Vec3 high{-std::numeric_limits<float>::infinity()};
};

struct Ray {
    // The box is turned and stretched by the transform, not enclosed.
    bool hits(const Box3D& box, const glm::mat4& boxToWorld) const;

    Vec3 origin;
    Vec3 direction;
};

} // namespace kovra
