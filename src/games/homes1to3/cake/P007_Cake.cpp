/*
 * Builds the batter scene and steers every tool through the same cycle: touched, dragged, emptied
 * when it meets its target, sent back. Two signals drive the story forward: the track number of a
 * finished skeleton animation, and a tool's arrival back at its place. The used mark links them,
 * because it tells a spent tool from one that was merely dropped. Both layouts are built in init,
 * and currentJson_ names the one whose shadows the touch handlers hide and show.
 */
#include "games/homes1to3/cake/P007_Cake.h"

#include "core/scene/Props.h"
#include "core/scene/Usable.h"
#include "core/state/GameManager.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::CakeBatter, sceneOf<P007_Cake>, P007_Cake::asyncLoadSceneResource);

constexpr char kitchenLayout[] = "game/json/p007_001.json";
constexpr char mouldLayout[] = "game/json/p007_002.json";
// Skeletons and the hit marker are parked here at set-up, 400 to the left of their layout's
// origin.
const Vec2 outOfSight(-400, 0);

std::string skeletonFile(const std::string& name, const std::string& suffix) {
    return GameManager::getP007SkeletonPath(name, suffix);
}

} // namespace

void P007_Cake::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(kitchenLayout);
    // These are the same eight names that initSkeletonAnimation asks for. A skeleton added there
    // should be added here too, or it will not be loaded ahead of time.
    for (const char* name : {"choco", "choco02", "choco03", "choco04", "egg", "milk", "sugar", "flour"}) {
        HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(skeletonFile(name, ".json"),
                                                                 skeletonFile(name, ".atlas"));
    }
}

bool P007_Cake::init() {
    // The order matters: getAnimation adds its skeletons to the two layouts, so initSceneJson must
    // have created both. The first step that fails ends the chain and makes init fail.
    if (!PBase::init() || !initSceneJson() || !initSkeletonAnimation()) return false;
    // Measured once, in the kitchen layout's own coordinates. The whisk's ellipse hangs on it:
    // with the bowl at (600, 200), its centre would be (350, 270).
    bowlPosition_ = inKitchen(sprite("mixBowl"));
    whiskEllipse_ = {.center = bowlPosition_ + Vec2(-250, 70), .a = 60, .c = 5};
    return true;
}

bool P007_Cake::initSceneJson() {
    mouldJson_ = createSceneJsonWithFile(mouldLayout);
    hitMarker_ = HXSprite::create("game/03_minigame/p006/hit.png");
    // The call with an argument is the base's overload, which the header brings in with a using
    // declaration. Nothing below may touch sceneJson_ before it has succeeded.
    if (!mouldJson_ || !hitMarker_ || !initSceneJson(kitchenLayout)) return false;
    mouldJson_->setVisible(false);
    currentJson_ = sceneJson_;
    hitMarker_->setPosition(outOfSight);
    sceneJson_->addChild(hitMarker_, skeletonZ);

    // The click handler set by setClickJum recognises the bowl by this tag.
    layer("Bowl")->setTag(Bowl);
    // Not the whisk, which waits high above it.
    layer("Bowl")->setCustomizeTouchRect(sprite("mixBowl")->boundingBox());
    setClickJum(layer("Bowl"));
    for (const char* key : {"sugarjar001", "sugarjar002"}) setClickJum(sprite(key));
    for (const char* key : {"bg006", "bg007", "bg008", "bg009"}) setClickJum(mouldJson_->getSubSprite(key));
    setClickQBreath(sprite("bg007"));
    setClickQBreath(mouldJson_->getSubBase("bg004"));

    // The touch handlers tell tools apart by tag alone. A new tool needs its own case in
    // onToolItemWillMoveTo, whose default takes any remaining tag for a chocolate dish.
    const auto tool = [this](HXLayerJson* layout, const char* key, Tag tag) {
        HXSprite* found = layout->getSubSprite(key);
        found->setTag(tag);
        addListener(found);
        return found;
    };
    flour_ = tool(sceneJson_, "flour", Flour);
    milkBottle_ = tool(sceneJson_, "milkBottle", Milk);
    sugarSpoon_ = tool(sceneJson_, "sugarSpoon", Sugar);
    egg_ = tool(sceneJson_, "egg", Egg);
    whiteDish_ = tool(sceneJson_, "dish001", WhiteDish);
    darkDish_ = tool(sceneJson_, "dish002", DarkDish);
    whisk_ = tool(sceneJson_, "mixtrue_a", Whisk);
    batterBowl_ = tool(mouldJson_, "mixBowl002", BatterBowl);
    return true;
}

