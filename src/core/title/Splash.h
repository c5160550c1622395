// The first scene. It is empty, because the host shows its own picture until the title is ready and three
// seconds have passed.
#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

namespace kovra {

class Scene;

class Splash : public Layer {
public:
    static Scene* createScene();
    Splash();
    void onEnterTransitionFinished() override;

private:
    void prepareTitle();

    std::int64_t creationTime_;
};

} // namespace kovra
