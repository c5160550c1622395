// Coloured lines in space, kept until they are cleared.
#pragma once

#include "engine/model3d/Node3D.h"

namespace kovra {

class DrawNode3D : public Node3D {
public:
    static DrawNode3D* create();
    ~DrawNode3D() override;
    // The buffer is made again on every return to the foreground, where a device may have lost it.
    bool init() override;

    // Channels run from 0 to 1. The corners stand in the order that a `Box3D` gives.
    void drawLine(Vec3 from, Vec3 to, const glm::vec4& color);
    void drawCube(const std::array<Vec3, 8>& corners, const glm::vec4& color);
    void clear();

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    // All three count vertices. Room is made for that many more, at least doubling.
    void ensureCapacity(size_t more);
    size_t getCapacity() const { return vertices_.capacity(); }
    size_t getCount() const { return vertices_.size(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct LineVertex {
        Vec3 position;
        Rgba color;
    };

    void drawLines();
    void makeBuffer();
    void deleteBuffer();

    std::vector<LineVertex> vertices_;
    unsigned buffer_ = 0;
    BlendFunc blend_;
    bool dirty_ = false;
};

} // namespace kovra
