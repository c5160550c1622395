// Coffee: three copies of the player's cup, which are carried to the guests and drunk empty.
#include "games/homes1to3/tea_party/P015.h"

namespace kovra {

namespace {

// Among the children of the cup's layer.
constexpr size_t firstPartIndex = 2;
// Index 7 needs at least eight children, so a shorter layer fails initCup at this lookup, before a
// single part is read.
constexpr size_t decorationIndex = 7;
constexpr int overlayZ = 600;
// Above the overlays, which hang in the same layout at 600, so a carried cup passes in front of
// them.
constexpr int carriedZ = 1000;

// In a sequence these waits add up: 0.5 followed by 2.8 sounds at 0.5 s and at 3.3 s.
Action* sipAfter(float seconds) {
    return after(seconds, [] { Common::sound.play("P006:0024"); });
}

} // namespace

bool P015::initFoodCoffee(HXLayer* cup) {
    for (int chair = 0; chair < ChairCount; ++chair) {
        if (!initCup(chair, serveCopy(cup, chair))) return false;
    }
    return true;
}

// Fails on the first missing part, which also ends the loop over the chairs and leaves the later
// ones without a cup.
bool P015::initCup(int chair, const Node* place) {
    const auto& children = place->children();
    HXBase* decorations =
        children.size() > decorationIndex ? convertToHXBase(children[decorationIndex]) : nullptr;
    if (!decorations) return false;
    Cup& cup = cups_[chair];
    for (size_t i = 0; i < cup.parts.size(); ++i) {
        cup.parts[i] = dynamic_cast<HXSprite*>(children[firstPartIndex + i].get());
        if (!cup.parts[i]) return false;
        // The visibility, position and opacity saved here are the resting state that all later
        // steps return to, so they must be taken before anything hides or moves a part.
        cup.parts[i]->saveCurrentVisible();
        cup.parts[i]->saveCurrentPosition();
        cup.parts[i]->saveCurrentOpacity();
    }
    cup.overlay = decorations->cloneToNode(sceneJson_, overlayZ)->nodeInstance();
    cascadeOpacity(cup.overlay);
    // The clone hangs in the scene layout and no longer under the cup's layer, so it has to be
    // given that layer's opacity by hand.
    cup.overlay->setOpacity(place->opacity());

    // Only the body is registered as the piece that takes touches. The other parts come along
    // through the will-move callback set below.
    setFoodPiece(
        chair, cup.parts[Body], [this, chair] { return onCoffeeCupTouchAble(chair); },
        [this, chair] { onCoffeeCupTouchEnded(chair); });
    cup.parts[Body]->setOnWillMoveTo([this, chair](Node*, HXTouchEvent* event) {
        onCoffeeCupWillMoveTo(chair, event->touchPoint);
        return true;
    });
    return true;
}

// Picks the cup up only when it is Full; in the other states the touch is refused after the sound.
// The real parts are hidden but remain what is moved, while the player sees copies that follow
// them.
bool P015::onCoffeeCupTouchAble(int chair) {
    Common::sound.play("Common:0015");
    if (cups_[chair].state != CupState::Full) return false;
    showCopyCoffeeCup(chair);
    hideCoffeeCup(chair);
    for (Node* part : cups_[chair].parts) hop(part);
    return true;
}

// The body moves by itself.
void P015::onCoffeeCupWillMoveTo(int chair, Vec2 target) {
    // The body must still be at its old place here, because the step is the target minus that
    // place. With the body at (100, 50), the target at (130, 40) and the coffee at (102, 60), the
    // coffee goes to (132, 50) and keeps its offset of (2, 10).
    const Node* body = foodPieceAt(chair);
    for (Node* part : cups_[chair].parts) {
        if (part != body) part->setPosition(part->position() + target - body->position());
    }
}

void P015::onCoffeeCupTouchEnded(int chair) {
    const bool accepted = offerPiece(chair);
    // Set at once and not after the flight home, so that in the meantime the cup can be neither
    // picked up again nor chosen by the pot.
    if (accepted) cups_[chair].state = CupState::Drinking;
    // The parts fly home in both cases; an accepted cup is drunk from its own place at the table.
    for (HXSprite* part : cups_[chair].parts) {
        stopHop(part);
        part->restoreSavedPosition(returnSeconds);
    }
    runAction(after(returnSeconds, [this, chair, accepted] {
        // The real parts come back before the copies go, so the cup does not blink out in between.
        // Drinking starts last because it hides the real parts again.
        showCoffeeCup(chair);
        removeCopyCoffeeCup(chair);
        if (accepted) drink(chair);
    }));
}

void P015::showCopyCoffeeCup(int chair) {
    for (HXSprite* part : cups_[chair].parts) {
        HXBase* copy = part->cloneToNode(sceneJson_, carriedZ);
        copy->followNode(part, {}, true, true);
        // A part that was hidden at the start stays hidden in the copy, whatever its visibility is
        // at this moment.
        copy->nodeInstance()->setVisible(part->getSavedVisible());
        cups_[chair].copies.push_back(copy->nodeInstance());
    }
}

void P015::removeCopyCoffeeCup(int chair) {
    // The list is emptied before the nodes are removed, so a second call finds nothing to do.
    for (Node* copy : std::exchange(cups_[chair].copies, {})) copy->removeFromParent();
}

void P015::showCoffeeCup(int chair) {
    for (HXSprite* part : cups_[chair].parts) part->restoreSavedVisible();
}

void P015::hideCoffeeCup(int chair) {
    for (Node* part : cups_[chair].parts) part->setVisible(false);
}

// Fades from the current opacity to the saved one, which after hideCoffeeWater means from 0. The
// parts are also made visible, since opacity alone would not show a hidden one.
void P015::showCoffeeWater(int chair, float seconds) {
    for (const CupPart which : {Coffee, Art}) {
        HXSprite* part = cups_[chair].parts[which];
        part->setVisible(true);
        part->restoreSavedOpacity(seconds);
    }
}

void P015::hideCoffeeWater(int chair) {
    for (const CupPart which : {Coffee, Art}) cups_[chair].parts[which]->setOpacity(0);
}

// The cup leaves the table for as long as the guest holds one.
void P015::drink(int chair) {
    const Character* guest = guestAt(chair);
    ModelBase* hands = createHandModel(chair, sceneJson_, handZ);
    // The guest's cup shows the same picture on the coffee as the cup on the table.
    hands->getSkeleton()->setSlotTexture("art", cups_[chair].parts[Art]->getSpriteFileName());
    // The two hand animation names differ only in the case of one letter, so neither can be
    // respelled to match the other.
    playWithHands(chair, "aniDrink", guest->isPrincessOther() ? "aniDrinkHand" : "aniDrinkhand",
                  [this, chair] { finishDrink(chair); });

    if (guest->isPrincessKovra()) {
        const auto putDown = [this, chair] {
            showCoffeeCup(chair);
            hideCoffeeWater(chair);
        };
        hands->setVisible(false);
        // This runs on the hands: they appear after handsWait, just as the table cup vanishes, and
        // the cup is put down 0.3 + 2.5 + 1 = 3.8 s later.
        hands->runAction(sequence(after(handsWait, [this, chair] { hideCoffeeCup(chair); }), showNode(),
                                  sipAfter(0.3f), sipAfter(2.5f), after(1, putDown), hideNode()));
        return;
    }
    hideCoffeeCup(chair);
    runAction(guest->isPrince() ? sequence(sipAfter(0.5f), sipAfter(2.8f))
                                : sequence(sipAfter(0.9f), sipAfter(3.2f)));
}

void P015::finishDrink(int chair) {
    finishMeal(chair);
    cups_[chair].state = CupState::Empty;
    showPotScaleTips();
    showCupFingerTips(chair);
    foodPieceAt(chair)->setEnabled(true, true);
    // For guests other than Kovra this is where the cup returns to the table. For her putDown has
    // the same two calls, and repeating them changes nothing.
    showCoffeeCup(chair);
    hideCoffeeWater(chair);
}

void P015::showCupFingerTips(int chair) {
    // The flag is cleared by the first call that finds it set, so one chair at most starts the
    // loop.
    if (!std::exchange(firstDrinkHint_, false)) return;
    const auto hint = [this, chair] {
        // Gives way to a finger that is already moving. The second flag marks the finger as this
        // hint's own, which lets pour hide it without touching another one.
        if (fingerTipRunning_) return;
        fingerTipRunning_ = cupFingerShown_ = true;
        moveFingerTips(potPicture_->worldPosition(), foodPieceAt(chair)->worldPosition(), fingerZ, 2, 1);
        // Runs without the tag, so the flags are still cleared when pour stops the loop.
        runAction(after(4, [this] { fingerTipRunning_ = cupFingerShown_ = false; }));
    };
    // First shown after 6 s, then every 10 s, at 16 and 26, until pour stops it by its tag.
    runAction(forever(sequence(after(6, hint), delay(4))), cupHintTag);
}

} // namespace kovra
