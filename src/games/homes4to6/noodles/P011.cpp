/*
 * Sets up the kitchen of the noodle scene and keeps its background alive. init() loads the layout,
 * looks up the nodes and wires the pan, the packet, the toss button, the stove and the menus,
 * giving up at the first required part that is missing. From there the game runs on callbacks: the
 * stove offers the oil, and each finished step offers the next. The pan's idle hint is restarted
 * by the player's actions, and panBusy_ keeps a toss from starting while the pan is jumping or
 * being tossed.
 */
#include "games/homes4to6/noodles/P011.h"

#include "core/state/FirstTime.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::Noodles, sceneOf<P011>, P011::asyncLoadSceneResource);

constexpr char layoutFile[] = "game/json/p011.json";

// The prop takes no taps for as long as the action that a tap starts takes.
void bindProp(HXBase* prop, std::function<Action*(Node*)> reaction) {
    // A prop missing from the layout is skipped, so decoration cannot stop the scene from loading.
    if (!prop) return;
    prop->noClickMoveEffect()->setOnClick([prop, reaction](Node* node, HXTouchEvent*) {
        Common::sound.play("Common:0015");
        // Disabled before the action starts and enabled by the last step of the sequence, so quick
        // taps cannot pile up several reactions.
        prop->setEnabled(false);
        node->runAction(sequence(reaction(node), call([prop] { prop->setEnabled(true); })));
    });
}

} // namespace

void P011::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    // Each entry becomes a std::string so that the endings can be appended; both files of a
    // skeleton share one base path.
    for (const std::string name : {potWaveSkeleton, oilFallSkeleton})
        HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(name + ".json", name + ".atlas");
}

P011::P011()
    : PlatingScene({.food = FoodType::FriedNoodles,
                    .layerZ = 55,
                    .chopstickTag = 1105,
                    .menuDrop = 300,
                    .decorationMenu = "P011_Deco_",
                    .decorationCount = 9,
                    .decorationVoice = "P011:0010_princess",
                    .finalVoice = "P011:0011_princess",
                    .choiceEndsBlinking = false,
                    .sparkleOnDish = true}) {}

bool P011::init() {
    // The order matters: fetchNodes() searches the layout that initSceneJson() loads, and the
    // lines below use the nodes without checking them.
    if (!PBase::init() || !initSceneJson(layoutFile) || !fetchNodes()) return false;
    HXUtils::randomize();
    initBgAni();
    initPotWaveButton();
    pan_->noClickMoveEffect()->setOnClick([this] { onPanClicked(); });
    initPastaIcon();
    // Asked once and handed to both menu set-ups, so they get the same answer.
    const bool rollIn = takeFirstTime(FirstTime::NoodleMenus);
    // The chain stops at the first failure. The two callbacks tie the stove to the scene: one
    // brings on the oil, the other restarts the pan's idle hint.
    if (!stoveSwitch_.init(
            this, "P011:0016", "P011:0001", [this] { offerOil(); }, [this] { schedulePanWarp(); }) ||
        !initFoodLayer(pan_->parent()) || !initOilBottle() || !initSideDishMenu(rollIn) ||
        !initPlatingMenus(rollIn))
        return false;
    // Uses decorationMenu_ unchecked, so it has to wait until the menu set-ups above have
    // succeeded.
    initDecorationMenu();
    schedulePanWarp();
    return true;
}

// The stove's, the pourers' and the side dishes', which come before the plating.
Pictures P011::scenePictures() const {
    return PlatingScene::scenePictures()
        .add(stoveSwitch_.pictures())
        .add(pourerPictures(oilFallSkeleton))
        .add(ScrollLayer::pictures(sideDishMenu, sideDishCount))
        .add(pourerPictures(potWaveSkeleton));
}

bool P011::fetchNodes() {
    pan_ = sceneJson_->getSubSprite("guo");
    panInside_ = sceneJson_->getSubNode("oilpull");
    noodles_ = sceneJson_->getSubSprite("pasta_nried");
    packet_ = sceneJson_->getSubSprite("pasta_icon");
    potWaveButton_ = sceneJson_->getSubSprite("arrow");
    boilingOil_ = sceneJson_->getSubSkeleton("sk_oil_boiling");
    boilingOilLayer_ = sceneJson_->getSubNode("sk_oil_boiling_layer");
    // One missing node fails the whole scene, because later steps use these without a null check.
    return pan_ && panInside_ && noodles_ && packet_ && potWaveButton_ && boilingOil_ && boilingOilLayer_;
}

