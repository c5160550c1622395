// The first scene. It is empty, because the host shows its own picture until three seconds have passed and
// the title has been built, or has failed to be. Under that cover the driver meets the kinds of draw that
// play will make.
#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>

namespace kovra {

class Splash : public Layer {
public:
    static Scene* createScene();
    Splash();
    void onEnterTransitionFinished() override;

private:
    std::int64_t creationTime_;
    Ref<Scene> title_;
    bool titleBuilt_ = false;
};

} // namespace kovra