// Stops at the first skeleton that cannot be created, so once init has succeeded all eight
// pointers have been filled.
bool P007_Cake::initSkeletonAnimation() {
    return (chocoSkeleton_ = getAnimation("choco", sceneJson_)) &&
           (bowlSkeleton_ = getAnimation("choco02", mouldJson_)) &&
           (smallMouldSkeleton_ = getAnimation("choco03", mouldJson_)) &&
           (bigMouldSkeleton_ = getAnimation("choco04", mouldJson_)) &&
           (eggSkeleton_ = getAnimation("egg", sceneJson_)) &&
           (milkSkeleton_ = getAnimation("milk", sceneJson_)) &&
           (sugarSkeleton_ = getAnimation("sugar", sceneJson_)) &&
           (flourSkeleton_ = getAnimation("flour", sceneJson_));
}

HXSkeletonAnimation* P007_Cake::getAnimation(const std::string& name, HXLayerJson* layout) {
    auto* skeleton =
        HXSkeletonAnimation::createWithFile(skeletonFile(name, ".json"), skeletonFile(name, ".atlas"));
    if (!skeleton) return nullptr;
    skeleton->setName(name + "Skeleton");
    skeleton->setPosition(outOfSight);
    // All skeletons report to one handler, which learns only the track. Two animations with
    // different follow-ups therefore need different track numbers.
    skeleton->setCompleteListener([this](int track, int) { onAnimationCompleteCallBack(track); });
    layout->addChild(skeleton, skeletonZ);
    return skeleton;
}

void P007_Cake::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    runAction(after(0.5f, [this] { offerFlour(); }));
}

bool P007_Cake::onToolItemTouchAble(Node* node, HXTouchEvent* event) {
    HXBase* tool = convertToHXBase(node);
    // Tested before anything else, so a spent tool makes no sound and keeps its shadow and depth.
    if (tool->getUserTag() == used) return false;
    Common::sound.play("Common:0015");
    setUsable(tool, true);
    node->setZ(heldZ);
    stopHandMoveGuide();
    hideShadow(currentJson_, node);

    // Brings the tool to the finger in 0.3 seconds: for a touch at (500, 300), the flour heads for
    // (480, 330). The tag lets takeFromFinger stop this move without ending the tool's other
    // actions.
    const auto hopToFinger = [&](Vec2 offset) {
        node->runAction(moveTo(0.3f, event->touchPoint + offset), HopTag);
    };
    switch (node->tag()) {
    case Flour:
        stopFlourHint();
        hopToFinger({-20, 30});
        Common::sound.play("P007:0001");
        break;
    case Milk: hopToFinger({-10, 10}); break;
    case Sugar:
        stopSugarHint();
        // Must come before the hop, which it would otherwise cancel as well.
        node->stopAllActions();
        hopToFinger({});
        break;
    case Egg: hopToFinger({-20, 30}); break;
    case WhiteDish:
    case DarkDish:
        Common::sound.play(node->tag() == WhiteDish ? "P007:0011_princess" : "P007:0012_princess");
        stopActionWithTag(GuideTag);
        break;
    case Whisk: onWhiskTouched(); break;
    case BatterBowl:
        Common::sound.play("P007:0020");
        hopToFinger({-10, -50});
        // One above the held bowl, so that the batter's skeleton is not hidden behind it.
        bowlSkeleton_->setZ(heldZ + 1);
        break;
    }
    return true;
}

// Returning true lets the tool go on following the finger. False means this method has dealt with
// the move itself, either by stirring or by starting a pour.
bool P007_Cake::onToolItemWillMoveTo(Node* node, HXTouchEvent* event) {
    const int tag = node->tag();
    if (tag == Whisk) {
        stir(*event);
        return false;
    }
    if (tag == BatterBowl) {
        tryToFillMoulds(*event);
        return true;
    }
    const Node* target = sceneJson_->getSubNode(tag == Egg ? "eggHit" : "mixBowl");
    // The egg is tested against its own target, the others against the bowl. Flour that arrives
    // while flourBusy_ is set simply stays in the hand and is tested again on the next move.
    if (!isOneCollideWithOne(node, target) || (tag == Flour && flourBusy_)) return true;

    auto* tool = static_cast<HXSprite*>(node);
    takeFromFinger(tool, *event);
    // onNotifyOverToolRestored reads this mark when the tool gets back, and moves the story on
    // only if it is set.
    tool->setUserTag(used);
    switch (tag) {
    case Flour: pourFlour(); break;
    case Milk: pourMilk(); break;
    case Sugar: pourSugar(); break;
    case Egg: crackEgg(); break;
    default: pourChocolate(chocolateOf(tag));
    }
    return false;
}

