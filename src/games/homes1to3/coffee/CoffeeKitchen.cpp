// The kitchen table: beans into the mill, three turns of the crank, then two spoonfuls of coffee, one of
// sugar and hot water into the pot.
#include "core/scene/Usable.h"
#include "games/homes1to3/coffee/P006_Coffee.h"

namespace kovra {

namespace {

constexpr int turnsToGrind = 3;
constexpr int spoonfuls = 2;
constexpr int pouringZ = 1001;
// A playing speed for the skeletons, not a duration.
constexpr float slowly = 0.8f;
// Measured from coffeePot001, for the coffee spoon and the sugar spoon alike.
const Vec2 spoonOverPot{70, 250};

constexpr char grindingSound[] = "P006:0013";
constexpr char spoonfulSound[] = "P006:0015";
constexpr char stageDoneSound[] = "Common:0020";

void playGrindingSound() {
    // The sound is asked for on each move of a drag and on each early turn, so requests that
    // follow too closely are dropped.
    if (HXUtils::canClick(grindingSound, 200)) Common::sound.play(grindingSound);
}

void playMagic(Node* node, Vec2 at = {}) {
    playParticle("particles/magic.plist", node, at, 1000);
}

void praise(Node* node, Vec2 at = {}) {
    Common::sound.play("Common:0057");
    playMagic(node, at);
}

Action* jump() {
    // Two hops of height 60 with no sideways distance, so the node lands where it started.
    return jumpBy(0.5f, {}, 60, 2);
}

void fadeInLater(Node* node, float wait, float seconds) {
    // Made visible at opacity 0 first, so it works both for nodes hidden by visibility and for
    // those hidden by opacity.
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(sequence(delay(wait), fadeIn(seconds)));
}

void beckon(Node* spoon) {
    PBase::playNodeScaleAni(spoon, 1, 0);
    // The hint timer calls this again and again. The pulse may start afresh each time, but a
    // second float on top of a running one would add to its movement.
    if (!spoon->actionWithTag(PBase::FloatTag)) PBase::playSuspenEffect(spoon, 1);
}

std::string hintTimer(int nodeTag) {
    // One timer name for each node tag, so startHint and stopHint agree on it and several hints,
    // such as the spoon's and the pot's, can run side by side.
    return HXUtils::stringAddInt("hint", nodeTag);
}

} // namespace

void P006_Coffee::initKitchen() {
    for (const char* key : {"coffee001", "coffee002", "erea"}) inKitchen(key)->setVisible(false);
    for (const char* key : {"sugar001", "sugar002"}) inKitchen(key)->setOpacity(0);
    for (const char* key : {"bg007", "bg011", "bg001", "bg012", "bg004"}) setClickJum(inKitchen(key));
    HXLayer* pot = sceneJson_->getSubLayer("coffeepot");
    // The tag is what startHint and stopHint use to know the pot.
    pot->setTag(KitchenPot);
    setClickJum(pot);
}

void P006_Coffee::slideInKitchen(const std::string& animation, bool stopOthers) {
    Common::sound.play(slideSound);
    sceneJson_->playAnimation(animation, stopOthers);
}

void P006_Coffee::bringBag() {
    const auto slideIn = [this] {
        Common::sound.play("P006:0008_princess");
        slideInKitchen("aniPocketin", false);
    };
    const auto offer = [this] {
        HXSprite* bag = inKitchen("pocket");
        // Runs after the slide, so the places saved for the bag and the crank are those on the
        // table. The crank is saved here too but becomes usable only in onBeansPoured.
        saveToolStatus(bag);
        saveToolStatus(inKitchen("coffeeB"));
        setUsable(bag, true);
        shakeNodeWithRotateBy(bag);
        guideHand(placeOf(bag) - Vec2(0, 20), 250, 0);
    };
    runAction(sequence(after(2, slideIn), after(0.5f, offer)));
}

void P006_Coffee::pourBeans() {
    // Stays set until onBeansPoured, for as long as the skeleton stands in for the bag.
    pocketBusy_ = true;
    HXSprite* bag = inKitchen("pocket");
    const Vec2 mill = placeOf(inKitchen("coffeeA_001"));
    const auto tip = [this, bag, mill] {
        bag->setVisible(false);
        skeletons_[Beans]->setVisible(true);
        skeletons_[Beans]->setPosition(mill + Vec2(0, 40));
        play(Beans, "aniBeans", slowly);
        Common::sound.play("P006:0011");
    };
    // Runs three times, at 1.5, 1.8 and 2.2 s from the start, and lifts the beans by 15 each time,
    // 45 in all, while the skeleton pours.
    const auto heapUp = [this] {
        HXSprite* beans = inKitchen("coffee001");
        beans->setVisible(true);
        beans->setPositionY(beans->position().y + 15);
    };
    bag->runAction(sequence(moveTo(0.5f, mill + Vec2(-225, 330)), after(0.2f, tip), after(0.8f, heapUp),
                            after(0.3f, heapUp), after(0.4f, heapUp)));
}

void P006_Coffee::onBeansPoured() {
    HXSprite* beans = inKitchen("coffee001");
    praise(beans, beans->contentSize().center());
    // The crank can be taken from now on, so the mill can't be turned while it is empty.
    setUsable(inKitchen("coffeeB"), true);
    putAway(Beans);
    inKitchen("pocket")->setVisible(true);
    restoreToolStatus(inKitchen("pocket"));
    beansPoured_ = true;
    pocketBusy_ = false;
}

void P006_Coffee::onBagBack() {
    // The bag also comes back when it is let go away from the mill. It then stays on offer and the
    // story doesn't move on.
    if (!beansPoured_) return;
    slideInKitchen("aniPocketout", false);
    guideHand(placeOf(inKitchen("coffeeB")) + Vec2(0, 100), 200, 180);
}

void P006_Coffee::mountCrank() {
    Common::sound.play("P006:0012");
    const Vec2 mill = placeOf(inKitchen("coffeeA_001"));
    inKitchen("coffeeB")->setVisible(false);
    // The hidden crank is moved to the mill, so when onGrinderTurned shows it again it sets off
    // for home from there.
    inKitchen("coffeeB")->setPosition(mill);
    blinkHitMarker(mill + Vec2(30, 150));

    HXSkeletonAnimation* crank = skeletons_[Grinding];
    crank->noClickMoveEffect();
    crank->setPosition(mill - Vec2(0, 10));
    crank->setVisible(true);
    praise(crank);
    // Started at speed 0, the animation stands still until a sideways drag sets its time scale to
    // 1. Lifting the finger sets it back to 0, so progress between drags is kept.
    play(Grinding, "aniCoffeeb", 0);
    crank->setOnTouchAble([this] {
        hideHitMarker();
        return true;
    });
    // The mill grinds audibly under any drag, but only a sideways one turns the crank.
    crank->setOnWillMoveTo([crank](Node*, HXTouchEvent* event) {
        // A finger may still be down when the last turn puts the crank away; the check keeps that
        // drag from grinding on.
        if (!crank->isVisible()) return false;
        playGrindingSound();
        if (event->isDragOutLeftRight(20, 50, 10)) crank->setTimeScale(1);
        // False in every case: the drag drives the animation and must not carry the crank off the
        // mill.
        return false;
    });
    crank->setOnTouchEnded([crank] {
        crank->setTimeScale(0);
        Common::sound.stop(grindingSound);
    });
}

void P006_Coffee::onGrinderTurned(int turns) {
    // With turnsToGrind at 3, turns 1 and 2 only grind on, and the third swaps the beans for the
    // ground coffee and frees the crank.
    if (turns < turnsToGrind) return playGrindingSound();
    hideHitMarker();
    putAway(Grinding);
    inKitchen("coffeeB")->setVisible(true);
    inKitchen("coffee002")->setVisible(true);
    inKitchen("coffee001")->setVisible(false);
    restoreToolStatus(inKitchen("coffeeB"));
    beansGround_ = true;
    Common::sound.play(stageDoneSound);
    playFixedParticle("yellowstar", winSize_.center());
}

void P006_Coffee::onCrankBack() {
    inKitchen("coffeeSp_a")->setVisible(false);
    // A crank that comes back before the grinding is done changes nothing more.
    if (!beansGround_) return;
    const auto loadSpoon = [this] {
        // Saved half a second after the spoon's slide begins, so its home is the place where it
        // came to rest.
        saveToolStatus(inKitchen("Spoon"));
        inKitchen("coffeeSp_a")->setVisible(true);
    };
    const auto offerSpoon = [this] {
        setUsable(inKitchen("Spoon"), true);
        showSpoonQBreathAni();
        startHint(CoffeeSpoon);
        slideInKitchen("aniPotin");
        guideHand(placeOf(inKitchen("Spoon")), 350, 20);
        startHint(KitchenPot);
    };
    slideInKitchen("aniCoffeeBout");
    // Each wait counts from the step before: the bowl moves at 0.5 s, the spoon comes at 1 s, is
    // loaded at 1.5 s and offered at 2 s, and the pot hops at 3.5 s.
    runAction(sequence(after(0.5f, [this] { sceneJson_->playAnimation("aniBowlmove", true); }),
                       after(0.5f, [this] { slideInKitchen("aniSpoonin"); }), after(0.5f, loadSpoon),
                       after(0.5f, offerSpoon),
                       after(1.5f, [this] { sceneJson_->getSubNode("coffeepot")->runAction(jump()); })));
}

void P006_Coffee::takeSpoon(Node* spoon) {
    // Floating, pulsing and guiding would pull the spoon about under the finger. The timer has to
    // stop as well, or its next tick would start them again.
    for (int tag : {FloatTag, PulseTag, GuideTag}) spoon->stopActionsWithTag(tag);
    stopHint(spoon->tag());
}

// Puts the track's skeleton in the place of the spoon for the grounds and the sugar alike. The
// spoon stays hidden until onGroundsPoured or onSugarPoured shows it again.
void P006_Coffee::showSpoonTipping(Track track, Node* spoon, Vec2 place) {
    HXSkeletonAnimation* standIn = skeletons_[track];
    standIn->setPosition(place);
    standIn->setZ(pouringZ);
    standIn->setScale(2);
    standIn->setVisible(true);
    spoon->setVisible(false);
    Common::sound.play(spoonfulSound);
    play(track, "aniPour", track == Grounds ? slowly : 1);
}

void P006_Coffee::pourGrounds() {
    HXSprite* spoon = inKitchen("Spoon");
    HXSprite* grounds = inKitchen("coffeePot001");
    const Vec2 overPot = placeOf(grounds) + spoonOverPot;
    constexpr float reach = 0.5f;
    // The coffee spoon rests over the pot a moment before it tips; the sugar spoon tips at once.
    constexpr float rest = 0.5f;
    spoon->runAction(moveTo(reach, overPot));
    runAction(after(reach + rest, [=, this] {
        showSpoonTipping(Grounds, spoon, overPot);
        // Only the first spoonful fades the heap in; doing so again would make the coffee already
        // in the pot vanish for a moment. Each spoonful lifts the heap by 20, so two lift it by
        // 40.
        if (groundsSpoonCount_ == 0) fadeInLater(grounds, 0.6f, 0.5f);
        grounds->runAction(sequence(delay(0.6f), moveBy(0.5f, {0, 20})));
    }));
}

void P006_Coffee::onGroundsPoured() {
    HXSprite* grounds = inKitchen("coffeePot001");
    praise(grounds, grounds->contentSize().center());
    putAway(Grounds);
    HXSprite* spoon = inKitchen("Spoon");
    spoon->setVisible(true);
    // The spoon reappears where its skeleton stood and goes home from there. It is empty now;
    // onCoffeeSpoonBack fills it again if another spoonful is due.
    spoon->setPosition(skeletons_[Grounds]->position());
    inKitchen("coffeeSp_a")->setVisible(false);
    restoreToolStatus(spoon);
    ++groundsSpoonCount_;
}

void P006_Coffee::onCoffeeSpoonBack() {
    // Reached after a pour and also when the spoon is let go without one. With a count of 0 or 1
    // it is loaded and offered again, with the hint that takeSpoon stopped; at 2 the sugar
    // follows.
    if (groundsSpoonCount_ < spoonfuls) {
        inKitchen("coffeeSp_a")->setVisible(true);
        setUsable(inKitchen("Spoon"), true);
        showSpoonQBreathAni();
        return startHint(CoffeeSpoon);
    }
    const auto offerSugar = [this] {
        HXSprite* spoon = inKitchen("sugarSpoon");
        setUsable(spoon, true);
        // The sugar spoon is offered 1 s after its slide starts, so the saved place is its resting
        // place.
        saveToolStatus(spoon);
        showSugarSpoonQBreathAni();
        startHint(SugarSpoon);
        guideHand(placeOf(spoon), 250, 180);
    };
    playMagic(inKitchen("sugar001"));
    runAction(sequence(after(0.2f, [this] { slideInKitchen("aniBowlout"); }),
                       after(0.2f, [this] { sceneJson_->playAnimation("aniPotMove", true); }),
                       after(0.7f, [this] { slideInKitchen("aniSugar"); }), after(1, offerSugar)));
}

void P006_Coffee::pourSugar() {
    HXSprite* spoon = inKitchen("sugarSpoon");
    const Vec2 overPot = placeOf(inKitchen("coffeePot001")) + spoonOverPot;
    const auto tip = [=, this] {
        showSpoonTipping(Sugar, spoon, overPot);
        for (const char* key : {"sugar001", "sugar002"}) fadeInLater(inKitchen(key), 0.6f, 0.5f);
    };
    spoon->runAction(sequence(moveTo(0.5f, overPot), call(tip)));
}

void P006_Coffee::onSugarPoured() {
    sugarPoured_ = true;
    putAway(Sugar);
    inKitchen("sugarSpoon")->setVisible(true);
    // Not to be confused with sugar001, which pourSugar has faded in and which stays.
    inKitchen("sugar_001")->setVisible(false);
    restoreToolStatus(inKitchen("sugarSpoon"));
}

void P006_Coffee::onSugarSpoonBack() {
    // The spoon came back unused. takeSpoon had stopped its pulse and its timer, so both are
    // started again.
    if (!sugarPoured_) {
        showSugarSpoonQBreathAni();
        return startHint(SugarSpoon);
    }
    const auto offerKettle = [this] {
        HXSprite* kettle = inKitchen("kettle001");
        setUsable(kettle, true);
        saveToolStatus(kettle);
        kettle->runAction(jump());
        startHint(Kettle);
        guideHand(placeOf(kettle), 250, 180);
    };
    praise(inKitchen("sugar001"));
    sceneJson_->playAnimation("aniSugarout", true);
    runAction(sequence(after(0.7f, [this] { slideInKitchen("aniHandin"); }),
                       after(0.2f, [this] { slideInKitchen("aniGloveout"); }), after(1, offerKettle)));
}

void P006_Coffee::pourWater() {
    HXSprite* kettle = inKitchen("kettle001");
    const Vec2 besidePot = placeOf(inKitchen("coffeePot001")) + Vec2(370, 20);
    const auto handOver = [=, this] {
        skeletons_[Water]->setPosition(besidePot);
        skeletons_[Water]->setVisible(true);
        skeletons_[Water]->setZ(pouringZ);
        kettle->setVisible(false);
    };
    const auto tip = [this] {
        Common::sound.play("P006:0014");
        play(Water, "aniWater", slowly);
        // The water begins to show 1.5 s after the kettle tips and is fully there 1.5 s later.
        for (const char* key : {"coffeePot002", "coffeePot003"}) fadeInLater(inKitchen(key), 1.5f, 1.5f);
    };
    // The steam hangs on sugar001, and showStove clears it by removing the children of that node.
    // Moved to another parent, it would outlast the kitchen.
    const auto steam = [this] { playParticle(steamParticles, inKitchen("sugar001"), {80, 20}, effectZ); };
    kettle->runAction(sequence(moveTo(0.5f, besidePot + Vec2(-30, 170)), call(handOver), after(0.5f, tip),
                               after(1, steam)));
}

void P006_Coffee::onWaterPoured() {
    putAway(Water);
    inKitchen("kettle001")->setVisible(true);
    restoreToolStatus(inKitchen("kettle001"));
    waterPoured_ = true;
    Common::sound.play(stageDoneSound);
    playFixedParticle("minigame_complete", winSize_.center());
}

void P006_Coffee::onKettleBack() {
    // A kettle let go without pouring just gets its reminder back.
    if (!waterPoured_) return startHint(Kettle, 5);
    // The mask goes up first, and half a second later showStove shifts the layouts behind it.
    const auto leaveKitchen = [this] {
        showMaskLayer();
        currentJson_ = stoveJson_;
    };
    slideInKitchen("aniKettleout");
    setProgressStarNum(1, true);
    // The pot can be tapped to the last, which starts its hint again.
    const auto moveOn = [this] {
        for (int tag : {CoffeeSpoon, SugarSpoon, Kettle, KitchenPot}) stopHint(tag);
        showStove();
    };
    runAction(sequence(after(0.7f, leaveKitchen), after(0.5f, moveOn)));
}

void P006_Coffee::startHint(int nodeTag, float interval) {
    // Other tags start a timer that does nothing, so a new kind of hint needs a case of its own
    // here.
    startSchedule(hintTimer(nodeTag), interval, [this, nodeTag] {
        switch (nodeTag) {
        case CoffeeSpoon: return showSpoonQBreathAni();
        case SugarSpoon: return showSugarSpoonQBreathAni();
        case Kettle: return showKettleQBreathAni();
        case KitchenPot: return showCoffeePotQBreathAni();
        }
    });
}

void P006_Coffee::stopHint(int nodeTag) {
    stopSchedule(hintTimer(nodeTag));
}

void P006_Coffee::showSpoonQBreathAni() {
    beckon(inKitchen("Spoon"));
}

void P006_Coffee::showSugarSpoonQBreathAni() {
    beckon(inKitchen("sugarSpoon"));
}

void P006_Coffee::showKettleQBreathAni() {
    // The kettle and the pot only pulse. Unlike the spoons they don't float, so there is no
    // lasting movement to end when they are touched.
    playNodeScaleAni(inKitchen("kettle001"), 1, 0);
}

void P006_Coffee::showCoffeePotQBreathAni() {
    playNodeScaleAni(sceneJson_->getSubNode("coffeepot"), 1, 0);
}

} // namespace kovra
