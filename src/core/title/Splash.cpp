#include "core/title/Splash.h"

#include "core/title/Welcome.h"
#include "engine/render/DrawKinds.h"
#include "engine/render/PlayDecodes.h"
#include "engine/scene/Director.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr std::int64_t shortestSplashMs = 3000;
// How long a frame of the splash spends on the kinds of draw, and at least one kind; each takes the driver
// tens of milliseconds.
constexpr std::chrono::milliseconds drawKindsPerFrame(20);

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
    scheduleOnce("buildTitle", 0, [this] {
        // Nothing of it shows until it replaces the splash.
        const PlayDecodes::Backstage building;
        title_ = Welcome::scene();
        titleBuilt_ = true;
    });
    // On the clock rather than after so many frames, which the driver's work makes long. Until then each
    // frame prepares kinds of draw; the list begins with the title's, and the next cover prepares any left.
    // A title that could not be built still ends the splash.
    schedule("showTitle", 0, [this](float) {
        const std::int64_t remainingMs = creationTime_ + shortestSplashMs - HXUtils::millisecond();
        if (titleBuilt_ && remainingMs <= 0) {
            unscheduleAll();
            return showTitle(title_);
        }
        if (remainingMs > 0)
            DrawKinds::instance().prepare(
                std::min(drawKindsPerFrame, std::chrono::milliseconds(remainingMs)));
    });
}

} // namespace kovra