void P007_Cake::onToolItemTouchEnded(Node* node, HXTouchEvent*) {
    switch (node->tag()) {
    // The whisk is not sent home: its actions are paused and the return skips restoreToolStatus.
    case Whisk: node->pauseActions(); return startWhiskHint();
    case Sugar: startSugarHint(); break;
    case Flour: Common::sound.play("P007:0001"); break;
    }
    restoreToolStatus(node);
}

// Runs when a tool is back in its place. Milk dropped short of the bowl only regains its shadow,
// since its user tag is not yet used; milk that was poured is put away with its shadow sprite.
void P007_Cake::onNotifyOverToolRestored(Node* node) {
    PBase::onNotifyOverToolRestored(node);
    showShadow(currentJson_, node);
    const int tag = node->tag();
    if (tag == BatterBowl) return onBatterBack();
    if (convertToHXBase(node)->getUserTag() != used) {
        if (tag == Flour) startFlourHint(6);
        if (tag == Sugar) showSugarSpoonQBreath();
        return;
    }
    switch (tag) {
    case Flour: return offerMilkSugarAndEgg();
    case Milk: return putAway({node, sprite("milkBottle_s")});
    case Sugar: return putAway({layer("sugarPour")});
    // The shadow was shown again at the top of this method, so the egg has to hide it once more.
    case Egg: hideShadow(sceneJson_, node); return putAway({layer("eggPour")});
    default: hideChoco(node); return offerWhisk();
    }
}

// Flour and mould animations have no case here, so their end only clears flourBusy_. The tracks
// after EggTrack, which is 6, count on: flour 7, sugar 8, milk 9.
void P007_Cake::onAnimationCompleteCallBack(int trackIndex) {
    flourBusy_ = false;
    switch (trackIndex) {
    case MilkTrack: return onMilkPoured();
    case SugarTrack: return onSugarPoured();
    case EggTrack: return onEggAnimationEnded();
    case WhiteTrack: return onChocolatePoured(WhiteDish);
    case DarkTrack: return onChocolatePoured(DarkDish);
    case BatterTrack:
        // The skeleton is tied to the bowl before the bowl sets off, so that both travel back
        // together. The bowl's arrival then leads to onBatterBack.
        bowlSkeleton_->followNode(batterBowl_, {}, true, true);
        return restoreToolStatus(batterBowl_);
    }
}

void P007_Cake::setClickJum(HXSprite* prop) {
    prop->noClickMoveEffect();
    prop->setOnClick([prop] { prop->runAction(propHop()); });
}

void P007_Cake::setClickJum(HXLayer* prop) {
    prop->noClickMoveEffect();
    prop->setOnClick([this, prop] {
        // The egg is about to join the bowl, and would land beside it.
        if (prop->tag() == Bowl && eggState_ == EggState::Cracked) return;
        prop->runAction(propHop(), JumpTag);
    });
}

void P007_Cake::setClickQBreath(HXBase* prop) {
    prop->noClickMoveEffect();
    prop->setOnClick([](Node* node, HXTouchEvent*) { playNodeScaleAni(node, 1, 1.5f); });
}

// Ends the drag while the finger may still be down, so that the pour alone decides where the tool
// goes.
void P007_Cake::takeFromFinger(HXSprite* tool, const HXTouchEvent& event) {
    setUsable(tool, false);
    tool->cancelThisTouch(event.touch);
    // Moves add up: what is left of the hop would carry the tool past the place where it pours.
    tool->stopActionsWithTag(HopTag);
}

void P007_Cake::slideIn(const std::string& range, bool stopOthers) {
    sceneJson_->playAnimation(range, stopOthers);
    Common::sound.play("Common:0006");
}

void P007_Cake::showGuideOnce(Vec2 start, float distance, float angle) {
    setMoveGuideParameter(start, distance, angle, 0, true);
    showMoveGuide();
}

void P007_Cake::sparkleInBowl(const std::string& particles, const std::string& sound) {
    Common::sound.play(sound);
    // The name is completed here: "star" would play particles/star.plist.
    playParticle("particles/" + particles + ".plist", sprite("mixBowl_001"), {200, 200}, particleZ);
}

} // namespace kovra
