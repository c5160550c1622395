/*
 * Runs the title from the boat's arrival to the change to the map. Construction fills the tree
 * from the layout, and entering starts the sounds, the boat, the logo and the loading of the map;
 * the end of the logo's first animation brings in the play button. After a tap, onBoatGone and
 * onMapPreloaded each set their own flag and test the other's, so the later of the two changes the
 * scene. The members are weak and the node tree holds the nodes, so optional parts are tested
 * before use.
 */
#include "core/title/Welcome.h"

#include "core/app/Store.h"
#include "core/characters/GuestModel.h"
#include "core/characters/PrincessModel.h"
#include "core/map/P017_Main.h"
#include "core/state/GameManager.h"
#include "core/title/ToolBar.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "services/dialog/KRModalDialog.h"
#include "services/toolbar/KRToolbar.h"

namespace kovra {

namespace {

enum Z { BackdropZ = 2, LayoutZ = 10, ToolBarZ = 15, ParentsZ = 20 };

constexpr char surf[] = "Common:beach";
constexpr char standbyVoice[] = "Home:0005_princess";
constexpr char tappedVoice[] = "Home:0006_princess";
constexpr float standbySeconds = 6;
constexpr float departureSeconds = 2.5f;

void showParentsDialog() {
    if (!HXUtils::canClick("parents", 1500)) return;
    Common::sound.play("Common:button");
    HXUtils::showForParentDialog(Store::setting("THIS_APP_ID"), Store::parentsLink);
}

void playPetVoice() {
    Common::sound.play(HXUtils::randomInt(100) >= 50 ? "P005:0018_cat" : "P005:0014_dog");
}

// Turns in steps of 0.05 s: spin(30, 24) makes two full turns in 1.2 s, and spin(-30, 20) turns
// 600 degrees the other way in 1 s.
Action* spin(float degreesPerStep, int steps) {
    return repeat(rotateBy(0.05f, degreesPerStep), steps);
}

} // namespace

Scene* Welcome::scene() {
    Welcome* title = makeAndInit<Welcome>();
    // Splash takes the null as a title that could not be built, and ends without replacing its
    // scene.
    if (!title) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(title);
    return scene;
}

void Welcome::gotoSceneP017() {
    PBase::goToNextScene(sceneOf<P017_Main>, P017_Main::firstArrival, Transition::fade(1.2f, Rgb::white()));
}

bool Welcome::init() {
    layout_ = HXLayerJson::create("game/json/welcome.json");
    if (!HXLayer::init() || !layout_) return false;
    logo_ = layout_->getSubSkeleton("logo");
    playButton_ = layout_->getSubSprite("play");
    // Logo and play button are required, which is why later methods use them untested. The
    // parents' button, the heroine and the pets may be missing.
    if (!logo_ || !playButton_) return false;
    centerInWindow(layout_);
    addChild(layout_, LayoutZ);

    initParentsButton();
    initToolBar();
    initPlayButton();
    initHeroine();
    initPet("dog", Dog, true);
    initPet("cat", Cat, false);
    for (const char* scenery : {"tree", "bg2"}) {
        if (HXSkeletonAnimation* skeleton = layout_->getSubSkeleton(scenery))
            skeleton->playAnimation("aniIdle", true);
    }
    // Kept out of sight until showLogo has put it into the first pose of its animation.
    logo_->setVisible(false);
    logo_->setToSetupPose();

    addChild(KRToolbar::createBackKey([] { HXUtils::callaction_void(BridgeAction::Quit, ""); }));
    if (Common::isWideScreenDevice()) addChild(ColorLayer::create(Rgb::white()), BackdropZ);
    return true;
}

void Welcome::initParentsButton() {
    forParentsButton_ = HXSprite::create("button/forParents.png");
    if (!forParentsButton_) return;
    // Where it is not offered, the button still exists, but hidden and 500 left of the edge, so
    // the code that enables or fades it needs no special case.
    const bool offered = !Store::is(Store::chinaTelecom);
    forParentsButton_->setAnchor({0, 1});
    forParentsButton_->setPosition(offered ? 10 : -500, windowSize().height - 20);
    forParentsButton_->setVisible(offered);
    forParentsButton_->setOnClick([] { showParentsDialog(); });
    addChild(forParentsButton_, ParentsZ);
}

void Welcome::initToolBar() {
    const auto enableParents = [this](bool enabled) {
        // Tested at the time of the call, since initParentsButton may have returned without a
        // button.
        if (forParentsButton_) forParentsButton_->setEnabled(enabled, true);
    };
    toolBar_ = makeAndInit<ToolBar>();
    toolBar_->setOnDialogOpendCallBack([=] { enableParents(false); });
    toolBar_->setOnDialogCloseCallBack([=] { enableParents(true); });
    addChild(toolBar_, ToolBarZ);
}

void Welcome::initPlayButton() {
    playButton_->setOnClick([this] { onClickPlay(); });
    playButton_->setEnabled(false, true);
    // Records the full scale before the next line shrinks the button. In the other order
    // showPlayButton would read 0.01 back and the button would stay a dot.
    playButton_->saveCurrentProperties();
    playButton_->setScale(0.01f);
}

void Welcome::initHeroine() {
    const Node* place = layout_->getSubNode("princess");
    heroine_ = place ? PrincessModel::create(true) : nullptr;
    if (!heroine_) return;
    heroine_->setPosition(place->position());
    heroine_->setScale(0.9f);
    // She joins the placeholder's parent at its depth, so she moves with that part of the layout
    // and is covered by the same things.
    place->parent()->addChild(heroine_, place->z());

    heroine_->setPrincessModelClickEvent();
    heroine_->getSkeleton()->setOnClick([this] { onClickHeroine(); });

    heroine_->setStandbyAnimation({"aniCoversmile", "aniSmile", "aniHappy", "aniIdle2", "aniIdle3", "aniNod",
                                   "aniShoke", "aniLookup", "aniWave", "aniSalute", "aniLookdown2",
                                   "aniWow"});
    heroine_->setStandbySound({standbyVoice});
    heroine_->setSoundIsBindAni(false);
    heroine_->setplaySound(true);
    heroine_->startPlayStandByAnimationAndSound(standbySeconds);
}

void Welcome::initPet(const std::string& place, int modelNo, bool mirrored) {
    constexpr float size = 0.7f;
    GuestModel* pet = GuestModel::create(modelNo, true);
    if (!pet) return;
    layout_->replaceSubNode(place, pet, true);
    // A negative x scale flips the picture: the dog gets (-0.7, 0.7) and the cat (0.7, 0.7).
    pet->setScale(mirrored ? -size : size, size);
    pet->setStandbyAnimation({"aniAdd", "aniHappy", "aniIdle01", "aniIdle02", "aniIdle03", "aniKiss"});
    pet->startPlayStandByAnimationAndSound(standbySeconds);
}

void Welcome::onEnterTransitionFinished() {
    HXLayer::onEnterTransitionFinished();
    Common::sound.play(surf);
    Common::sound.playBackgroundMusic("BG:001");
    layout_->playAnimation("boat", true);
    // Gifts are owed only by homes above PalaceHome, so homeOwingGift finds none while the title
    // is current.
    GameManager::setCurrentHome(PalaceHome);
    showLogo();
    // The tenth of a second lets the arrival finish before the idle animation takes over.
    runAction(after(layout_->getAnimationDuration("boat") + 0.1f, [this] {
        playButton_->setEnabled(true, true);
        layout_->playAnimation("boatidle", true, true);
    }));
    runActionRepeatForever(8, playPetVoice);
    runAction(after(0.1f, [this] { preloadMap(); }));
    Common::showHuaweiSignInButton();
}

void Welcome::onExit() {
    Common::hideHuaweiSignInButton();
    Common::sound.stop(surf);
    HXLayer::onExit();
}

void Welcome::showLogo() {
    logo_->setCompleteListener([this](int, int) {
        // The listener also hears the looping aniIdle02 complete. Without this test each loop
        // would restart it and bring in the play button again.
        if (logo_->getAnimationName() != "aniIdle01") return;
        logo_->playAnimation("aniIdle02", true);
        showPlayButton();
    });
    logo_->playAnimation("aniIdle01");
    // Applies the first frame of the animation while the logo is still hidden, so the setup pose
    // is not seen.
    logo_->update(0);
    logo_->setVisible(true);
}

// The button grows for 1 s while it spins for 1.2 s, is set upright, takes taps, and 0.15 s later
// begins to swell and shrink between 1.1 and 0.9 of its saved scale.
void Welcome::showPlayButton() {
    HXSprite* play = playButton_;
    const float full = play->getSavedScale();
    const auto pulse = [play, full] {
        // Run as an action of its own, because an endless one cannot be a step of a sequence that
        // has to finish.
        play->runAction(forever(sequence(scaleTo(1.5f, 1.1f * full), scaleTo(1.5f, 0.9f * full))));
    };
    play->runAction(sequence(spawn(scaleTo(1, full), spin(30, 24)), rotateTo(0.05f, 0),
                             call([play] { play->setEnabled(true, true); }), after(0.15f, pulse)));
}

void Welcome::preloadMap() {
    GameManager::removeUnusedData();
    HXLayerJsonPreload::getInstance()->asyncPreload(P017_Main::layoutFile, nullptr,
                                                    [title = Weak<Welcome>(this)](const std::string&, void*) {
                                                        // The loading can end after the title has gone, so
                                                        // the callback holds it weakly and then does
                                                        // nothing.
                                                        if (title) title->onMapPreloaded();
                                                    });
}

void Welcome::onMapPreloaded() {
    preloadDone_ = true;
    logDebug("preload p017 json completed: {}", playClicked_ ? "goto scene p017" : "wait click play button");
    if (playClicked_) gotoSceneP017();
}

void Welcome::onClickHeroine() {
    // A tap while she is busy is dropped, so voice and animation do not start over one another.
    if (!heroine_->isIdling()) return;
    Common::sound.play(tappedVoice);
    heroine_->startPlayStandbyAnimation();
}

void Welcome::onClickPlay() {
    if (!Store::is(Store::oppo)) HXUtils::showChartboostOnPlayButton(true, true, true, 1);
    Common::sound.play("Common:button");
    // Her earlier lines are cut off so that they do not run under the farewell started below.
    Common::sound.stop(standbyVoice);
    Common::sound.stop(tappedVoice);
    Common::sound.play("Home:0007_princess");
    // Blocks further taps during the departure, which would otherwise start a second time.
    setEnabled(false, true);

    for (HXBase* control : std::initializer_list<HXBase*>{logo_, toolBar_, forParentsButton_}) {
        if (control) control->runActionFadeOut(0.5f);
    }
    hidePlayButton();

    Common::sound.play("Common:0075");
    layout_->playAnimation("boatout", true);
    layout_->runAction(after(departureSeconds, [this] { onBoatGone(); }));
    if (heroine_)
        heroine_->playAnimation(heroine_->playRandomAnimal({"aniNod", "aniWow", "aniHappy"}), false,
                                ModelBase::mainTrack);
}

void Welcome::hidePlayButton() {
    // Ends the endless pulse, which would keep setting the scale against the shrinking.
    playButton_->stopAllActions();
    playButton_->runAction(sequence(spawn(scaleTo(1, 0), fadeOut(1), spin(-30, 20)), hideNode()));
    // The particles go to the button's parent, one level behind it, so they do not vanish when the
    // button is hidden.
    playParticle("particles/play.plist", playButton_->parent(), playButton_->position(),
                 playButton_->z() - 1);
}

void Welcome::onBoatGone() {
    // Set when the boat has left, 2.5 s after the tap, and not at the tap itself. Setting it
    // earlier would let a finished preload cut the departure short.
    playClicked_ = true;
    logDebug("{}", preloadDone_ ? "goto scene p017" : "wait preload p017 json complete.");
    if (preloadDone_) gotoSceneP017();
}

} // namespace kovra
