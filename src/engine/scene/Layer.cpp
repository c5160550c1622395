/*
 * Gives layers and scenes the window size of the moment they are built; a later change of the
 * director's sizes does not reach existing ones.
 */
#include "engine/scene/Layer.h"

#include "engine/model3d/Camera.h"
#include "engine/scene/Director.h"

namespace kovra {

Layer* Layer::create() {
    return makeAndInit<Layer>();
}

Layer::Layer() {
    Node::setContentSize(windowSize());
    Node::setAnchor({0.5f, 0.5f});
    setIgnoresAnchorForPosition(true);
}

Scene* Scene::create() {
    return makeAndInit<Scene>();
}

Camera* Scene::defaultCamera() {
    // Tests whether a camera was ever set, not whether it is null: after setDefaultCamera(nullptr)
    // this returns null and makes no flat camera.
    if (!defaultCamera_) setDefaultCamera(Camera::createFlat());
    return *defaultCamera_;
}

void Scene::setDefaultCamera(Camera* camera) {
    defaultCamera_ = Ref<Camera>(camera);
}

} // namespace kovra
