/*
 * Drives the idling of a model in a cycle: the base idle loops, after a wait a random idle
 * animation plays once, and its completion starts the base idle and the next wait. The timers run
 * as actions of the model, not of this node. stopIdleAnimations breaks the cycle through a flag
 * and by removing the listener.
 */
#include "core/characters/Character.h"

#include "core/app/Common.h"
#include "engine/actions/Actions.h"
#include "framework/utils/HXUtils.h"
#include "tables/ModelTemplate.h"

namespace kovra {

namespace {

constexpr int idleTrack = 0;
// Also the mark by which the completion listener tells a finished fidget from a loop of the base
// idle.
constexpr int fidgetTrack = 100;
constexpr float fidgetWait = 6;
constexpr int seatedZ = 500;

// Needs at least one name; both callers test for that first.
const std::string& anyOf(const ModelBase::Names& names) {
    return names[HXUtils::randomInt(names.size())];
}

} // namespace

Character* Character::create(ModelBase* model, HXSprite* avatar) {
    if (!model) return nullptr;
    auto* character = make<Character>();
    character->model_ = model;
    character->avatar_ = avatar;
    return character;
}

bool Character::isPrincessOther() const {
    return model_->getModelType() == ModelTemplate::Princess;
}

bool Character::isPrince() const {
    return model_->getModelType() == ModelTemplate::Prince;
}

void Character::setIdleAniNames(const ModelBase::Names& names) {
    // Duplicates are kept, so a name added twice is drawn twice as often.
    idleAniNames_.insert(idleAniNames_.end(), names.begin(), names.end());
}

void Character::setClickAniNames(const ModelBase::Names& names) {
    clickAniNames_.insert(clickAniNames_.end(), names.begin(), names.end());
}

std::function<void()> Character::whileAlive(void (Character::*step)(const std::string&),
                                            const std::string& soundId) {
    // The weak reference is tested when the step runs, not when it is made, so a step that comes
    // due after this object has died does nothing.
    return [self = Weak<Character>(this), step, soundId] {
        if (self) (self.get()->*step)(soundId);
    };
}

void Character::startIdleAnimationsWithSound(const std::string& soundId) {
    model_->runAction(call(whileAlive(&Character::beginIdling, soundId)));
}

void Character::beginIdling(const std::string& soundId) {
    idleStopped_ = false;
    resumeIdling(soundId);
    model_->getSkeleton()->setCompleteListener(
        [resume = whileAlive(&Character::resumeIdling, soundId)](int track, int) {
            if (track == fidgetTrack) resume();
        });
}

void Character::resumeIdling(const std::string& soundId) {
    // Has to be started anew each time, because fidget stops all tracks before it plays.
    model_->playAnimation(ModelBase::idleAnimation, true, idleTrack);
    playIdleAnimationsWithSound(soundId);
}

void Character::playIdleAnimationsWithSound(const std::string& soundId) {
    if (!idleStopped_) model_->runAction(after(fidgetWait, whileAlive(&Character::fidget, soundId)));
}

void Character::fidget(const std::string& soundId) {
    // The flag is tested again because idling may have been stopped during the six seconds.
    // Without names the cycle ends here, and the base idle simply loops on.
    if (idleStopped_ || idleAniNames_.empty()) return;
    model_->getSkeleton()->stopAllAnimation();
    model_->playAnimation(anyOf(idleAniNames_), false, fidgetTrack);
    if (!soundId.empty() && hasSoundKey(soundId)) Common::sound.play(soundId);
}

void Character::stopIdleAnimations() {
    idleStopped_ = true;
    // The flag alone is not enough: resumeIdling plays the base idle without looking at it, so a
    // late completion would set the model moving again.
    model_->getSkeleton()->setCompleteListener({});
    model_->getSkeleton()->stopAllAnimation();
}

void Character::stopAllActions() {
    model_->stopAllActions();
    stopIdleAnimations();
}

void Character::playClickAnimation() {
    if (!clickAniNames_.empty())
        model_->getSkeleton()->playAnimation(anyOf(clickAniNames_), false, fidgetTrack);
}

void Character::putToChairWithOffset(Node* chair, Vec2 offset) {
    // Following and running actions end first, since either could move the model off the chair
    // after it is placed.
    model_->followNode(nullptr);
    model_->stopAllActions();
    model_->setScale(1);
    model_->setZ(seatedZ);
    inTheShow_ = true;
    model_->setPosition(chair->parent()->position() + offset);
}

void Character::putToChair(Node* chair) {
    // The heroine is tested first, by model number, so her own offset wins whatever her model
    // type. A prince whose chair's parent is at (400, 300) lands at (401, 80).
    const Vec2 offset = isPrincessKovra()   ? Vec2(2.7f, -341.5f)
                        : isPrincessOther() ? Vec2(0, -180)
                        : isPrince()        ? Vec2(1, -220)
                                            : Vec2();
    putToChairWithOffset(chair, offset);
}

} // namespace kovra
