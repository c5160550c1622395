/*
 * Keeps a list of the running cameras in the order they entered, and converts between world, clip
 * and window coordinates. `onEnter` and `onExit` maintain the list that `seeing` searches.
 */
#include "engine/model3d/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kovra {
namespace {

std::vector<Weak<Camera>>& runningCameras() {
    // Weak entries do not keep a camera alive, so readers must expect null.
    static auto* cameras = new std::vector<Weak<Camera>>;
    return *cameras;
}

} // namespace

Camera* Camera::createPerspective(float verticalDegrees, float aspect, float nearest, float farthest) {
    return make<Camera>(glm::perspective(glm::radians(verticalDegrees), aspect, nearest, farthest));
}

Camera* Camera::createFlat() {
    return make<Camera>(Renderer::flatProjection(windowSize()));
}

Camera* Camera::seeing(unsigned mask) {
    for (Camera* camera : runningCameras()) {
        if (camera && (camera->flag_ & mask) != 0) return camera;
    }
    return nullptr;
}

glm::mat4 Camera::worldToClip() const {
    // The inverse takes world points into the camera's own space before they are projected.
    return projection_ * glm::inverse(nodeToWorld3D());
}

Vec3 Camera::unproject(Vec3 pointInView, Size view) const {
    // glm counts y from the bottom: in a view 600 high, 100 from the top becomes 500.
    pointInView.y = view.height - pointInView.y;
    return glm::unProject(pointInView, glm::mat4(1), worldToClip(), glm::vec4(0, 0, view.width, view.height));
}

void Camera::onEnter() {
    Node3D::onEnter();
    runningCameras().emplace_back(this);
}

void Camera::onExit() {
    // Also sweeps out entries whose camera has been destroyed.
    std::erase_if(runningCameras(), [this](const Camera* camera) { return !camera || camera == this; });
    Node3D::onExit();
}

} // namespace kovra
