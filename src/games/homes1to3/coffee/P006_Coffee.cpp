/*
 * Builds the layouts, tools and skeletons of the coffee scene and routes touches and animation
 * endings to the steps of the recipe. A touched tool is raised above the rest, and its moves are
 * tested against its target; on a hit the tool is disabled, its touch cancelled and the step for
 * its tag begun. The skeleton playing a step reports its end by track number, and a tool back in
 * its place reports by tag. Tags and tracks are thus the keys that tie the switches here together.
 */
#include "games/homes1to3/coffee/P006_Coffee.h"

#include "core/scene/Props.h"
#include "core/scene/Usable.h"
#include "core/state/GameManager.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::Coffee, sceneOf<P006_Coffee>, P006_Coffee::asyncLoadSceneResource);

constexpr char kitchenFile[] = "game/json/p006_001.json";
// In the order of their tracks.
constexpr const char* skeletonNames[] = {"beans",  "coffee", "coffeeb", "coffeefen", "coffeeicon",
                                         "coffee", "milk",   "sugar",   "water"};

// Skeletons lie just under the hit marker, and a tool in the hand is lifted above both.
enum Z { SkeletonZ = 299, HitMarkerZ = 300, HeldToolZ = 1000 };

const Vec2 offScreen{-400, 0};
constexpr float crankReach = 100;
constexpr char lightToolSound[] = "Common:0015";
constexpr char heavyToolSound[] = "P006:0018";

std::string skeletonFile(const std::string& name, const std::string& suffix) {
    return GameManager::getP006SkeletonPath(name, suffix);
}

} // namespace

void P006_Coffee::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(kitchenFile);
    // These paths must be built just as in getAnimation, or the skeletons loaded ahead are not the
    // ones used later.
    for (const char* name : skeletonNames) {
        HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(skeletonFile(name, ".json"),
                                                                 skeletonFile(name, ".atlas"));
    }
}

bool P006_Coffee::init() {
    // The order matters: the skeletons are added to the layouts that initSceneJson creates.
    return PBase::init() && initSceneJson(kitchenFile) && initSkeletonAnimation();
}

bool P006_Coffee::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    // The kitchen is the first station. Shadows and placeOf work on whichever layout this points
    // to.
    currentJson_ = sceneJson_;
    stoveJson_ = createStation("game/json/p006_002.json");
    cupJson_ = createStation("game/json/p006_003.json");
    hitMarker_ = HXSprite::create(fmt::format("{}hit.png", pictureFolder));
    if (!stoveJson_ || !cupJson_ || !hitMarker_) return false;
    hitMarker_->setPosition(offScreen);
    sceneJson_->addChild(hitMarker_, HitMarkerZ);

    // The tools are looked up in all three layouts, so this has to wait until both later stations
    // exist.
    initTools();
    initKitchen();
    initStove();
    return initCup();
}

// A later station waits above the window.
HXLayerJson* P006_Coffee::createStation(const std::string& file) {
    HXLayerJson* station = createSceneJsonWithFile(file);
    if (!station) return nullptr;
    station->setVisible(false);
    station->setPositionY(station->position().y + winSize_.height);
    return station;
}

void P006_Coffee::initTools() {
    const std::pair<HXSprite*, NodeTag> tools[] = {
        {inKitchen("pocket"), Bag},          {inKitchen("coffeeB"), Crank},
        {inKitchen("Spoon"), CoffeeSpoon},   {inKitchen("sugarSpoon"), SugarSpoon},
        {inKitchen("kettle001"), Kettle},    {atStove("spoon"), StirringSpoon},
        {atStove("switch_on"), StoveSwitch}, {atCup("pot"), ServingPot},
    };
    for (const auto& [tool, tag] : tools) {
        tool->setTag(tag);
        addListener(tool);
        // A tool that is taken before its place is saved would go back to where it was parked.
        if (tag != StirringSpoon && tag != StoveSwitch) setUsable(tool, false);
    }
}

