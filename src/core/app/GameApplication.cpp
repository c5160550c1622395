#include "core/app/GameApplication.h"

#include "core/app/Common.h"
#include "core/app/Store.h"
#include "core/title/Splash.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/DrawKinds.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scheduler.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr int newSessionAfterMs = 30'000;
constexpr float sessionJobDelay = 2;
// The particle systems that scenes make, each of which names one small picture.
constexpr char particleFolder[] = "particles";

void runSessionJob() {
    if (Store::is(Store::huawei)) return;
    HXUtils::updateMoreGameData("", true, Store::setting("THIS_APP_ID"));
    HXUtils::checkRatingOnStartup("", Store::ratingMessage, Store::setting("THIS_APP_STORE_URL"), false);
}

void setUpScreen() {
    Window::instance().requireContext();
    director().setFrameSize(Window::instance().frameSize());
    director().setDesignHeight(Common::designSize.height);
    director().setFrameInterval(1.0f / 60);
    TO_SCALE_WIDTH = Common::visibleArea().width / windowSize().width;
    TO_SCALE_HEIGHT = Common::visibleArea().height / windowSize().height;
}

// The kinds of draw that play meets, which the covers have the driver meet first. A list that is there
// already, from an earlier launch in this process or being recorded, stays.
void loadDrawKinds() {
    DrawKinds& kinds = DrawKinds::instance();
    if (kinds.kinds().empty() && !kinds.isRecording()) kinds.load(GameApplication::drawKindsFile);
}

void setUpLanguage() {
    ConfigLanguageSetting::instance()->setCurLanguage(ConfigLanguageSetting::chineseId);
    Files::addSearchPath("zh-cn/", true);
}

} // namespace

GameApplicationTimer::~GameApplicationTimer() {
    scheduler().cancelAll(this);
}

void GameApplicationTimer::sessionStart() {
    scheduler().once(this, "sessionStart", sessionJobDelay, runSessionJob);
}

void GameApplicationTimer::sessionResume() {
    scheduler().once(this, "sessionResume", sessionJobDelay, runSessionJob);
}

bool GameApplication::launch() {
    setUpScreen();
    loadDrawKinds();
    setUpLanguage();
    Store::applyAdRules();
    director().replaceScene(Splash::createScene());
    // The particles' few small pictures, which the whole game shares, decoded behind the splash, and what
    // their files say.
    ParticleSystem::keepPictures(Files::filesIn(particleFolder, ".plist"));
    HXUtils::start();
    timer_.sessionStart();
    Common::loadCommonEffect();
    logDebug("{}: -- APP TARGET Google --", __func__);
    return true;
}

void GameApplication::enterBackground() {
    director().stopAnimation();
    HXUtils::pauseSound3x();
    backgroundTime_ = HXUtils::millisecond();
}

void GameApplication::enterForeground() {
    director().startAnimation();
    HXUtils::resumeSound();
    const bool longAway = HXUtils::millisecond() - backgroundTime_ >= newSessionAfterMs;
    if (!longAway) logDebug("{}: session resume less than: {}", __func__, newSessionAfterMs);
    const bool newSession = longAway && !Store::is(Store::yunOs);
    if (newSession) {
        HXUtils::showChartboostOnAppResume(true, false, 1);
        timer_.sessionResume();
    }
    HXUtils::onAppResume(newSession);
}

} // namespace kovra
