/*
 * Shows a close-up character whose eyes follow the finger and who reacts to taps, painting and
 * wiping with short animations on track 0. The rest animation is the hub: reactions start only
 * from it, and onSkeletonCompleted returns to it after them. A touch sets tracking_, which lets
 * the finger steer the eyes and holds back both their drift home and the idle timer. Once it is
 * cleared, update brings the eyes back a little each frame.
 */
#include "core/characters/PrincessBulk.h"

#include "core/characters/ModelBase.h"
#include "core/scene/Particles.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

enum Z { SkeletonZ = 10, TopLayerZ = 100, HeartsZ = 1000 };

constexpr char restAnimation[] = "aniNormal";
constexpr const char* idleAnimations[] = {"aniIdle001", "aniIdle002", "aniHappy", "aniKiss"};
constexpr const char* tapAnimations[] = {"aniIdle003", "aniHappy", "aniKiss", "aniIdle004"};
constexpr const char* paintAnimations[] = {"aniMake001", "aniMake002", "aniMake003"};

constexpr char idleTimer[] = "idle";
constexpr float idleInterval = 6;
constexpr float mixSeconds = 0.5f;
// An eye turns furthest for a finger that far away.
constexpr float furthestTurn = 7;
// Up to this distance the turn grows evenly: a finger 75 away moves the eye 3.5, one 150 or 300
// away moves it 7.
constexpr float farAway = 150;

} // namespace

bool PrincessBulk::init() {
    if (!HXLayer::init()) return false;
    setContentSize(ModelBase::layerSize);
    setIgnoresAnchorForPosition(false);
    noClickMoveEffect();
    setCustomizeTouchRect({Vec2(), ModelBase::layerSize}, false);
    setOnTouchAble(std::bind_front(&PrincessBulk::doEventLayerTouchAble, this));
    setOnWillMoveTo(std::bind_front(&PrincessBulk::doEventLayerWillMoveTo, this));
    setOnTouchEnded(std::bind_front(&PrincessBulk::doEventLayerTouchEnded, this));

    skeleton_ = HXSkeletonAnimation::createWithFile(skeletonFile, atlasFile);
    if (!skeleton_) return false;
    skeleton_->setPosition(ModelBase::skeletonPosition);
    skeleton_->noClickMoveEffect()->setOnClick([this] { onClickPrincessBulk(); });
    skeleton_->setCompleteListener(std::bind_front(&PrincessBulk::onSkeletonCompleted, this));
    skeleton_->setAnimationMix({restAnimation, "aniAdd", "aniClean", "aniHappy", "aniIdle001", "aniIdle002",
                                "aniIdle003", "aniIdle004", "aniKiss", "aniMake001", "aniMake002",
                                "aniMake003"},
                               mixSeconds);
    addChild(skeleton_, SkeletonZ);
    // The bones need their world positions before initTopLayer and initEye read them, and the
    // skeleton must already be in place.
    skeleton_->skeleton().updateWorld();

    initTopLayer();
    initEye();
    startUpdates();
    return true;
}

void PrincessBulk::initTopLayer() {
    Vec2 anchor, place;
    Size size;
    float turn = 0;
    skeleton_->getSlotInfo("layer", anchor, place, size, turn);
    topLayer_ = HXLayer::create();
    topLayer_->setContentSize(size);
    topLayer_->setIgnoresAnchorForPosition(false);
    topLayer_->setAnchor(anchor);
    topLayer_->setPosition(place);
    addChild(topLayer_, TopLayerZ);
    // Ties the layer to the bone, so that what is put on it follows the animated face.
    skeleton_->bindNodeToBone(topLayer_, "bone2", {}, true, 0, true);
}

void PrincessBulk::initEye() {
    for (const char* name : {"eyez", "eyey"}) {
        // Keeps two positions: one in the layer, to measure the finger against, and the bone's
        // own, to return to. A skeleton without one of these bones just has fewer eyes to move.
        if (SkeletonBone* bone = skeleton_->findBone(name))
            eyes_.push_back({bone, skeleton_->position() + skeleton_->getBonePosition(bone), bone->position});
    }
}

void PrincessBulk::onEnterTransitionFinished() {
    HXLayer::onEnterTransitionFinished();
    // Must be playing before anything else can react, since isAtRest looks for it on track 0.
    playAnimation(restAnimation, true, 0);
    beginPlayPrincessIdleAni();
}

