// A sprite that plays a numbered series of pictures and can go back to its own afterwards.
#pragma once

#include "engine/scene/Animate.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

class HXSpriteAni : public HXSprite {
public:
    static constexpr int frameAnimationTag = 1331;

    // Null when the picture is missing.
    static HXSpriteAni* create(const std::string& file);

    // Stops all of the sprite's actions. Pictures that are missing are left out.
    void initAni(const std::string& prefix, int count, float delayPerFrame, unsigned loops = 1,
                 bool restoreOriginalFrame = false, int startIndex = 1, int digits = 1);
    FrameAnimation* getAnimation() const { return animation_; }

    // Before `initAni`, or without a single frame, it only stops.
    void playAni(bool endless, bool restoreFirst = false, bool reverse = false);
    void playAni(Action* action, bool restoreFirst = false);
    void stopAni(bool restore = false);
    void restoreToOriginalFrame() { initWithFile(getSpriteFileName()); }

private:
    Ref<FrameAnimation> animation_;
};

} // namespace kovra
