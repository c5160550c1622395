// A view into space, looking along its own negative z. While it runs, it draws the 3-D nodes whose camera
// mask has its flag; any camera can turn a point of the window back into space.
#pragma once

#include "engine/model3d/Node3D.h"

namespace kovra {

class Camera : public Node3D {
public:
    // Nodes start with mask 1, which is left to the view from the front.
    static constexpr unsigned firstFreeFlag = 2;

    static Camera* createPerspective(float verticalDegrees, float aspect, float nearest, float farthest);
    // Sees the window as the flat nodes are drawn.
    static Camera* createFlat();
    explicit Camera(const glm::mat4& projection) : projection_(projection) {}

    // The camera that entered first among those with a flag in the mask, or null.
    static Camera* seeing(unsigned mask);
    unsigned flag() const { return flag_; }
    void setFlag(unsigned flag) { flag_ = flag; }

    glm::mat4 worldToClip() const;
    // x and y count from the view's top left; z runs from 0 on the nearest plane to 1 on the farthest.
    Vec3 unproject(Vec3 pointInView, Size view) const;

    void onEnter() override;
    void onExit() override;

private:
    glm::mat4 projection_;
    unsigned flag_ = firstFreeFlag;
};

} // namespace kovra
