/*
 * Builds the frame of a scene and sees that its result's stars are not lost when it ends.
 * wrapInScene stores the data and runs init, which makes the button layer before the parts that
 * depend on it; initSceneJson then adds the layout and the progress stars. Entering holds the
 * pictures, and the end of the transition starts ads and music. A result's stars wait in award_
 * until a dialog takes them over, and onExit queues what is still there.
 */
#include "core/scene/PBase.h"

#include "core/dialogs/ShowStar.h"
#include "core/scene/BannerStrip.h"
#include "core/scene/ProgressBar.h"
#include "core/scene/Star.h"
#include "core/state/GameManager.h"
#include "core/state/StarCommands.h"
#include "engine/base/Log.h"
#include "engine/render/PlayDecodes.h"
#include "engine/scene/ColorLayer.h"
#include "services/dialog/KRModalDialog.h"
#include "services/toolbar/KRPopupMenu.h"

namespace kovra {

namespace {

enum Z { BackdropZ = 1, LayoutZ = 2, StarsZ = 100, ButtonLayerZ = 1000, BannerZ = 8000 };

} // namespace

Scene* PBase::wrapInScene(PBase* layer, SceneData data) {
    // Comes before init, which may already read the data.
    layer->sceneData_ = std::move(data);
    // A scene decodes what it shows as it is built, in the frame that changes to it.
    const PlayDecodes::Backstage building;
    if (!layer->init()) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

PBase::~PBase() {
    HXUtils::releaseCaptureScreen(this);
}

bool PBase::init() {
    if (!HXLayer::init()) return false;
    HXUtils::randomize();
    if (Common::isWideScreenDevice()) addChild(ColorLayer::create(Rgb::white()), BackdropZ);

    commonButtonLayer_ = HXLayer::create();
    commonButtonLayer_->setPositionY(8);
    // BannerStrip counts its offsets from this saved position and reads it in its constructor, so
    // the save has to precede initAdsBanner. A banner 90 high moves the layer from 8 to -92.
    commonButtonLayer_->saveCurrentPosition();
    addChild(commonButtonLayer_, ButtonLayerZ);

    initPopupMenu();
    initSnapshot();
    initStar();
    initHomeButton();
    initNextButton();
    initPhotoButton();
    initAdsBanner();
    return true;
}

void PBase::onEnter() {
    HXLayer::onEnter();
    // Built by now, and still under the cover of the change of scene.
    HXUtils::prepareCaptureScreen(this, true);
    held_.hold(scenePictures());
}

Pictures PBase::scenePictures() const {
    // The finger, which the scene's first hint would otherwise decode as it shows; the photo's stamp and
    // flash; the stars that fly to the counter wherever the queue runs, and the result of a scene in a home.
    Pictures pictures{fingerFile};
    pictures.add(snapshotPictures()).add(GameStarCommand::pictures());
    if (!isWorldMap()) pictures.add(ShowStar::pictures());
    return pictures;
}

void PBase::onEnterTransitionFinished() {
    HXLayer::onEnterTransitionFinished();
    logDebug("scene {} has opened", static_cast<int>(getGameNumber()));
    showGameAds();
    playGameBgMusic();
    setBoatPositionWithGame();
    scheduleOnce("releaseUnusedResources", 0.1f, [] {
        logDebug("------------- PBase: release unused resource.------------- ");
        GameManager::removeUnusedData();
    });
}

// Reading award_ also empties it, so leaving a second time cannot queue the same stars again.
void PBase::onExit() {
    HXLayer::onExit();
    HXUtils::hideAds();
    // The result never showed: its stars go on all the same.
    if (const ProgressStar stars = std::exchange(award_, 0)) queueAward(stars);
}

HXLayerJson* PBase::createSceneJsonWithFile(const std::string& file) {
    HXLayerJson* layout = HXLayerJson::create(file);
    if (!layout) return nullptr;
    centerInWindow(layout);
    addChild(layout, LayoutZ);
    return layout;
}

bool PBase::initSceneJson(const std::string& file) {
    // A second call succeeds without looking at its file name. After a failure nothing is set, so
    // a later call tries again.
    if (sceneJson_) return true;
    sceneJson_ = createSceneJsonWithFile(file);
    if (!sceneJson_) return false;
    initProgressBar();
    return true;
}

void PBase::initAdsBanner() {
    if (bannerStrip_) return;
    bannerStrip_ = make<BannerStrip>(commonButtonLayer_);
    addChild(bannerStrip_, BannerZ);
}

void PBase::showGameAds() {
    Common::showAds();
}

void PBase::playGameBgMusic() {
    if (isWorldMap()) Common::sound.play("Common:ocean");
    Common::sound.playBackgroundMusic(gameInfo(getGameNumber()).music);
}

void PBase::setBoatPositionWithGame() const {
    if (const HomeType home = gameInfo(getGameNumber()).home; home != NoHome)
        GameManager::setCurrentHome(home);
}

bool PBase::goToNextScene(SceneFactory factory, SceneData data, Transition transition) {
    // The callback holds references to this call's own parameters, so replaceScene has to run it
    // before returning.
    return Loading::replaceScene([&] { return factory(std::move(data)); }, transition);
}

void PBase::startSchedule(const std::string& key, float interval, std::function<void()> callback) {
    // A running timer keeps its old interval and callback; call stopSchedule first to change them.
    if (!isScheduled(key)) schedule(key, interval, [callback = std::move(callback)](float) { callback(); });
}

void PBase::initStar(Vec2 position) {
    star_ = Star::create();
    if (!star_) return;
    // A zero position selects the default, so the counter cannot be put at the exact origin. In a
    // window 640 high it goes to (200, 575).
    star_->setPosition(position == Vec2() ? Vec2(200, winSize_.height - 65) : position);
    commonButtonLayer_->addChild(star_, StarsZ);
}

void PBase::initProgressBar(float scale, const std::string& file) {
    if (isWorldMap()) return;
    progressBar_ = ProgressBar::create(file);
    if (!progressBar_) return;
    progressBar_->setPosition(40, winSize_.height / 2 - 80);
    progressBar_->setScale(progressBar_->scale() * scale);
    addChild(progressBar_, StarsZ);
}

void PBase::setCommonButtonVisible(bool visible) {
    for (Node* node : std::initializer_list<Node*>{star_, progressBar_, popupMenu_}) {
        if (node) node->setVisible(visible);
    }
}

void PBase::removeProgressAndStar() {
    if (progressBar_) progressBar_->removeFromParent();
    if (star_) star_->removeFromParent();
    // Cleared so that later calls find no bar. getProgressStarNum then gives 0, so a scene that
    // still needs the count must read it before this.
    progressBar_ = nullptr;
    star_ = nullptr;
}

void PBase::setProgressStarNum(ProgressStar stars, bool withSound) {
    if (progressBar_) progressBar_->setProgressStarNum(stars, withSound);
}

ProgressStar PBase::getProgressStarNum() const {
    return progressBar_ ? progressBar_->getStarNum() : 0;
}

void PBase::putSaveStarCommand(bool clearFirst) {
    setEnabled(false, true);
    // The count is read now, not when the command gets its turn.
    GameManager::sharedGameManager()->pushGameCommandIntoGame(make<GameSaveStarCommand>(getProgressStarNum()),
                                                              clearFirst);
}

void PBase::delayShowThreeStarAni(ProgressStar stars, bool queueStars, GameNumber target, float wait) {
    setEnabled(false, true);
    // Kept before the wait, so that leaving during it still queues the stars through onExit. With
    // 3 stars, award_ is 3 until the dialog is shown and 0 afterwards. The same call in
    // showThreeStarAni then does nothing.
    if (queueStars) keepResultStars(stars);
    scheduleOnce("showResult", wait, [=, this] { showThreeStarAni(stars, queueStars, target); });
}

void PBase::showThreeStarAni(ProgressStar stars, bool queueStars, GameNumber target) {
    if (queueStars) keepResultStars(stars);
    ShowStar* result = ShowStar::create(stars, queueStars, target);
    // Without a dialog award_ keeps its stars, and onExit queues them.
    if (!result) return;
    result->show(this, dialogZ);
    // The dialog queues them now, when it leaves or ends.
    if (queueStars) award_ = 0;
}

void PBase::keepResultStars(ProgressStar stars) {
    // The order matters: a result of 0 stars returns before awarded_ is set and so leaves the one
    // award open. The first positive result wins, so 2 followed by 3 keeps 2.
    if (stars <= 0 || std::exchange(awarded_, true)) return;
    Star::keepStars(stars);
    award_ = stars;
}

} // namespace kovra
