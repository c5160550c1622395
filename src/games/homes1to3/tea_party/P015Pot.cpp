// The coffee pot, which fills the cup over which it is let go.
#include "games/homes1to3/tea_party/P015.h"

namespace kovra {

namespace {

constexpr int heldZ = 600;
constexpr float pouringScale = 0.35f;
constexpr float pulseInterval = 6;
// From the cup to the pouring skeleton, and from that to the pot.
const Vec2 pouringPlace{80, 10};
const Vec2 potFromSkeleton{-50, -12};

} // namespace

// The pot's first child is taken as its shadow and the second as its picture, so their order in
// the layout matters.
bool P015::initCoffeePot() {
    pot_ = sceneJson_->getSubLayer("coffee");
    if (!pot_ || pot_->children().size() < 2) return false;
    potShadow_ = pot_->children()[0].get();
    potPicture_ = pot_->children()[1].get();
    pot_->setVisible(true);
    pot_->saveCurrentPosition();
    pot_->saveCurrentZOrder();
    pot_->noClickMoveEffect();
    pot_->setMoveAble(true);
    pot_->setOnTouchAble([this] { return onPotTouchAble(); });
    pot_->setOnTouchEnded([this] { onPotTouchEnded(); });
    return true;
}

bool P015::onPotTouchAble() {
    // Refused while a pour runs, since the pot is then hidden and moved by the skeleton.
    if (potBusy_) return false;
    Common::sound.play("Common:0015");
    potHintOn_ = false;
    // The pulse loop runs on the scene and the pulse itself on the pot, so both have to be stopped
    // before the pot is carried.
    stopActionWithTag(potPulseTag);
    stopNodeScaleAction(pot_);
    pot_->stopAllActions();
    hop(pot_);
    potShadow_->setVisible(false);
    pot_->setZ(heldZ);
    return true;
}

void P015::onPotTouchEnded() {
    pot_->stopAllActions();
    // The first chair that fits wins, so if the pot's box covers two cups the lower number is
    // filled. The cup's position is converted to the pot's parent because the box is measured
    // there. A cup needs a guest and must not be in use for drinking; a full one may be filled
    // again.
    for (int chair = 0; chair < ChairCount; ++chair) {
        const bool underPot =
            pot_->boundingBox().contains(foodPieceAt(chair)->getPositionInNode(pot_->parent()));
        if (underPot && guestAt(chair) && cups_[chair].state != CupState::Drinking) return pour(chair);
    }
    pot_->runAction(sequence(moveTo(returnSeconds, pot_->getSavedPosition()), call([this] {
                                 settlePot();
                                 showPotScaleTips();
                             })));
}

// A skeleton does the pouring; the hidden pot follows it, and takes over again where it ends.
void P015::pour(int chair) {
    HXSkeletonAnimation* pourer = HXSkeletonAnimation::createWithFile(potSkeleton);
    if (!pourer) return pot_->restoreSavedPosition();
    // The player has found out how to pour, so the finger hint ends here for good.
    stopActionWithTag(cupHintTag);
    if (cupFingerShown_) hideFingerTips();
    potBusy_ = true;
    // In this state the cup refuses touches until the pour is over.
    cups_[chair].state = CupState::Filling;

    Node* table = pot_->parent();
    // The negative x scale mirrors the skeleton left to right.
    pourer->setScale(-pouringScale, pouringScale);
    // Starts where the pot's picture was let go, so the change from pot to skeleton shows no jump.
    pourer->setPosition(table->toNode(potPicture_->worldPosition()));
    table->addChild(pourer, effectZ);
    pot_->setVisible(false);
    pot_->followNode(pourer, potFromSkeleton);
    pourer->runAction(moveTo(returnSeconds, foodPieceAt(chair)->getPositionInNode(table) + pouringPlace));
    pourer->playAnimation("aniPour");
    pourer->setCompleteListener([this, pourer](int, int) {
        // Following has to end before the pot can be moved home on its own.
        pot_->followNode(nullptr);
        pot_->setVisible(true);
        showPotScaleTips();
        pourer->runActionDelayRemoveSelf(0.1f);
    });

    // The pot accepts touches and the cup can be carried only from here on, once the pot is back
    // in its place.
    const auto finish = [this, chair] {
        settlePot();
        potBusy_ = false;
        cups_[chair].state = CupState::Full;
    };
    // The steps add up: sound at 0.5 s, coffee from 0.8 s, the way home at 3.0 s and finish at 3.2
    // s. This clock is separate from the skeleton's listener, which has to have released the pot
    // by 3.0 s.
    pot_->runAction(sequence(after(0.5f, [] { Common::sound.play("P006:0025"); }),
                             after(0.3f, [this, chair] { showCoffeeWater(chair, fadeSeconds); }), delay(2.2f),
                             moveTo(0.2f, pot_->getSavedPosition()), call(finish)));
}

// Undoes the z order and shadow changes of onPotTouchAble.
void P015::settlePot() {
    pot_->restoreSavedZOrder();
    potShadow_->setVisible(true);
}

void P015::showPotScaleTips() {
    potHintOn_ = true;
    // The loop is started once and kept; later calls only switch the flag back on.
    if (actionWithTag(potPulseTag)) return;
    const auto pulse = [this] {
        // Looked up anew at each beat, so the pulse rests while no cup is empty and resumes when
        // one has been drunk.
        const bool someCupIsEmpty = std::ranges::count(cups_, CupState::Empty, &Cup::state) > 0;
        if (potHintOn_ && someCupIsEmpty) playNodeScaleAni(pot_, 1, 1.5f);
    };
    runAction(forever(after(pulseInterval, pulse)), potPulseTag);
}

} // namespace kovra
