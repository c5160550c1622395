// The two window-sized nodes. Both are placed by their bottom left corner and turn about their centre.
#pragma once

#include "engine/scene/Node.h"

namespace kovra {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create();
};

} // namespace kovra
