// The change from one scene to another. A cover closes over the running scene; in an empty scene the old
// resources go and the next scene is preloaded and built; then the cover opens on it. Each phase has a
// layer of its own. While a change runs, touches, the back key and further changes are refused.
#pragma once

#include "core/app/PLoader.h"
#include "engine/render/PlayDecodes.h"
#include "engine/scene/Director.h"
#include "framework/nodes/HXLayer.h"

#include <optional>

namespace kovra {

class HXLayerJson;
class HXSkeletonAnimation;

class Loading : public HXLayer {
public:
    // Stops the music and all sounds. Null when a change is running or no scene has that number.
    static Loading* gotoScene(GameNumber number, SceneData data = {});
    // The one way to swap scenes without a cover or a preload. While a change is running nothing is built
    // and the answer is false.
    static bool replaceScene(const std::function<Scene*()>& build, Transition transition);
    static bool isLoading() { return s_current != nullptr; }
    // Null for a number without a scene, or a scene that cannot be built.
    static Scene* createNextScene(GameNumber number, SceneData data = {});

    ~Loading() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

protected:
    enum class Phase { Cover, Load, Reveal };

    // Makes this layer the first of a new change, unless the change is refused.
    bool begin(GameNumber number, SceneData data);
    void startLoadPhase();
    void finishAfter(float seconds);

    // A cover is its layout, what it plays in each phase, and a layer of its class for the next phase.
    virtual void initLayerJson(const std::string& file);
    virtual void initLoadingSkeleton();
    virtual void playPhase();
    virtual Loading* makeLayer() const { return make<Loading>(); }

    Phase phase_ = Phase::Cover;
    HXLayerJson* layout_ = nullptr;

private:
    void takeOver(GameNumber number, SceneData data, Phase phase);
    void onAnimationCompleted();
    void preloadNextScene();
    void preloadSounds() const;
    void buildNextScene();
    void showNextScene(Scene* scene);
    // Ends the change if it is this layer's turn.
    void endChange();

    // The layer of the phase that is running.
    static inline Loading* s_current = nullptr;
    // A change is no play: what the cover and the scenes behind it decode meanwhile is not counted.
    static inline std::optional<PlayDecodes::Backstage> s_backstage;

    GameNumber gameNumber_ = GameNumber::None;
    SceneData data_;
    HXSkeletonAnimation* loadingSkeleton_ = nullptr;
    std::int64_t phaseStartTime_ = 0;
    int pendingPreloads_ = 0;
    bool awaitsPreloads_ = false;
    bool started_ = false;
};

// The change behind clouds, for the boat's arrival and the photo wall. Music and sounds play on.
class LoadingCloud : public Loading {
public:
    static LoadingCloud* gotoScene(GameNumber number, SceneData data = {});

protected:
    void initLayerJson(const std::string& file) override;
    void initLoadingSkeleton() override {}
    void playPhase() override;
    Loading* makeLayer() const override { return make<LoadingCloud>(); }

private:
    // Gives the range's duration.
    float play(const std::string& range);
};

} // namespace kovra
