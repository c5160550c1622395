// Runs the frames and holds the scene on show. Scenes change only between frames.
#pragma once

#include "engine/scene/Layer.h"

#include <optional>

namespace kovra {

struct Transition {
    enum class Kind { Cut, ThroughColor, CrossFade };

    static Transition fade(float seconds, Rgb color = Rgb::black()) {
        return {Kind::ThroughColor, seconds, color};
    }
    static Transition crossFade(float seconds) { return {Kind::CrossFade, seconds, {}}; }

    Kind kind = Kind::Cut;
    float seconds = 0;
    Rgb color;
};

class SceneFade;

class Director {
public:
    // The picture's size in pixels. The window is the design height tall and as wide as the aspect gives.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    void setDesignHeight(float points) { designHeight_ = points; }
    Size windowSize() const { return {frameSize_.width * designHeight_ / frameSize_.height, designHeight_}; }
    float pixelsPerPoint() const { return frameSize_.height / designHeight_; }

    // Also starts the first scene. Of two calls in one frame the later wins.
    void replaceScene(Scene* scene, Transition transition = {});
    // During a fade, the scene that is coming in.
    Scene* runningScene() const { return scene_; }
    bool isFading() const { return fade_ != nullptr; }
    bool isChangingScene() const { return nextScene_ || fade_; }
    // A running layer drawn above every scene, for the host's own pictures and boxes.
    Layer* overlay();

    void end() { ending_ = true; }
    bool hasEnded() const { return ended_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    // One frame: posted jobs, held-back touch moves, actions, timers, the scene change, drawing, and the
    // release of the frame's objects. Without a renderer nothing is drawn, but children are still sorted.
    void runFrame(Renderer* renderer);
    // Draws the window again as it stands.
    void drawFrame(Renderer& renderer);
    // Visits what is on show, for a capture.
    void visitScenes(Renderer& renderer);
    // Drops the textures and other cached data that nothing uses.
    void purgeCachedData();
    // Ends the scenes and drops every timer and listener, leaving the engine as at launch.
    void reset();

private:
    void tick();
    // Tells the record of decodes in play whether a scene is in play.
    void notePlay() const;
    void changeScene();
    void finishFade();
    void dropScenes();

    Size frameSize_{1363, 768};
    float designHeight_ = 768;
    float frameInterval_ = 1.0f / 60;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Transition nextTransition_;
    Ref<SceneFade> fade_;
    Ref<Layer> overlay_;
    std::optional<std::int64_t> lastTick_;
    bool animating_ = true;
    bool ending_ = false;
    bool ended_ = false;
};

Director& director();

inline Size windowSize() {
    return director().windowSize();
}

} // namespace kovra