bool P006_Coffee::initSkeletonAnimation() {
    // The name at index n belongs to track n: "coffee" stands at 1 for Pouring and again at 5 for
    // Stirring. The check catches a missing or extra name, but not two names in the wrong order.
    static_assert(std::size(skeletonNames) == TrackCount);
    for (int track = 0; track < TrackCount; ++track) {
        // Each skeleton joins the layout where its step takes place: three at the cup, Stirring at
        // the stove and the other five in the kitchen.
        const bool byTheCup = track == Pouring || track == MilkArt || track == Milk;
        HXLayerJson* layout = byTheCup ? cupJson_ : track == Stirring ? stoveJson_ : sceneJson_;
        skeletons_[track] = getAnimation(skeletonNames[track], layout);
        if (!skeletons_[track]) return false;
    }
    // skeletons_ holds only weak references, so this strong one keeps the jug alive between
    // leaving its old parent and joining the new one.
    const Ref<Node> milkJug = skeletons_[Milk].get();
    milkJug->removeFromParent(false);
    cupJson_->replaceSubNode("milkBottle", milkJug, true);
    // Stirring has to lie at the depth of the stove's own coffee picture, not at the general
    // skeleton depth that getAnimation gave it.
    skeletons_[Stirring]->setZ(atStove("coffee004")->z());
    return true;
}

HXSkeletonAnimation* P006_Coffee::getAnimation(const std::string& name, HXLayerJson* layout) {
    auto* skeleton =
        HXSkeletonAnimation::createWithFile(skeletonFile(name, ".json"), skeletonFile(name, ".atlas"));
    if (!skeleton) return nullptr;
    // Stays out of view until a step moves it into place.
    skeleton->setPosition(offScreen);
    skeleton->setCompleteListener(std::bind_front(&P006_Coffee::onAnimationCompleteCallBack, this));
    layout->addChild(skeleton, SkeletonZ);
    return skeleton;
}

void P006_Coffee::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    bringBag();
}

Pictures P006_Coffee::scenePictures() const {
    return PBase::scenePictures().add(switchPictures()).add(cupPictures());
}

bool P006_Coffee::onToolItemTouchAble(Node* node, HXTouchEvent* event) {
    setUsable(convertToHXBase(node), true);
    node->setZ(HeldToolZ);
    stopHandMoveGuide();

    // A move works in the coordinates of the tool's parent, so the touch is converted to them
    // first.
    const Vec2 finger = node->parent()->toNode(event->touch.location);
    // The grip is the tool's offset from the finger: a finger at (300, 200) sends the crank to
    // (290, 100). HopTag lets onToolItemWillMoveTo stop a hop that is still running.
    const auto hopToFinger = [&](const char* sound, float seconds, Vec2 grip) {
        Common::sound.play(sound);
        node->runAction(moveTo(seconds, finger + grip), HopTag);
    };
    switch (node->tag()) {
    case Bag: Common::sound.play(lightToolSound); break;
    case Crank: hopToFinger(heavyToolSound, 0.2f, {-10, -100}); break;
    case CoffeeSpoon:
    case SugarSpoon:
        takeSpoon(node);
        hopToFinger(lightToolSound, node->tag() == CoffeeSpoon ? 0.2f : 0.3f, {-10, -30});
        break;
    case Kettle:
        stopHint(Kettle);
        hopToFinger(heavyToolSound, 0.3f, {-10, 20});
        break;
    case StirringSpoon:
        if (!takeStirringSpoon()) return false;
        Common::sound.play(lightToolSound);
        break;
    case StoveSwitch:
        if (!onSwitchTouched()) return false;
        break;
    case ServingPot:
        hopToFinger(heavyToolSound, 0.3f, {-30, 0});
        // The pot has just been raised to 1000, so this puts the sprite at 1001.
        atCup("followSprite")->setZ(node->z() + 1);
        break;
    }
    // Reached only when the tool is really taken; a refused spoon or switch has returned above and
    // keeps its shadow.
    hideShadow(currentJson_, node);
    return true;
}

bool P006_Coffee::onToolItemWillMoveTo(Node* node, HXTouchEvent* event) {
    // Dragging the stirring spoon counts as stirring and does not move the tool itself.
    if (node->tag() == StirringSpoon) stir();
    if (node->tag() == StirringSpoon || node->tag() == StoveSwitch) return false;
    if (!hasReachedTarget(node)) return true;

    HXBase* tool = convertToHXBase(node);
    // Disabled so that the tool cannot be picked up again while its step plays.
    setUsable(tool, false);
    tool->cancelThisTouch(event->touch);
    // Moves add up, so the rest of a hop would take the tool past its target.
    node->stopActionWithTag(HopTag);
    beginStep(node->tag());
    return false;
}

