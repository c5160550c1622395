// First the flour; then the milk, the sugar and the egg, in any order.
#include "core/scene/Usable.h"
#include "games/homes1to3/cake/P007_Cake.h"

namespace kovra {

namespace {

// Slides the flour in, then the milk, sugar and egg, and shows each going into the bowl. Tools are
// locked while they travel and unlocked once their resting state is saved, because
// restoreToolStatus sends them back to it. A pour moves the tool over the bowl and starts a
// skeleton there; the way home and the sparkle follow in a handler of their own, except for the
// flour, which does it all in one sequence. The milk, sugar and egg share lastInBowl_, so that
// each lies over the one before.
constexpr char flourHint[] = "flourHint";
constexpr char sugarHint[] = "sugarHint";
constexpr int ingredientsAfterFlour = 3;
// From the bottle to the origin of its skeleton.
const Vec2 milkOffset(30, -100);

void fadeInFromNothing(Node* node, float seconds) {
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(fadeIn(seconds));
}

// Fades in and grows to its full size together.
void appear(Node* node, float seconds) {
    fadeInFromNothing(node, seconds);
    // Growth starts from the scale the node has now, so the caller sets a smaller one first, as
    // pourFlour does with 0.4.
    node->runAction(scaleTo(seconds, 1));
}

} // namespace

void P007_Cake::offerFlour() {
    Common::sound.play("P007:0009_princess");
    sceneJson_->playAnimation("aniFlourin");
    setUsable(flour_, false);
    flourSkeleton_->followNode(sceneJson_->getSubNode("flourFollow"), {10, -50});
    flourSkeleton_->setVisible(false);
    runAction(after(0.5f, [this] {
        // Saved only now, when the slide has had its half second: saved sooner, the state would
        // hold a place on the way in.
        saveToolStatus(flour_);
        setUsable(flour_, true);
        setMoveGuideParameter(flour_->position(), 200, 180, 0, true);
        startHandMoveGuide(5);
        showFlourQBreath();
        startFlourHint(6.5f);
    }));
}

void P007_Cake::showFlourQBreath() {
    playNodeScaleAni(flour_, 1, 1.5f);
}

void P007_Cake::startFlourHint(float interval) {
    startSchedule(flourHint, interval, [this] { showFlourQBreath(); });
}

void P007_Cake::stopFlourHint() {
    stopSchedule(flourHint);
}

void P007_Cake::pourFlour() {
    constexpr float pourSeconds = 1.7f;
    constexpr float tilt = -100;
    const auto pour = [this] {
        flourSkeleton_->setVisible(true);
        flourSkeleton_->setZ(flour_->z() + 1);
        flourSkeleton_->playAnimation("aniPour", false, FlourTrack);
        Common::sound.play("P007:0002");
        HXSprite* heap = sprite("flour_inBowl");
        heap->setScale(0.4f);
        appear(heap, pourSeconds);
    };
    const auto finish = [this] {
        sparkleInBowl("place", "Common:0057");
        restoreToolStatus(flour_);
    };
    flourBusy_ = true;
    // The two tilts are relative, -100 and then 100, so the flour is upright again before it goes
    // home.
    flour_->runAction(sequence(moveTo(0.5f, bowlPosition_ + Vec2(150, 250)), rotateBy(0.5f, tilt),
                               after(0.2f, pour), delay(pourSeconds), rotateBy(0.5f, -tilt), call(finish)));
}

void P007_Cake::offerMilkSugarAndEgg() {
    const std::vector<HXSprite*> tools{milkBottle_, egg_, sugarSpoon_};
    for (HXSprite* tool : tools) setUsable(tool, false);
    slideIn("aniFlourout");
    slideIn("aniMilkin");
    // Runs 1.5 s after the method has returned, when the milk, sugar and egg have set off at 0,
    // 0.5 and 1 s. The vector is therefore copied into the lambda.
    const auto begin = [this, tools] {
        for (HXSprite* tool : tools) {
            setUsable(tool, true);
            saveToolStatus(tool);
        }
        milkBottle_->runAction(
            sequence(call([this] { showGuideOnce(milkBottle_->position(), 300, 215); }),
                     after(4, [this] { showGuideOnce(inKitchen(sugarSpoon_) - Vec2(0, 50), 280, 190); }),
                     after(4, [this] { showGuideOnce(inKitchen(egg_), 220, 160); })));
        startSugarHint();
    };
    runAction(sequence(after(0.5f, [this] { slideIn("aniSugarin"); }),
                       after(0.5f, [this] { slideIn("aniEggin"); }), after(0.5f, begin)));
}

// Stops the former float first, or each tick of the hint would add another. That ends any other
// action of the spoon too, so the hint has to be stopped before pourSugar moves it.
void P007_Cake::showSugarSpoonQBreath() {
    sugarSpoon_->stopAllActions();
    playNodeScaleAni(sugarSpoon_, 1, 1.5f);
    playSuspenEffect(sugarSpoon_, 1);
}

void P007_Cake::startSugarHint() {
    startSchedule(sugarHint, 6, [this] { showSugarSpoonQBreath(); });
}

void P007_Cake::stopSugarHint() {
    stopSchedule(sugarHint);
}

// Later means higher: if the first has z 5, the second gets 6 and the third 7, whichever
// ingredients they are. The first keeps the z it has.
void P007_Cake::layInBowl(Node* ingredient) {
    if (lastInBowl_) ingredient->setZ(lastInBowl_->z() + 1);
    lastInBowl_ = ingredient;
}

void P007_Cake::pourMilk() {
    const Vec2 place = bowlPosition_ + Vec2(100, 200);
    const auto pour = [this, place] {
        milkSkeleton_->setVisible(true);
        milkSkeleton_->setZ(heldZ + 1);
        milkSkeleton_->setPosition(place + milkOffset);
        milkSkeleton_->playAnimation("aniMilk", false, MilkTrack);
        Common::sound.play("P006:0014");
        milkBottle_->setVisible(false);
        layInBowl(sprite("milk_inBowl"));
        fadeInFromNothing(lastInBowl_, 1);
    };
    milkBottle_->runAction(sequence(moveTo(0.5f, place), call(pour)));
}

// The bottle stays hidden: its skeleton goes home with it.
void P007_Cake::onMilkPoured() {
    // The offset is the one pourMilk placed the skeleton with, so it doesn't jump when it starts
    // to follow the bottle.
    milkSkeleton_->followNode(milkBottle_, milkOffset, true, true);
    HXSprite* milk = sprite("milk");
    milk->setPositionY(milk->position().y - 20);
    restoreToolStatus(milkBottle_);
    sparkleInBowl("sushideco", "Common:0057");
}

void P007_Cake::pourSugar() {
    // The bowl's position counts in sceneJson_, but the spoon and the skeleton are placed in the
    // sugarPour layer, so the point goes through world coordinates.
    const Vec2 place = layer("sugarPour")->toNode(sceneJson_->toWorld(bowlPosition_ + Vec2(100, 200)));
    const auto pour = [this, place] {
        sugarSkeleton_->setVisible(true);
        sugarSkeleton_->setScale(2);
        sugarSkeleton_->setPosition(place);
        sugarSkeleton_->setTimeScale(0.8f);
        sugarSkeleton_->playAnimation("aniPour", false, SugarTrack);
        Common::sound.play("P006:0015");
        layInBowl(sprite("sugar_inBowl"));
        appear(lastInBowl_, 1.5f);
        sugarSpoon_->setVisible(false);
        sprite("sugar_001")->setVisible(false);
    };
    sugarSpoon_->setEnabled(false, true);
    sugarSpoon_->runAction(sequence(moveTo(0.5f, place), call(pour)));
}

void P007_Cake::onSugarPoured() {
    sugarSpoon_->setVisible(true);
    sugarSkeleton_->setVisible(false);
    restoreToolStatus(sugarSpoon_);
    sparkleInBowl("sushideco", "Common:0057");
}

void P007_Cake::crackEgg() {
    const Vec2 rim = layer("eggPour")->toNode(sceneJson_->toWorld(bowlPosition_ + Vec2(200, -30)));
    const auto knock = [this, rim] {
        eggSkeleton_->setVisible(true);
        eggSkeleton_->setPosition(rim);
        eggSkeleton_->playAnimation("aniEgg2", false, EggTrack);
        Common::sound.play("P007:0003");
        egg_->setVisible(false);
    };
    egg_->runAction(sequence(moveTo(0.5f, rim), call(knock)));
}

// Follows both egg animations, told apart by eggState_: after aniEgg2 the egg is still Whole, so
// it is lifted and aniEgg opens it; after aniEgg it is Cracked and goes into the bowl.
void P007_Cake::onEggAnimationEnded() {
    if (eggState_ == EggState::Whole) {
        eggState_ = EggState::Cracked;
        const auto open = [this] {
            eggSkeleton_->playAnimation("aniEgg", false, EggTrack);
            Common::sound.play("P007:0004");
        };
        eggSkeleton_->runAction(sequence(moveBy(0.5f, {-200, 400}), call(open)));
        return;
    }
    // Without its shells the skeleton is the egg in the bowl; the sprite only marks its place in the pile.
    eggState_ = EggState::InBowl;
    for (const char* shell : {"danke01", "danke02", "danke03", "danke04"})
        eggSkeleton_->setSlotOpacity(shell, 0);
    HXSprite* marker = sprite("egg_inBowl");
    marker->setVisible(false);
    // Must come before the skeleton is added, which takes over the z the marker gets here.
    layInBowl(marker);
    // Read before the skeleton leaves its parent, since its local position would mean another
    // place under the new one.
    const Vec2 where = eggSkeleton_->worldPosition();
    eggSkeleton_->removeFromParent(false);
    marker->parent()->addChild(eggSkeleton_, marker->z());
    eggSkeleton_->setPositionWorld(where);
    restoreToolStatus(egg_);
    sparkleInBowl("sushideco", "Common:0057");
}

// Counts one ingredient a call, however many things go. With the count at 2 the call makes it 3
// and offers the chocolate; a later call no longer matches.
void P007_Cake::putAway(std::initializer_list<Node*> things) {
    for (Node* thing : things) thing->runAction(moveBy(0.5f, {800, 0}));
    Common::sound.play("Common:0006");
    if (++ingredientCount_ == ingredientsAfterFlour) offerChocolate();
}

} // namespace kovra
