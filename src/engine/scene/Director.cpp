/*
 * Drives each frame in a fixed order: posted jobs, then the tick with input, loads, actions and
 * timers, then a scene change, then drawing. replaceScene only records a request, which
 * changeScene carries out after the tick, so a scene is not swapped in the middle of its own
 * timers and actions. During a fade, fade_ has the outgoing scene and scene_ is already the
 * incoming one, until finishFade lets the old one go.
 */
#include "engine/scene/Director.h"

#include "engine/base/Clock.h"
#include "engine/files/FileWriter.h"
#include "engine/files/PlayWrites.h"
#include "engine/input/Input.h"
#include "engine/render/PlayDecodes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/SceneFade.h"
#include "engine/scene/Scheduler.h"

namespace kovra {

namespace {

// After a stall the game goes on where it was instead of leaping ahead.
constexpr float longestStep = 0.1f;

void sortTree(Node& node) {
    if (!node.isVisible()) return;
    node.sortChildren();
    for (Node* child : node.children()) sortTree(*child);
}

void leave(Node& root) {
    root.onExit();
    root.cleanup();
}

} // namespace

void Director::replaceScene(Scene* scene, Transition transition) {
    if (!scene || scene == scene_) return;
    // A request that a later one displaces is cleaned up here, because it will not get as far as
    // leave.
    if (nextScene_ && nextScene_ != scene) nextScene_->cleanup();
    nextScene_ = scene;
    nextTransition_ = transition;
    PlayDecodes::setSceneInPlay(false);
}

Layer* Director::overlay() {
    if (!overlay_) {
        overlay_ = Layer::create();
        overlay_->setZ(1);
        overlay_->onEnter();
    }
    return overlay_;
}

void Director::startAnimation() {
    animating_ = true;
    // With no last tick the next step is one frameInterval_, so the time spent stopped is not
    // counted.
    lastTick_.reset();
}

void Director::runFrame(Renderer* renderer) {
    notePlay();
    scheduler().runPosted();
    if (ending_) {
        dropScenes();
        ended_ = true;
    } else if (animating_) {
        tick();
        // A new request cuts a running fade short. changeScene may overwrite fade_, and the scene
        // fading out would then miss its onExit and cleanup.
        if (fade_ && (fade_->isOver() || nextScene_)) finishFade();
        if (nextScene_) changeScene();
        notePlay();
        if (renderer)
            drawFrame(*renderer);
        else if (scene_)
            sortTree(*scene_);
    }
    releaseFrameObjects();
}

void Director::drawFrame(Renderer& renderer) {
    renderer.beginFrame(windowSize());
    visitScenes(renderer);
    if (overlay_) overlay_->visit(renderer, {});
    renderer.endFrame();
}

void Director::tick() {
    const std::int64_t now = Clock::current().microseconds();
    // A gap of 16000 microseconds gives 0.016 seconds, and one of 2000000 is held to 0.1.
    const float dt = lastTick_ ? std::min((now - *lastTick_) / 1e6f, longestStep) : frameInterval_;
    lastTick_ = now;
    input().deliverMoves();
    TextureCache::instance().deliverLoaded();
    FileWriter::instance().deliver();
    scheduler().tick(dt, [dt] { Node::stepAllActions(dt); });
    if (fade_) fade_->advance(dt);
}

void Director::changeScene() {
    // No touch outlives the scene that it began in.
    input().cancelTouches();
    // The request is taken out before any hook runs, so a replaceScene called from onExit or
    // onEnter is kept for the next frame.
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    const Transition transition = nextTransition_;
    const bool fades = scene_ && transition.kind != Transition::Kind::Cut && transition.seconds > 0;
    if (scene_) scene_->onExitTransitionStarted();
    // With a fade the old scene stays entered until the fade ends; with a cut it leaves before the
    // next one enters.
    if (fades) {
        input().setBlocked(true);
        fade_ = makeRef<SceneFade>(scene_, transition);
    } else if (scene_) {
        leave(*scene_);
    }
    scene_ = next;
    next->onEnter();
    if (!fades) next->onEnterTransitionFinished();
}

void Director::notePlay() const {
    PlayDecodes::setSceneInPlay(scene_ && !isChangingScene());
    PlayWrites::setSceneOnShow(scene_ != nullptr);
}

void Director::finishFade() {
    PlayDecodes::setSceneInPlay(false);
    // fade_ is already empty when the hooks run, while the temporary keeps the fade object alive
    // until leave returns.
    leave(*std::exchange(fade_, nullptr)->from());
    input().setBlocked(false);
    scene_->onEnterTransitionFinished();
}

void Director::visitScenes(Renderer& renderer) {
    if (fade_)
        fade_->visit(renderer, *scene_);
    else if (scene_)
        scene_->visit(renderer, {});
}

void Director::purgeCachedData() {
    TextureCache::instance().removeUnused();
}

void Director::dropScenes() {
    if (fade_) leave(*std::exchange(fade_, nullptr)->from());
    if (scene_) {
        scene_->onExitTransitionStarted();
        leave(*scene_);
    }
    if (overlay_) leave(*overlay_);
    scene_ = nullptr;
    nextScene_ = nullptr;
    overlay_ = nullptr;
}

void Director::reset() {
    FileWriter::instance().finish(FileWriter::patience);
    // The scenes leave before the queues are cleared, so that whatever their exit hooks still
    // schedule is dropped too.
    dropScenes();
    TextureCache::instance().cancelLoads();
    input().clear();
    scheduler().clear();
    notifications().clear();
    customEvents().clear();
    releaseFrameObjects();
    *this = Director();
    PlayDecodes::setSceneInPlay(false);
    PlayWrites::setSceneOnShow(false);
}

Director& director() {
    // It is not deleted, so no destructor of it runs at program exit, when other statics may be
    // gone.
    static auto* shared = new Director;
    return *shared;
}

} // namespace kovra
