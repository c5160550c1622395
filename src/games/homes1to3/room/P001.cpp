// The room's life, its panorama and the dressing-up.
#include "games/homes1to3/room/P001.h"

#include "core/scene/ProgressBar.h"
#include "core/scene/Star.h"
#include "core/state/GameManager.h"
#include "framework/layout/HXLayerJsonPreload.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::Room, sceneOf<P001>, P001::asyncLoadSceneResource);

enum Z { ButtonZ = 100, PanelZ = 150, SparkleZ = 1000 };

// Shared by the preloading and by init, so that the layout loaded ahead is the one the scene then
// asks for.
constexpr char layoutFile[] = "game/json/p001.json";

// A fling is shorter than this and longer than that. The room runs on by as many whole flings as fit into
// the third.
constexpr std::int64_t flingMilliseconds = 300;
constexpr float flingDistance = 30;
constexpr std::int64_t runOnMilliseconds = 200;

} // namespace

void P001::asyncLoadSceneResource() {
    HXLayerJsonPreload* preload = HXLayerJsonPreload::getInstance();
    preload->asyncPreload(layoutFile);
    preload->asyncPreloadSpine("game/skeleton/kovra/princess.json", "game/skeleton/kovra/princess.atlas");
}

// The order matters: the layout must exist before the model can be put into it, and the model
// before the dressing panel is given it. The first step that fails ends the chain and init reports
// false.
bool P001::init() {
    if (!PBase::init() || !initSceneJson(layoutFile)) return false;
    setCommonButtonVisible(false);
    return initModel() && initScrollLayer() && initDressButton() && initEvent();
}

bool P001::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    // With the anchor in the lower left corner, x is the room's left edge. A window 1000 wide and
    // a room of 1800 give a leftmost x of -800, a resting x of -430 and a drag range from -800 to
    // 0.
    sceneJson_->setAnchor({0, 0});
    sceneJson_->setPosition(restingX(), 0);
    sceneJson_->setVerticalMove(false);
    sceneJson_->noClickMoveEffect();
    sceneJson_->setMoveAbleRect({leftmostX(), 0, -leftmostX(), winSize_.height});
    sceneJson_->setOnWillMoveTo([this](Node*, HXTouchEvent* event) { return onSceneWillMoveTo(*event); });
    sceneJson_->setOnTouchEnded([this](Node*, HXTouchEvent* event) { onSceneJsonTouchEnded(*event); });
    return true;
}

void P001::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    scheduleOnce("runCommands", 1, [this] { GameManager::sharedGameManager()->runGameCommands(this); });
    // A look round the whole room.
    const auto panTo = [](float x) { return moveTo(0.8f, {x, 0}); };
    // The look round ends 1.5 + 3 * 0.8 = 3.9 seconds after entering, at the resting place. It
    // stops 45 short of either end.
    sceneJson_->runAction(sequence(delay(1.5f), panTo(-45), panTo(leftmostX() + 45), panTo(restingX())));
    startPlayClothIdleAni();
}

void P001::onExit() {
    stopClothIdleAni();
    PBase::onExit();
}

bool P001::onSceneWillMoveTo(const HXTouchEvent& event) {
    // A drag on top of a pan would push the room's end into the window.
    if (!event.isClick()) sceneJson_->stopAllActions();
    return true;
}

// Lets the room run on after a quick flick. The test for 0 also protects the division below.
void P001::onSceneJsonTouchEnded(const HXTouchEvent& event) {
    const float distance = event.worldDeltaFromStart.x;
    if (event.elapsedMs == 0 || event.elapsedMs >= flingMilliseconds || std::abs(distance) <= flingDistance)
        return;
    Vec2 target = sceneJson_->position();
    // Whole-number division is meant here. A flick of -80 in 60 ms gives 200 / 60 = 3 and runs on
    // by -240; one that took over 200 ms gives 0 and adds nothing.
    target.x += distance * static_cast<float>(runOnMilliseconds / event.elapsedMs);
    // A target at or past the left end becomes a place 100 inside it, while the right end is a
    // plain stop at 0.
    target.x = std::min(target.x <= leftmostX() ? leftmostX() + 100 : target.x, 0.0f);
    sceneJson_->stopAllActions();
    sceneJson_->runAction(ease(Ease::SineOut, moveTo(0.5f, target)));
}

