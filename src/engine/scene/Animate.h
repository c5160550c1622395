// Frame-by-frame animation of a sprite.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/SpriteFrame.h"

#include <vector>

namespace kovra {

struct FrameAnimation : Object {
    std::vector<SpriteFrame> frames;
    float delayPerFrame = 0;
    unsigned loops = 1;
    bool restoresOriginalFrame = false;

    FrameAnimation* reversed() const;
};

// Does nothing to a target that is not a sprite.
Action* animate(FrameAnimation* animation);

} // namespace kovra