// Most tools need to overlap their target. The bag must also wait until pocketBusy_ is clear, and
// the crank goes by distance: 99 is near enough, 100 is not. Tools without a target give false.
bool P006_Coffee::hasReachedTarget(Node* tool) const {
    switch (tool->tag()) {
    case Bag: return !pocketBusy_ && isOneCollideWithOne(tool, inKitchen("erea"));
    case Crank: return GetDistance(tool, inKitchen("coffee001")) < crankReach;
    case CoffeeSpoon:
    case SugarSpoon: return isOneCollideWithOne(tool, inKitchen("coffeePot001"));
    case Kettle: return isOneCollideWithOne(tool, inKitchen("sugar002"));
    case ServingPot: return isOneCollideWithOne(tool, atCup("coffeeLiquid"));
    }
    return false;
}

void P006_Coffee::beginStep(int toolTag) {
    switch (toolTag) {
    case Bag: return pourBeans();
    case Crank: return mountCrank();
    case CoffeeSpoon: return pourGrounds();
    case SugarSpoon: return pourSugar();
    case Kettle: return pourWater();
    case ServingPot: return pourCoffee();
    }
}

// The index is a Track because play starts each animation on the track of that number. Only the
// grinder needs the loop count, as it alone repeats.
void P006_Coffee::onAnimationCompleteCallBack(int trackIndex, int loopCount) {
    switch (trackIndex) {
    case Beans: return onBeansPoured();
    case Grinding: return onGrinderTurned(loopCount);
    case Grounds: return onGroundsPoured();
    case Sugar: return onSugarPoured();
    case Water: return onWaterPoured();
    case Stirring: return playFixedParticle("minigame_complete", winSize_.center());
    case Pouring: return onCoffeePoured();
    case Milk: return onMilkPoured();
    case MilkArt: return onArtDrawn();
    }
}

void P006_Coffee::onToolItemTouchEnded(Node* node, HXTouchEvent*) {
    // The spoon has not left its place, so letting go only pauses the stirring; other tools are
    // sent back.
    if (node->tag() == StirringSpoon) return pauseStirring();
    restoreToolStatus(node);
}

// Tools let go short of their target are sent back too, so arrival alone does not prove that a
// step was done.
void P006_Coffee::onNotifyOverToolRestored(Node* node) {
    PBase::onNotifyOverToolRestored(node);
    showShadow(currentJson_, node);
    switch (node->tag()) {
    case Bag: return onBagBack();
    case Crank: return onCrankBack();
    case CoffeeSpoon: return onCoffeeSpoonBack();
    case SugarSpoon: return onSugarSpoonBack();
    case Kettle: return onKettleBack();
    case ServingPot: return onServingPotBack();
    }
}

void P006_Coffee::setClickJum(HXSprite* sprite) {
    sprite->noClickMoveEffect();
    sprite->setOnClick([sprite] { sprite->runAction(propHop()); });
}

void P006_Coffee::setClickJum(HXLayer* layer) {
    layer->noClickMoveEffect();
    // The cup only swallows taps, and must not keep hold of a scene that it outlives.
    if (layer->tag() == WholeCup) return layer->setOnClick([] {});
    // The hint is stopped before the check, and no hop is added while a pulse is still running on
    // the layer. The hint starts again when the touch ends.
    layer->setOnClick([this, layer] {
        stopHint(layer->tag());
        if (!layer->actionWithTag(PulseTag)) layer->runAction(propHop(), JumpTag);
    });
    layer->setOnTouchEnded([this, layer] { startHint(layer->tag()); });
}

void P006_Coffee::guideHand(Vec2 start, float distance, float angle, float fingerRotation) {
    setMoveGuideParameter(start, distance, angle, fingerRotation, true);
    startHandMoveGuide(guideInterval);
}

void P006_Coffee::blinkHitMarker(Vec2 position) {
    hitMarker_->setPosition(position);
    hitMarker_->runAction(forever(blink(0.5f, 1)), BlinkTag);
}

void P006_Coffee::hideHitMarker() {
    hitMarker_->stopActionWithTag(BlinkTag);
    // A blink may be stopped in either phase, so the marker is hidden explicitly.
    hitMarker_->setVisible(false);
}

// The track serves as index into skeletons_ and as the animation's track number, and Grinding is
// the one that loops. The time scale is set on each call, so a speed from an earlier step does not
// linger.
void P006_Coffee::play(Track track, const std::string& animation, float timeScale) {
    skeletons_[track]->playAnimation(animation, track == Grinding, track);
    skeletons_[track]->setTimeScale(timeScale);
}

// The skeleton stays in its layout, so a later step can play it again.
void P006_Coffee::putAway(Track track) {
    skeletons_[track]->stopAllAnimation();
    skeletons_[track]->setVisible(false);
}

} // namespace kovra
