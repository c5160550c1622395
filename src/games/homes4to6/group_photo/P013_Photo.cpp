/*
 * Builds the group photo scene and handles its entry, exit, buttons and snapshots. init loads the
 * layout, then the panel, the heroine and the guests, and finally runs the queued commands on
 * them. Once the transition ends, a timer lets someone in the photo speak every six seconds until
 * the scene is left. The photo button stays off from the tap until the snapshot is closed, and the
 * panel is hidden while the picture is taken.
 */
#include "games/homes4to6/group_photo/P013_Photo.h"

#include "core/app/PLoader.h"
#include "core/scene/ProgressBar.h"
#include "core/state/GameManager.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::GroupPhoto, sceneOf<P013_Photo>, P013_Photo::asyncLoadSceneResource);

constexpr char layoutFile[] = "game/json/takephoto.json";
constexpr char voiceTimer[] = "modelVoice";
constexpr float voiceInterval = 6;
constexpr int sparkleZ = 1000;

} // namespace

void P013_Photo::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    HXSkeletonDataCache::getInstance()->addSkeletonDataAsync("game/skeleton/kovra/princess.json",
                                                             "game/skeleton/kovra/princess.atlas");
}

bool P013_Photo::init() {
    // The order matters: the panel needs the layout, and each guest is tied to an item of the
    // panel's list. A failure stops the chain.
    if (!PBase::init() || !initSceneJson(layoutFile) || !initCharaOfBottomPanel() || !initHeroine() ||
        !initCharas())
        return false;
    showNextButton();
    // Last, because the commands act on the heroine and the guests made above.
    GameManager::sharedGameManager()->runGameCommands(this);
    return true;
}

bool P013_Photo::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    if (progressBar_) progressBar_->setVisible(false);

    sceneJson_->noClickMoveEffect();
    sceneJson_->setOnTouchAble([this](Node*, HXTouchEvent* event) {
        sparkleAt(event->touch);
        // Accepting the touch brings the moves that follow, while the false below keeps the layout
        // itself from moving; the finger just leaves sparkles.
        return true;
    });
    sceneJson_->setOnWillMoveTo([this](Node*, HXTouchEvent* event) {
        sparkleAt(event->touch);
        return false;
    });

    if (photoButton_) {
        const Vec2 shift(-50, 0);
        photoButton_->setPosition(photoButton_->position() + shift);
        // The saved position moves too, so that restoring it does not undo the shift.
        photoButton_->setSavedPosition(photoButton_->getSavedPosition() + shift);
        photoButton_->loadSpriteTexture("button/camera002.png");
    }
    return true;
}

void P013_Photo::sparkleAt(const Touch& touch) {
    playParticle("particles/click.plist", sceneJson_, sceneJson_->toNode(touch.location), sparkleZ);
}

void P013_Photo::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    playFirstIntoSceneScrollAni();
    startSchedule(voiceTimer, voiceInterval, [this] { playVoiceOfSomeone(); });
}

void P013_Photo::onExitTransitionStarted() {
    stopSchedule(voiceTimer);
    // From here on characterAt finds nobody, whatever position it is given.
    characters_.clear();
    PBase::onExitTransitionStarted();
}

void P013_Photo::onClickNextButton() {
    setEnabled(false, true);
    // With stars earned, the star animation is handed the world map as its target; otherwise the
    // scene goes there directly.
    if (getProgressStarNum() > 0) return showThreeStarAni(getProgressStarNum(), true, GameNumber::WorldMap);
    PBase::onClickNextButton();
    Loading::gotoScene(GameNumber::WorldMap);
}

void P013_Photo::onClickPhotoButton() {
    if (!HXUtils::canClick("p013camera", 2000)) return;
    // Stays off until onSnapshotClosed turns it on again, so a second tap cannot open another
    // dialog.
    photoButton_->setEnabled(false);
    showSavePhotoDialog();
}

void P013_Photo::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    characterPanel_->setVisible(false);
}

void P013_Photo::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    photoButton_->setEnabled(true);
    if (progressBar_) progressBar_->setVisible(false);
    characterPanel_->setVisible(true);
}

} // namespace kovra
