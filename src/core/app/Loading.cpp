/*
 * Passes a scene change along a chain of layers, one for each phase. The Cover layer sits on the
 * running scene and hands number and data to a Load layer in an empty scene, which builds the next
 * scene and puts a Reveal layer on it. takeOver moves s_current to the new layer before the
 * director swaps scenes, so the old layer's exit does not end the change. The change ends when the
 * layer that is current leaves or dies.
 */
#include "core/app/Loading.h"

#include "core/app/Common.h"
#include "core/app/Store.h"
#include "core/state/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/render/DrawKinds.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "framework/utils/HXUtils.h"
#include "services/toolbar/KRToolbar.h"

namespace kovra {

namespace {

constexpr int shortestLoadMs = 500;
// Added to every finishing delay, so finishAfter(0) removes the layer after 0.1 s.
constexpr float lingerSeconds = 0.1f;
constexpr std::chrono::milliseconds everything(-1);

bool checkRegistered(GameNumber number) {
    if (PLoader::getLoader(number)) return true;
    logError("Loading: no scene is registered as number {}", static_cast<int>(number));
    return false;
}

// Runs in the empty scene, once the scene that was left has been replaced. Called earlier, it
// would find that scene's resources still in use.
void releaseResources() {
    logDebug("{}: ------------- LOADING: release unused resources. ------------- ", __func__);
    GameManager::removeUnusedDataAndTexture();
    // Its pictures too, which the driver would otherwise hold while the next scene loads. It waits for the
    // driver, which nobody sees behind the cover.
    Renderer::instance().releaseDeletedTextures();
    // The scene that was left freed most of the heap, and nobody sees the frames that fault it back in.
    returnFreeMemory();
    // What the splash had no time for.
    DrawKinds::instance().prepare(everything);
    if (HXUtils::isIosLowPerformanceDeviceIPad2Mini1()) {
        Common::sound.stopAll();
        Common::sound.clearRecords();
        HXUtils::clearAllEffect();
    }
}

} // namespace

Loading* Loading::gotoScene(GameNumber number, SceneData data) {
    // Checked before anything is stopped, so an unregistered number leaves the music playing.
    if (!checkRegistered(number)) return nullptr;
    Store::applyAdRules();
    HXUtils::stopBackgroundMusic();
    Common::sound.stopAll();
    auto* layer = make<Loading>();
    return layer->begin(number, std::move(data)) ? layer : nullptr;
}

bool Loading::replaceScene(const std::function<Scene*()>& build, Transition transition) {
    // When build gives null, the running scene stays and the answer is false too.
    Scene* scene = isLoading() ? nullptr : build();
    if (scene) director().replaceScene(scene, transition);
    return scene != nullptr;
}

Scene* Loading::createNextScene(GameNumber number, SceneData data) {
    const PLoader* loader = PLoader::getLoader(number);
    return loader ? loader->getCreateSceneSelector()(std::move(data)) : nullptr;
}

Loading::~Loading() {
    // Covers a layer that dies without having been on a scene, where onExit does not run. Without
    // this s_current would point at a dead layer and refuse every later change.
    endChange();
}

bool Loading::begin(GameNumber number, SceneData data) {
    if (isLoading() || !director().runningScene() || !checkRegistered(number)) return false;
    // Must come before addChild, because entering the scene starts playPhase, which reads the
    // phase and the skeleton set up here.
    takeOver(number, std::move(data), Phase::Cover);
    director().runningScene()->addChild(this, 0);
    return true;
}

void Loading::takeOver(GameNumber number, SceneData data, Phase phase) {
    s_current = this;
    // Only the first layer of a change creates it. The later layers find it present, so it spans
    // the whole change without a gap.
    if (!s_backstage) s_backstage.emplace();
    KRToolbar::setBackKeyEnabled(false);
    gameNumber_ = number;
    data_ = std::move(data);
    phase_ = phase;

    HXLayer::init();
    setClickAble(true);
    noClickMoveEffect();
    // A finger that rests on the scene must not let a second one through.
    setTouchOneNodeOnce(false);
    setCustomizeTouchRect({Vec2(), windowSize()}, false);
    // This and the next call are virtual. They run here and not in the constructor, so that
    // LoadingCloud's versions are the ones used.
    initLayerJson("game/json/loading.json");
    initLoadingSkeleton();
    // Only the empty scene needs a backdrop; over a real one it would hide what the cover closes or opens on.
    if (phase == Phase::Load && Common::isWideScreenDevice()) addChild(ColorLayer::create(Rgb::white()), -1);
}

void Loading::initLayerJson(const std::string& file) {
    layout_ = HXLayerJson::create(file);
    // The change goes on without a picture: the skeleton is then skipped too, and playPhase copes
    // with its absence.
    if (!layout_) return;
    layout_->setIgnoresAnchorForPosition(false);
    layout_->setAnchor({0.5f, 0});
    layout_->setPosition(windowSize().width / 2, -35);
    addChild(layout_);
}

void Loading::initLoadingSkeleton() {
    auto data = HXSkeletonDataCache::getInstance()->addSkeletonData(
        "game/skeleton/04-loading/ref_loading.json", "game/skeleton/04-loading/ref_loading.atlas");
    if (!layout_ || !data) return;
    loadingSkeleton_ = HXSkeletonAnimation::createWithData(data);
    loadingSkeleton_->setPosition(layout_->contentSize().center());
    loadingSkeleton_->setCompleteListener([this](int, int) { onAnimationCompleted(); });
    layout_->addChild(loadingSkeleton_, 100);
}

void Loading::onEnterTransitionFinished() {
    HXLayer::onEnterTransitionFinished();
    // Entering again must not repeat the phase; a second Load would build the scene twice, the
    // second time with data_ already moved away.
    if (std::exchange(started_, true)) return;
    playPhase();
    if (phase_ != Phase::Load) return;
    phaseStartTime_ = HXUtils::millisecond();
    // The short wait lets the loading animation appear before the heavy calls. Releasing comes
    // first: on some devices it clears the sounds, which would undo preloadSounds.
    runAction(after(0.1f, [this] {
        releaseResources();
        preloadNextScene();
        preloadSounds();
    }));
}

void Loading::onExit() {
    // The observers capture this layer, so they have to go before it does.
    customEvents().forget(this);
    // A layer that leaves before it has handed on went down with its scene; nobody else would end the change.
    endChange();
    HXLayer::onExit();
}

void Loading::playPhase() {
    if (phase_ == Phase::Cover) Common::sound.play("Common:0017");
    if (!loadingSkeleton_) {
        // Without a skeleton no listener will fire, so the completion is reported by an action and
        // Cover and Reveal still move on.
        runAction(call([this] { onAnimationCompleted(); }));
        return;
    }
    const char* name = phase_ == Phase::Cover ? "aniDown" : phase_ == Phase::Load ? "aniWord" : "aniOpen";
    loadingSkeleton_->playAnimation(name, phase_ == Phase::Load, 0);
    // Applies the first pose at once instead of at the next frame's update.
    loadingSkeleton_->update(0);
}

// In the Load phase neither test holds, so the looping animation's completions do nothing; that
// phase ends through buildNextScene. A Cover layer keeps its own phase_ after handing on, so it
// does not reach the second test.
void Loading::onAnimationCompleted() {
    if (phase_ == Phase::Cover) startLoadPhase();
    if (phase_ == Phase::Reveal) finishAfter(0);
}

void Loading::startLoadPhase() {
    // A completion that comes after the handover stops here; otherwise a second Load layer would
    // start with emptied data.
    if (s_current != this) return;
    // Virtual, so a change that began with clouds goes on with clouds.
    Loading* layer = makeLayer();
    layer->takeOver(gameNumber_, std::move(data_), Phase::Load);
    Scene* empty = Scene::create();
    empty->addChild(layer);
    director().replaceScene(empty);
}

void Loading::preloadNextScene() {
    // The loader is not checked for null, because begin refuses a number that has none.
    if (const PLoader::Preload preload = PLoader::getLoader(gameNumber_)->getAsyncLoadSceneSelector()) {
        // Both observers are in place before preload runs, so that starts announced during the
        // call are counted.
        customEvents().observe(this, HXLayerJsonPreload::startEvent, [this](Object*) { ++pendingPreloads_; });
        customEvents().observe(this, HXLayerJsonPreload::completeEvent, [this](Object*) {
            // awaitsPreloads_ is still false while preload runs, so a count that falls to 0 in
            // that time does not build here but below. Later, with two pending, the first
            // completion leaves 1 and the second reaches 0 and builds. Clearing the flag in the
            // same step keeps it to one build.
            if (--pendingPreloads_ == 0 && std::exchange(awaitsPreloads_, false)) buildNextScene();
        });
        preload();
    }
    // A pending count with no tasks left is not waited for, since no completion might follow and
    // the change would hang.
    awaitsPreloads_ = pendingPreloads_ > 0 && HXLayerJsonPreload::getInstance()->getTaskCount() > 0;
    if (!awaitsPreloads_) buildNextScene();
}

void Loading::preloadSounds() const {
    Common::loadCommonEffect();
    Common::sound.preload(Common::getGameName(gameNumber_));
}

void Loading::buildNextScene() {
    // The Ref, copied into the delayed step below, keeps the scene alive while it belongs to no
    // parent and no director.
    Ref<Scene> scene = createNextScene(gameNumber_, std::move(data_));
    if (!scene) {
        // The scene that was left is gone, so the map is the only way on.
        logError("Loading: scene {} could not be built", static_cast<int>(gameNumber_));
        // Opened without data, as data_ was moved into the failed attempt.
        scene = createNextScene(GameNumber::WorldMap);
    }
    // The last resort: even an empty scene lets the Reveal layer run and the change end.
    if (!scene) scene = Scene::create();
    const std::int64_t elapsed = HXUtils::millisecond() - phaseStartTime_;
    const std::int64_t waitMs = elapsed < shortestLoadMs ? shortestLoadMs - elapsed : shortestLoadMs;
    runAction(after(static_cast<float>(waitMs) / 1000, [this, scene] { showNextScene(scene); }));
}

void Loading::showNextScene(Scene* scene) {
    Loading* layer = makeLayer();
    // No data is passed, because the scene received it when it was built.
    layer->takeOver(gameNumber_, {}, Phase::Reveal);
    scene->addChild(layer);
    director().replaceScene(scene);
}

void Loading::finishAfter(float seconds) {
    // Removing the layer calls onExit, and with it endChange, which gives the back key back.
    runAction(sequence(delay(seconds + lingerSeconds), removeSelf()));
}

void Loading::endChange() {
    // Makes the call harmless from a layer that has handed on, and when onExit and the destructor
    // both make it.
    if (s_current != this) return;
    s_current = nullptr;
    s_backstage.reset();
    KRToolbar::setBackKeyEnabled(true);
}

LoadingCloud* LoadingCloud::gotoScene(GameNumber number, SceneData data) {
    auto* layer = make<LoadingCloud>();
    // begin makes its own check of the number, so none is needed here.
    return layer->begin(number, std::move(data)) ? layer : nullptr;
}

// Ignores the file that takeOver names and has the base load the clouds, placed at height 0
// instead of -35.
void LoadingCloud::initLayerJson(const std::string&) {
    Loading::initLayerJson("game/json/loadCloud.json");
    if (layout_) layout_->setPositionY(0);
}

// With no skeleton to report completion, the phases are timed by the length of each range. Load
// needs no timer, as buildNextScene ends it.
void LoadingCloud::playPhase() {
    switch (phase_) {
    case Phase::Cover: runAction(after(play("animation1"), [this] { startLoadPhase(); })); break;
    case Phase::Load: play("animation2"); break;
    case Phase::Reveal: finishAfter(play("animation3")); break;
    }
}

float LoadingCloud::play(const std::string& range) {
    // With no layout the duration is 0, so the phases still follow one another.
    if (!layout_) return 0;
    layout_->playAnimation(range, true);
    return layout_->getAnimationDuration(range);
}

} // namespace kovra
