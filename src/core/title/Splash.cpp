#include "core/title/Splash.h"

#include "core/title/Welcome.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr std::int64_t shortestSplashMs = 3000;

void showTitle(Scene* title) {
    if (title) director().replaceScene(title);
    HXUtils::callaction_void(BridgeAction::SplashFinished, "");
}

} // namespace

Scene* Splash::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(makeAndInit<Splash>());
    return scene;
}

Splash::Splash() : creationTime_(HXUtils::millisecond()) {}

void Splash::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    scheduleOnce("prepareTitle", 0, [this] { prepareTitle(); });
}

void Splash::prepareTitle() {
    const Ref<Scene> title = Welcome::scene();
    // While the splash is still on show: the title's first frame is the first to draw most of its kinds.
    Renderer& renderer = Renderer::instance();
    if (title) renderer.rehearse(windowSize(), [&] { title->visit(renderer, {}); });
    const std::int64_t remainingMs = creationTime_ + shortestSplashMs - HXUtils::millisecond();
    if (remainingMs <= 0) return showTitle(title);
    scheduleOnce("showTitle", static_cast<float>(remainingMs) / 1000, [title] { showTitle(title); });
}

} // namespace kovra