void P011::setShown(const char* name, bool shown) {
    // Unlike the nodes in fetchNodes(), a name that is not in the layout is simply ignored.
    if (Node* node = sceneJson_->getSubNode(name)) node->setVisible(shown);
}

void P011::onEnterTransitionFinished() {
    PlatingScene::onEnterTransitionFinished();
    stoveSwitch_.showFingerOnSwitcher();
    Common::sound.play("P011:0013_princess");
}

void P011::initBgAni() {
    for (const char* name : {"bga", "bgb"}) hopWhenTapped(sceneJson_->getSubBase(name));
    for (const char* name : {"bgc", "bgz"}) {
        bindProp(sceneJson_->getSubBase(name), [](Node* prop) {
            // The prop slides up or down to a random height from 100 to about 600 and keeps its x.
            return moveTo(0.5f, {prop->position().x, 100 + HXUtils::randomInt(500)});
        });
    }
}

// Whichever piece of the tea set is tapped, it is the pot that jumps.
void P011::initBg2Ani() {
    hopWhenTapped(sceneJson_->getSubBase("bgy"));
    Node* pot = sceneJson_->getSubNode("bgx");
    if (!pot) return;
    for (const char* name : {"bgx", "bgm", "bgz"}) {
        // The pot's resting place is captured once, while it stands still. Each jump ends there,
        // even if it began in the middle of an earlier one.
        bindProp(sceneJson_->getSubBase(name), [pot, place = pot->position()](Node*) {
            constexpr int jumpTag = 1;
            // The pieces are disabled one by one, so tapping a second piece can interrupt a jump
            // begun by the first. Stopping by tag keeps two jumps from moving the pot at once.
            pot->stopActionsWithTag(jumpTag);
            pot->runAction(jumpTo(0.5f, place, 60, 2), jumpTag);
            // The jump runs on the pot, not on the tapped piece, so a delay of the same length is
            // returned to keep that piece disabled meanwhile.
            return delay(0.5f);
        });
    }
}

void P011::onPanClicked() {
    Common::sound.play("Common:0015");
    schedulePanWarp();
    panBusy_ = true;
    pan_->setEnabled(false);
    // Two jumps of half a second and a pause of one second: for about two seconds the pan ignores
    // taps and tosses are refused.
    pan_->runAction(sequence(repeat(jumpBy(0.5f, {}, 40, 1), 2), after(1, [this] {
                                 pan_->setEnabled(true);
                                 panBusy_ = false;
                             })));
}

void P011::schedulePanWarp() {
    // Calling this again starts the six seconds afresh, so the hint appears once the player has
    // been idle that long.
    restartHint(this, "showPanWarp", 6, [this] { showPanWarp(); });
}

void P011::showPanWarp() {
    // Squeezes the width twice, to 0.95 and then 0.97, leaving the height alone. After 0.8 seconds
    // it schedules itself again, so the hint repeats until something restarts the wait.
    pan_->runAction(sequence(scaleTo(0.2f, 0.95f, 1), scaleTo(0.2f, 1), scaleTo(0.2f, 0.97f, 1),
                             scaleTo(0.2f, 1), call([this] { schedulePanWarp(); })));
}

void P011::onSnapshotBefore() {
    PlatingScene::onSnapshotBefore();
    sideDishMenu_->setVisible(false);
    potWaveButton_->setVisible(false);
}

void P011::onSnapshotClosed() {
    PlatingScene::onSnapshotClosed();
    sideDishMenu_->setVisible(true);
    stoveSwitch_.resumeHint();
    // Goes back to the saved visibility, not simply to visible, since the button may not be due
    // yet or may be finished with. Code that changes its visibility for good must therefore save
    // it too.
    potWaveButton_->restoreSavedVisible();
}

void P011::hideNextButton() {
    PlatingScene::hideNextButton();
    restMenu(decorationMenu_);
    restMenu(chopstickMenu_);
}

} // namespace kovra
