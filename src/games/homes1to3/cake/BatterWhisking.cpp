// One of two chocolates, and three rounds of the whisk that colour the batter step by step.
#include "core/scene/Usable.h"
#include "games/homes1to3/cake/P007_Cake.h"

namespace kovra {

// Lets one of two chocolates be poured and then has the batter stirred until its colour is done.
// offerChocolate brings both dishes; pourChocolate sends the other one away and notes the choice,
// which later picks the batter sprites, and onChocolatePoured sends the empty dish home.
// offerWhisk swaps the sprite that slid in for whisk_, stir starts the rounds, and finishWhisking
// swaps back and opens the mould layout.
struct P007_Cake::Chocolate {
    // Also the beginning of the batter sprites' names, to which stir adds _00 and the round.
    const char* choice;
    const char* dish;
    const char* otherDish;
    const char* inDish;
    const char* inBowl;
    const char* animation;
    Track track;
};

namespace {

constexpr char whiskHint[] = "whiskHint";
constexpr float roundSeconds = 1.5f;
// One entry a round, and the length sets the number of rounds: a fourth entry would also need a
// fourth batter sprite for each choice.
constexpr const char* roundParticles[] = {"particles/008tool.plist", "particles/007mix001.plist",
                                          "particles/007mix002.plist"};

void showTransparent(Node* node) {
    node->setVisible(true);
    node->setOpacity(0);
}

} // namespace

// Any tag but WhiteDish gives the dark one. The entries are static, so pourChocolate's lambda may
// hold a reference through the flight.
const P007_Cake::Chocolate& P007_Cake::chocolateOf(int dishTag) {
    static constexpr Chocolate white{"mixW",       "dish001",  "dish002", "chocoW_inDish",
                                     "chocoMix_w", "aniWhite", WhiteTrack};
    static constexpr Chocolate dark{"mixB",       "dish002",  "dish001", "chocoB_inDish",
                                    "chocoMix_b", "aniBlack", DarkTrack};
    return dishTag == WhiteDish ? white : dark;
}

void P007_Cake::offerChocolate() {
    milkSkeleton_->setVisible(false);
    // Comes 0.6 s after putAway, whose slide takes 0.5 s, so the last tools have finished sliding
    // before they vanish.
    const auto clearTheTable = [this] {
        for (const char* key : {"eggPour", "sugarPour", "milkBottle", "milkBottle_s"}) {
            sceneJson_->getSubNode(key)->setVisible(false);
        }
        setUsable(whiteDish_, false);
        setUsable(darkDish_, false);
        slideIn("aniChocoWin");
    };
    const auto begin = [this] {
        for (HXSprite* dish : {whiteDish_.get(), darkDish_.get()}) {
            setUsable(dish, true);
            saveToolStatus(dish);
        }
        runAction(sequence(call([this] { showGuideOnce(darkDish_->position(), 400, 190); }),
                           after(5, [this] { showGuideOnce(whiteDish_->position(), 400, 180); })),
                  GuideTag);
    };
    runAction(sequence(after(0.6f, clearTheTable), after(0.6f, [this] { slideIn("aniChocoBin"); }),
                       after(0.6f, begin)));
}

void P007_Cake::pourChocolate(const Chocolate& chocolate) {
    stopHandMoveGuide();
    chocoChoice_ = chocolate.choice;
    // Goes first, so that the second dish can't be taken during the 0.8 s flight of the chosen
    // one.
    hideChoco(sprite(chocolate.otherDish));

    HXSprite* dish = sprite(chocolate.dish);
    const Vec2 place = bowlPosition_ + Vec2(150, 250);
    const auto pour = [this, &chocolate, dish, place] {
        dish->setVisible(false);
        chocoSkeleton_->setVisible(true);
        chocoSkeleton_->setPosition(place - Vec2(0, 100));
        chocoSkeleton_->playAnimation(chocolate.animation, false, chocolate.track);
        Common::sound.play("P007:0005");
        HXLayer* pieces = layer(chocolate.inBowl);
        // The pieces stay transparent for the second of delay before they fade in.
        showTransparent(pieces);
        pieces->runAction(sequence(delay(1), fadeIn(0.5f)));
    };
    dish->runAction(sequence(moveTo(0.8f, place), call(pour)));
}

void P007_Cake::onChocolatePoured(int dishTag) {
    const Chocolate& chocolate = chocolateOf(dishTag);
    HXSprite* dish = sprite(chocolate.dish);
    dish->setVisible(true);
    layer(chocolate.inDish)->setVisible(false);
    chocoSkeleton_->setVisible(false);
    restoreToolStatus(dish);
}

void P007_Cake::hideChoco(Node* dish) {
    // Caught on its way out, it would come back and could be poured as well.
    setUsable(convertToHXBase(dish), false);
    // The dish and its _s node move together; for dish002 the layout must have dish002_s.
    for (Node* thing : {dish, sceneJson_->getSubNode(sceneJson_->getSubKeyByNode(dish) + "_s")}) {
        thing->runAction(moveBy(0.5f, {1000, 0}));
    }
    Common::sound.play("Common:0006");
}

void P007_Cake::offerWhisk() {
    const auto bringWhisk = [this] {
        for (const char* key : {"dish001", "dish002", "dish001_s", "dish002_s"})
            sprite(key)->setVisible(false);
        slideIn("aniMixtruein", true);
    };
    const auto begin = [this] {
        Common::sound.play("P007:0006");
        sprite("mixtrue")->setVisible(false);
        whisk_->setVisible(true);
        showMixtureQBreath();
        startWhiskHint();
        hitMarker_->setPosition(inKitchen(whisk_));
        hitMarker_->runAction(forever(blink(0.5f, 1)), BlinkTag);
    };
    runAction(sequence(after(0.8f, bringWhisk), after(0.8f, begin)));
}

void P007_Cake::showMixtureQBreath() {
    playNodeScaleAni(whisk_, 1, 1.5f);
}

void P007_Cake::startWhiskHint() {
    startSchedule(whiskHint, 6, [this] { showMixtureQBreath(); });
}

void P007_Cake::onWhiskTouched() {
    hitMarker_->stopActionWithTag(BlinkTag);
    // The blink may be stopped in either phase, so the marker is hidden outright.
    hitMarker_->setVisible(false);
    stopSchedule(whiskHint);
}

// A round counts when it starts, so it takes the start of a fourth to finish.
void P007_Cake::stir(const HXTouchEvent& event) {
    if (HXUtils::canClick("P007:0018", 400)) Common::sound.play("P007:0018");
    // A round that was paused midway goes on from where it stopped.
    whisk_->resumeActions();
    // While the circle runs, further calls start nothing, so a round counts once.
    if (whisk_->actionWithTag(CircleTag)) return;
    // There are three entries: counts 1 to 3 each start a round, and 4 is more than 3, so the
    // whisking ends.
    if (++whiskCount_ > std::ssize(roundParticles)) return finishWhisking(event);

    HXSprite* batter = sprite(HXUtils::stringAddInt(chocoChoice_ + "_00", whiskCount_));
    showTransparent(batter);
    batter->runAction(fadeIn(roundSeconds));
    whisk_->runAction(CircleBy::createWithDuration(roundSeconds, whiskEllipse_), CircleTag);
    playParticle(roundParticles[whiskCount_ - 1], whisk_, {150, 150}, particleZ);
}

void P007_Cake::finishWhisking(const HXTouchEvent& event) {
    sparkleInBowl("place", "Common:0019");
    takeFromFinger(whisk_, event);
    whisk_->setVisible(false);
    sprite("mixtrue")->setVisible(true);
    slideIn("aniMixtrueout");
    runAction(after(1, [this] {
        goToNextScene(sceneJson_, mouldJson_);
        initSceneJson02();
    }));
}

} // namespace kovra
