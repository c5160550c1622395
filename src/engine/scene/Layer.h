// The two window-sized nodes. Both are placed by their bottom left corner and turn about their centre.
#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace kovra {

class Camera;

class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create();

    // For touches on 3-D nodes that name no camera. Until it is set, it looks straight from the front.
    Camera* defaultCamera();
    void setDefaultCamera(Camera* camera);

private:
    std::optional<Ref<Camera>> defaultCamera_;
};

} // namespace kovra