bool P001::initModel() {
    model_ = PrincessModel::create(true);
    if (!model_) return false;
    model_->setPrincessModelClickEvent();
    model_->setStandbyAnimation({"aniCoversmile", "aniLookdown", "aniLookup", "aniSalute", "aniSmile",
                                 "aniWave", "aniWow", "aniIdle2"});
    model_->setSoundIsBindAni(true);
    model_->startPlayStandByAnimationAndSound(6);
    // The heroine takes the place of the layout's "kovra" node, so she moves along with the
    // panorama.
    sceneJson_->replaceSubNode("kovra", model_, true);
    return true;
}

bool P001::initScrollLayer() {
    makeUpLayer_ = MakeUpLayer::create();
    if (!makeUpLayer_) return false;
    // Starts 350 beyond the right edge of the window, out of sight until show is called. The panel
    // dresses the same model that stands in the room.
    makeUpLayer_->setPosition(winSize_.width + 350, MakeUpLayer::slideY);
    makeUpLayer_->setMakeModel(model_);
    addChild(makeUpLayer_, PanelZ);
    return true;
}

bool P001::initDressButton() {
    makeUpButton_ = HXButton::create("button/makeup.png");
    if (!makeUpButton_) return false;
    makeUpButton_->setName("makeUpButton");
    makeUpButton_->setPosition(winSize_.width - 50, winSize_.height - 45);
    makeUpButton_->saveCurrentPosition();
    makeUpButton_->setOnClick([this] { onClickMakeUpButton(); });
    makeUpButton_->setClickAniType(HXButton::ClickAniType::Bounce);
    makeUpButton_->setNormalAniType(HXButton::NormalAniType::Wobble);
    commonButtonLayer_->addChild(makeUpButton_, ButtonZ);
    playParticle("particles/hint.plist", makeUpButton_, makeUpButton_->contentSize().center(), SparkleZ);
    if (photoButton_) photoButton_->restoreSavedPosition();
    return true;
}

// Works as a switch. In any status other than Hidden or Shown a tap does nothing.
void P001::onClickMakeUpButton() {
    if (makeUpLayer_->getLayerStatus() == MakeUpLayer::Status::Hidden) {
        // This brings the heroine to stand beside the panel.
        sceneJson_->stopAllActions();
        // Any opening look round or fling has just been stopped, as two moves at once would fight
        // over the room's x.
        sceneJson_->runAction(moveTo(0.6f, {leftmostX() + 80, 0}));
        makeUpLayer_->show(0);
    } else if (makeUpLayer_->getLayerStatus() == MakeUpLayer::Status::Shown) {
        Common::sound.play("Common:0002");
        makeUpLayer_->hide(0);
    }
}

void P001::setCommonButtonVisible(bool visible) {
    PBase::setCommonButtonVisible(visible);
    // The star counter stays in view even when the other common buttons are hidden, as init does,
    // because stars won elsewhere fly into it here.
    if (star_) star_->setVisible(true);
}

void P001::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    makeUpButton_->setVisible(false);
    makeUpLayer_->setVisible(false);
    // The panel's render texture rests while the panel is hidden for the photo; onSnapshotClosed
    // must resume it.
    makeUpLayer_->pauseRenderTexture();
}

void P001::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    // Comes after the base call, so the bar ends up hidden whatever that call does to the common
    // controls.
    if (progressBar_) progressBar_->setVisible(false);
    makeUpButton_->setVisible(true);
    makeUpLayer_->setVisible(true);
    makeUpLayer_->resumeRenderTexture();
}

} // namespace kovra
