/*
 * Plays a list of frames on a sprite as a timed action. The run's progress picks the frame,
 * onStart looks up the sprite and remembers what it showed, and onStop puts that back if the
 * animation asks for it.
 */
#include "engine/scene/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace kovra {
namespace {

class Animate : public Action {
public:
    explicit Animate(FrameAnimation* animation)
        : Action(animation->delayPerFrame * animation->frames.size() * animation->loops),
          animation_(animation) {}

    void apply(float progress) override {
        const auto& frames = animation_->frames;
        const float steps = static_cast<float>(frames.size()) * animation_->loops;
        if (!sprite_ || steps == 0) return;
        // The clamp keeps progress 1 on the last step. 4 frames and 2 loops make 8 steps: progress
        // 0.5 gives step 4, which is frame 0 of the second loop, and 1 gives step 7, frame 3.
        const auto step = static_cast<size_t>(std::clamp(progress * steps, 0.0f, steps - 1));
        sprite_->setFrame(frames[step % frames.size()]);
    }

private:
    void onStart() override {
        sprite_ = dynamic_cast<Sprite*>(target());
        if (sprite_) original_ = sprite_->frame();
    }

    void onStop() override {
        if (sprite_ && animation_->restoresOriginalFrame) sprite_->setFrame(original_);
    }

    Ref<FrameAnimation> animation_;
    Weak<Sprite> sprite_;
    SpriteFrame original_;
};

} // namespace

FrameAnimation* FrameAnimation::reversed() const {
    auto* copy = make<FrameAnimation>();
    copy->frames.assign(frames.rbegin(), frames.rend());
    copy->delayPerFrame = delayPerFrame;
    copy->loops = loops;
    copy->restoresOriginalFrame = restoresOriginalFrame;
    return copy;
}

Action* animate(FrameAnimation* animation) {
    return animation ? make<Animate>(animation) : nullptr;
}

} // namespace kovra
