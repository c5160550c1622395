// The butterfly, which only passes, and the bird, which eats from a plate until it is chased away.
#include "games/table/TableScene.h"

namespace kovra {

namespace {

constexpr float firstFlightWait = 10;
// The repeating schedule starts only once the first flight has begun, so this interval counts from
// that flight and not from the scene's start.
constexpr float flightInterval = 30;
constexpr float butterflySegmentSeconds = 3;
constexpr int visitorZ = 500;
constexpr int pecksPerVisit = 3;
constexpr char wingSound[] = "Common:0056";

// It stays hidden until its first flight, because a wide window shows the place where it waits.
HXSkeletonAnimation* addVisitor(const std::string& skeleton, const std::string& animation, Node* parent) {
    // Returns null when the skeleton cannot be created; initButterflyAndBird checks for that
    // before it uses either visitor.
    HXSkeletonAnimation* visitor = HXSkeletonAnimation::createWithFile(skeleton);
    if (!visitor) return nullptr;
    visitor->playAnimation(animation, true);
    visitor->setPosition(-50, 0);
    visitor->setVisible(false);
    parent->addChild(visitor, visitorZ);
    return visitor;
}

} // namespace

bool TableScene::initButterflyAndBird() {
    butterfly_ = addVisitor("game/skeleton/butterfly/butterfly", "aniButterfly", frame_->parent());
    bird_ = addVisitor("game/skeleton/bird/bird", "aniFly", frame_->parent());
    const auto flutters = HXUtils::readBezierActionPlist("game/03_minigame/p014/butterfly.plist",
                                                         butterflySegmentSeconds, false);
    const auto flights =
        HXUtils::readBezierActionPlist(setting_.birdPaths, setting_.birdSegmentSeconds, false);
    // The bird's file holds two paths for each chair, the arrival at the even index and the
    // departure at the odd one, so chair 1 uses flights 2 and 3. A shorter list must fail here,
    // before the loop below indexes it.
    if (!butterfly_ || !bird_ || flutters.empty() || flights.size() < 2 * ChairCount) return false;

    bird_->setScaleX(-1);
    bird_->noClickMoveEffect()->setOnClick([this] { onBirdClicked(); });
    for (const auto& curve : flutters) butterflyPaths_.push_back(sequence(curve));
    for (int chair = 0; chair < ChairCount; ++chair) {
        // landBird comes last in the sequence, so the bird counts as landed only after the whole
        // path has been flown.
        birdArrivals_.push_back(sequence(call([] { Common::sound.play(wingSound); }),
                                         sequence(flights[2 * chair]), call([this] { landBird(); })));
        birdDepartures_.push_back(sequence(flights[2 * chair + 1]));
    }
    runAction(after(firstFlightWait, [this] {
        flySchedulor();
        startSchedule("flySchedulor", flightInterval, [this] { flySchedulor(); });
    }));
    return true;
}

void TableScene::flySchedulor() {
    // While nothing attracts the bird the butterfly flies; otherwise each of the two has an even
    // chance.
    beginFly(attractsBird() && HXUtils::randomInt(2) ? bird_ : butterfly_);
}

void TableScene::beginFly(HXSkeletonAnimation* visitor) {
    Action* flight = nullptr;
    if (visitor == bird_.get()) {
        // The argument is an exclusive bound. Without a guest in the right chair, RightChair
        // itself is the bound, so that chair cannot be drawn. The landing, the pecking and the
        // departure all read birdTarget_ later, so it must keep its value for the whole visit.
        birdTarget_ = HXUtils::randomInt(guestAt(RightChair) ? ChairCount : RightChair);
        flight = birdArrivals_[birdTarget_];
    } else {
        visitor->setSkin(HXUtils::randomInt(2) ? "1" : "2");
        flight = butterflyPaths_[HXUtils::randomInt(butterflyPaths_.size())];
    }
    visitor->runAction(spawn(flight, showNode()));
}

void TableScene::landBird() {
    birdLanded_ = true;
    Common::sound.play("Common:0070");
    bird_->playAnimation("aniJump");
    bird_->setCompleteListener([this](int, int) { startPecking(); });
}

void TableScene::startPecking() {
    Character* guest = guestAt(birdTarget_);
    react(guest, guest->isPrincessKovra() ? "aniShoke" : "aniSad");
    bird_->playAnimation("aniEat", true);
    // Each completed round of eating takes one portion. Counts 1 and 2 return early; count 3
    // resupplies the chair and sends the bird off.
    bird_->setCompleteListener([this](int, int pecks) {
        takePortion(birdTarget_);
        if (pecks < pecksPerVisit) return;
        resupply(birdTarget_);
        sendBirdOff(setting_.birdSatedSound);
    });
}

// Ends a visit, whether the bird is sated or chased away. The listener has to go before the
// looping flight animation starts, or its rounds would go on taking portions. The old actions are
// stopped before the departure is run, as stopping them afterwards would cancel it.
void TableScene::sendBirdOff(const char* sound) {
    birdLanded_ = false;
    bird_->setCompleteListener({});
    bird_->stopAllAnimation();
    bird_->stopAllActions();
    bird_->setToSetupPose();
    bird_->playAnimation("aniFly", true);
    Common::sound.play(sound);
    bird_->runAction(birdDepartures_[birdTarget_]);
}

void TableScene::onBirdClicked() {
    // Clicks count only between landing and leaving. sendBirdOff clears the flag, so a second
    // click does nothing, and a bird chased away skips the resupply that ends a full visit.
    if (!birdLanded_) return;
    sendBirdOff(wingSound);
    react(guestAt(birdTarget_), HXUtils::randomInt(2) ? "aniNod" : "aniSmile");
}

void TableScene::shooBirdFrom(int chair) {
    // birdTarget_ still names the last chair after the bird has left; the landed check in
    // onBirdClicked makes such a call harmless.
    if (chair == birdTarget_) onBirdClicked();
}

} // namespace kovra
