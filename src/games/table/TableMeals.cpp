// Feeding a guest, the stages of a meal, and plates that fill up again.
#include "games/table/TableScene.h"

namespace kovra {

namespace {

constexpr float reachOfMouth = 80;
constexpr int liftedZ = 500;
constexpr int hopTag = 1540;
constexpr int biteStage = 2;
constexpr int lastStage = 3;

} // namespace

Vec2 TableScene::mouthAt(int chair) const {
    return guestAt(chair)->getModel()->getSkeleton()->getBoneWorldPosition("mouth");
}

void TableScene::hop(Node* thing) {
    thing->runAction(moveBy(0.1f, {-30, 30}), hopTag);
}

// Only the hop: a piece that is held while its plate refills must go on fading in.
void TableScene::stopHop(Node* thing) {
    thing->stopActionsWithTag(hopTag);
}

void TableScene::liftPiece(int chair) {
    HXSprite* piece = foodPieceAt(chair);
    Common::sound.play("Common:0015");
    hop(piece);
    // Counted from the saved order, not the current one, so lifting the piece twice does not raise
    // it by 1000.
    piece->setZ(piece->getSavedZOrder() + liftedZ);
    shooBirdFrom(chair);
}

void TableScene::returnPiece(int chair, float seconds) {
    HXSprite* piece = foodPieceAt(chair);
    // The hop goes first: it is a relative move, and one still running would push the piece off
    // its place.
    stopHop(piece);
    piece->restoreSavedZOrder();
    piece->restoreSavedPosition(seconds);
}

bool TableScene::offerPiece(int chair) {
    Character* guest = guestAt(chair);
    HXSprite* piece = foodPieceAt(chair);
    // The null test has to precede mouthAt, which uses the guest. A piece exactly 80 away misses.
    // A refused piece stays where it was dropped, since returnPiece is not called here.
    if (!guest || guest->getBusying() ||
        glm::distance(piece->worldPosition(), mouthAt(chair)) >= reachOfMouth) {
        Common::sound.play("Common:0009");
        return false;
    }
    // Stays set until finishMeal; meanwhile taps, reactions and a change of the guest are refused.
    guest->setBusying(true);
    // Whatever the guest was doing must not end by making them free again, or idle.
    guest->getModel()->stopAllActions();
    guest->getModel()->getSkeleton()->setCompleteListener({});
    piece->setEnabled(false, true);
    return true;
}

ModelBase* TableScene::createHandModel(int chair, Node* parent, int z) {
    Character* guest = guestAt(chair);
    guest->stopAllActions();
    ModelBase* hands = createModel(guest->getModel()->getModelNo());
    hands->setPosition(guest->getModel()->getPositionInNode(parent));
    parent->addChild(hands, z);
    // The parent owns the double and this is a weak pointer. finishMeal removes the double, so
    // createHandModel has to be called again before the next meal.
    places_[chair].hands = hands;
    return hands;
}

void TableScene::playWithHands(int chair, const std::string& animation, const std::string& handAnimation,
                               std::function<void()> done) {
    HXSkeletonAnimation* body = guestAt(chair)->getModel()->getSkeleton();
    HXSkeletonAnimation* hands = places_[chair].hands->getSkeleton();
    body->playAnimation(animation);
    // The body alone decides when the stage is over; the end of the double's animation is not
    // watched.
    body->setCompleteListener([done = std::move(done)](int, int) { done(); });
    hands->playAnimation(handAnimation);
    // Posed at once, or the whole double would show for a frame.
    hands->update(0);
}

void TableScene::eat(int chair, const Course& course) {
    // The bite shows in the meal's second stage, and is held from the first meal on.
    if (!course.bitePicture.empty()) holdPictures({course.bitePicture});
    for (Node* tool : course.cutlery) tool->setVisible(false);
    if (guestAt(chair)->isPrincessKovra()) {
        ModelBase* hands = places_[chair].hands;
        hands->setVisible(false);
        // With heroineSeconds at 3, the double would appear at 0.5 seconds and vanish at 3.5. The
        // doubles of other guests are not hidden here.
        hands->runAction(sequence(delay(handsWait), showNode(), delay(course.heroineSeconds), hideNode()));
    }
    playStage(chair, course, 1);
}

void TableScene::playStage(int chair, const Course& course, int stage) {
    // Stages 1 to 3 each call the next one on completion, and 4 ends the meal. From a plate of 3
    // portions, two meals leave 2 and 1 and the piece is enabled at once; the third leaves 0, and
    // resupply enables it later.
    if (stage > lastStage) {
        for (Node* tool : course.cutlery) tool->setVisible(true);
        finishMeal(chair);
        takePortion(chair);
        if (portionsAt(chair) == 0) return resupply(chair);
        return foodPieceAt(chair)->setEnabled(true, true);
    }
    shooBirdFrom(chair);
    if (stage == biteStage) {
        if (!course.bitePicture.empty())
            places_[chair].hands->setFoodCallback(foodCallback, course.biteSlot, course.bitePicture, false);
        Common::sound.play(course.biteSound);
    }
    // Stage 2 of an animation named "x" becomes "x2" for such a princess and "x02" for the others,
    // with "x2hand" or "x02hand" for the double.
    const int digits = guestAt(chair)->isPrincessOther() ? 1 : 2;
    const std::string animation = HXUtils::stringAddInt(course.animation, stage, digits);
    // The lambda copies course, so the caller's own may be gone before the later stages run.
    playWithHands(chair, animation, animation + "hand",
                  [this, chair, course, stage] { playStage(chair, course, stage + 1); });
}

void TableScene::foodCallback(HXSkeletonAnimation* skeleton, const std::string& slot, const std::string& file,
                              bool clear) {
    if (clear) {
        skeleton->clearSlotTexture(slot);
    } else {
        skeleton->setSlotTexture(slot, file);
    }
}

void TableScene::finishMeal(int chair) {
    // Set before offerNext, which does nothing until somebody has eaten.
    hasEaten_ = true;
    playParticle("particles/hearteat.plist", sceneJson_, sceneJson_->toNode(mouthAt(chair)) + Vec2(30, 0),
                 effectZ);
    offerNext();
    places_[chair].hands->removeFromParent();
    Character* guest = guestAt(chair);
    guest->setBusying(false);
    Common::sound.play(voiceOf(guest, Voice::Sated));
    restartIdling(guest);
}

void TableScene::takePortion(int chair) {
    places_[chair].portions = std::max(portionsAt(chair) - 1, 0);
}

Action* TableScene::refillFade() {
    return sequence(fadeOut(fadeSeconds), delay(refillAwaySeconds), fadeIn(fadeSeconds));
}

void TableScene::resupply(int chair) {
    foodPieceAt(chair)->setEnabled(false, true);
    fadeForRefill(chair);
    const auto conjure = [this, chair] {
        sparkleAt(chair);
        Common::sound.play("Common:0021");
    };
    const auto serve = [this, chair] {
        places_[chair].portions = fullPlate;
        react(guestAt(chair), HXUtils::randomInt(2) ? "aniNod" : "aniShoke");
        foodPieceAt(chair)->setEnabled(true, true);
    };
    // Timed to refillFade: the food is gone after 0.5 seconds, returns from 2.5, when conjure
    // sparkles, and is fully back at 3, when serve makes the piece usable. The guest is looked up
    // at that moment, so whoever sits there by then reacts.
    runAction(sequence(after(fadeSeconds + refillAwaySeconds, conjure), after(fadeSeconds, serve)));
}

} // namespace kovra
