#include "engine/scene/Layer.h"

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

} // namespace kovra