void PrincessBulk::update(float) {
    setEyeBackEachTime();
}

void PrincessBulk::playAnimation(const std::string& name, bool loop, int track) {
    skeleton_->playAnimation(name, loop, track);
}

bool PrincessBulk::doEventLayerTouchAble(Node*, HXTouchEvent* event) {
    tracking_ = true;
    setEyeBonePosition(*event);
    return true;
}

bool PrincessBulk::doEventLayerWillMoveTo(Node*, HXTouchEvent* event) {
    setEyeBonePosition(*event);
    // Refuses the move, so dragging turns the eyes but leaves the layer where it is.
    return false;
}

void PrincessBulk::doEventLayerTouchEnded(Node*, HXTouchEvent*) {
    tracking_ = false;
}

void PrincessBulk::setEyeBonePosition(const HXTouchEvent& event) {
    for (const Eye& eye : eyes_) {
        const Vec2 toFinger = toNode(event.touch.location) - eye.pointInLayer;
        // Taking the larger of the two lengths caps the turn and also avoids dividing by zero when
        // the finger is right on the eye.
        const Vec2 turn = toFinger * furthestTurn / std::max(glm::length(toFinger), farAway);
        const float angle = glm::radians(eye.bone->rotation);
        eye.bone->position = eye.rest + turn * std::cos(angle) + Vec2(turn.y, turn.x) * std::sin(angle);
    }
}

void PrincessBulk::setEyeBackEachTime() {
    if (tracking_) return;
    // Moves each axis one unit per frame and stops when less than one is left: an offset of 3.5
    // goes to 2.5, 1.5 and 0.5, then stays. The remainder does not add up, because
    // setEyeBonePosition starts from eye.rest each time.
    for (const Eye& eye : eyes_) eye.bone->position += glm::sign(glm::trunc(eye.rest - eye.bone->position));
}

bool PrincessBulk::isAtRest() const {
    return skeleton_->getPlayingAnimationName(0) == restAnimation;
}

// Painting and wiping share one clock. After painting at 0 seconds, at 8 seconds wiping is
// accepted (7 needed) but painting is not (9 needed). A refused call leaves the time unchanged;
// the first call needs only the rest animation.
bool PrincessBulk::takeReaction(std::int64_t milliseconds) {
    const std::int64_t now = HXUtils::millisecond();
    if (!isAtRest() || (lastReactionTime_ && now - *lastReactionTime_ < milliseconds)) return false;
    lastReactionTime_ = now;
    return true;
}

// The list must not be empty, since an element is always taken from it.
void PrincessBulk::playOneOf(std::span<const char* const> names) {
    playAnimation(names[HXUtils::randomInt(names.size())], false, 0);
}

void PrincessBulk::playMakeFaceAniAndSound() {
    if (!takeReaction(9000)) return;
    playParticleWithFace();
    playOneOf(paintAnimations);
}

void PrincessBulk::playEarseFaceAniAndSound() {
    if (takeReaction(7000)) playAnimation("aniClean", false, 0);
}

void PrincessBulk::onClickPrincessBulk() {
    // Taps do not use the shared clock; they neither wait for it nor restart it.
    if (!isAtRest()) return;
    playParticleWithFace();
    playOneOf(tapAnimations);
}

void PrincessBulk::beginPlayPrincessIdleAni() {
    schedule(idleTimer, idleInterval, [this](float) {
        // A tick that finds a finger down or another animation running is dropped, and the next
        // chance comes six seconds later.
        if (!tracking_ && isAtRest()) playOneOf(idleAnimations);
    });
}

void PrincessBulk::endPlayPrincessIdleAni() {
    unschedule(idleTimer);
}

void PrincessBulk::onSkeletonCompleted(int track, int loopCount) {
    // Without this return isAtRest would stay false after the first reaction and block all later
    // ones. The name check keeps the looping rest animation from restarting itself.
    if (track == 0 && loopCount == 1 && skeleton_->getAnimationName(0) != restAnimation)
        playAnimation(restAnimation, true, 0);
}

void PrincessBulk::playParticleWithFace() {
    playParticle(heartsFile, this, {831, 534}, HeartsZ);
}

} // namespace kovra
