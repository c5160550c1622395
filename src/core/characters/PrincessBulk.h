// The heroine's face seen close up, to be painted. Her eyes follow the finger, she reacts to brush, sponge
// and taps, and she carries a layer for stickers that moves with her head.
#pragma once

#include "framework/nodes/HXLayer.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

#include <span>

namespace kovra {

class PrincessBulk : public HXLayer {
public:
    static constexpr char skeletonFile[] = "game/skeleton/kovraBig/kovrabig.json";
    static constexpr char atlasFile[] = "game/skeleton/kovraBig/kovrabig.atlas";
    // The hearts with which she answers the wand and a tap.
    static constexpr char heartsFile[] = "particles/love.plist";

    // Null when the skeleton cannot be loaded.
    static PrincessBulk* create() { return makeAndInit<PrincessBulk>(); }
    bool init() override;
    void onEnterTransitionFinished() override;
    void update(float dt) override;

    HXSkeletonAnimation* getSkeleton() const { return skeleton_; }
    HXLayer* getModelTopLayer() const { return topLayer_; }
    void playAnimation(const std::string& name, bool loop, int track);

    // A tool that has claimed the touch passes it on here, so that her eyes follow it all the same.
    bool doEventLayerTouchAble(Node* node, HXTouchEvent* event);
    bool doEventLayerWillMoveTo(Node* node, HXTouchEvent* event);
    void doEventLayerTouchEnded(Node* node, HXTouchEvent* event);

    // Call these at every move; she answers only now and then.
    void playMakeFaceAniAndSound();
    void playEarseFaceAniAndSound();
    void beginPlayPrincessIdleAni();
    void endPlayPrincessIdleAni();

private:
    struct Eye {
        SkeletonBone* bone;
        Vec2 pointInLayer;
        Vec2 rest;
    };

    void initTopLayer();
    void initEye();
    void setEyeBonePosition(const HXTouchEvent& event);
    void setEyeBackEachTime();
    bool isAtRest() const;
    // True, and counted as a reaction, when she is at rest and the last one is that long ago.
    bool takeReaction(std::int64_t milliseconds);
    void playOneOf(std::span<const char* const> names);
    void onClickPrincessBulk();
    void onSkeletonCompleted(int track, int loopCount);
    void playParticleWithFace();

    Ref<HXSkeletonAnimation> skeleton_;
    Ref<HXLayer> topLayer_;
    std::optional<std::int64_t> lastReactionTime_;
    std::vector<Eye> eyes_;
    bool tracking_ = false;
};

} // namespace kovra
