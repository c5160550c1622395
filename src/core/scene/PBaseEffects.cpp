/*
 * Plays particles and small looping or one-off animations on nodes of a scene. Most of the
 * animations run under a tag of their own, so that one kind can be replaced or stopped without
 * ending the others; the wobbling and floating ones clear all of a node's actions first. Pulses
 * and bounces work from the scale saved in HXBase and do nothing to a node that is not one.
 */
#include "core/scene/PBase.h"

#include "engine/scene/ColorLayer.h"

namespace kovra {

namespace {

enum Z { CelebrationZ = 1000, MaskZ = 1000, FixedParticleZ = 1001 };

// Replaces the node's pulsing by what `arrange` makes of one round of three pulses.
bool pulse(Node* node, const std::function<Action*(Action* round)>& arrange) {
    const HXBase* base = HXBase::convertToHXBase(node);
    if (!base) return false;
    // Taking the saved scale, not the current one, keeps a pulse that interrupts another from
    // growing. A saved 0.5 swells to 0.55 and returns; three pulses last 3 * 0.3 = 0.9 seconds.
    const Vec2 full(base->getSavedScaleX(), base->getSavedScaleY());
    Action* once = sequence(scaleTo(0.15f, full.x * 1.1f, full.y * 1.1f), scaleTo(0.15f, full.x, full.y));
    node->stopActionsWithTag(PBase::PulseTag);
    node->runAction(arrange(repeat(once, 3)), PBase::PulseTag);
    return true;
}

void wobble(Node* node, float x, float y) {
    node->stopAllActions();
    // The axes take turns: x is squeezed to 95% while y is full, then the other way round, in a
    // round of two seconds.
    node->runAction(forever(sequence(scaleTo(1, 0.95f * x, y), scaleTo(1, x, 0.95f * y))));
}

} // namespace

void PBase::playFixedParticle(const std::string& name, Vec2 worldPoint) {
    if (sceneJson_)
        playParticle("particles/" + name + ".plist", sceneJson_, sceneJson_->toNode(worldPoint),
                     FixedParticleZ);
}

void PBase::playCompletedGameParticle() {
    playParticle("particles/complete.plist", this, winSize_.center(), CelebrationZ);
}

void PBase::playMiniGameCompletedParticle() {
    playParticle("particles/minigame_complete.plist", this, winSize_.center(), CelebrationZ);
}

void PBase::showMaskLayer() {
    ColorLayer* mask = ColorLayer::create({Rgb::black(), 0});
    mask->runAction(sequence(fadeIn(0.5f), fadeOut(0.5f)));
    addChild(mask, MaskZ);
}

void PBase::playNodeScaleAni(Node* node, int times, float pause) {
    if (pulse(node, [=](Action* round) { return repeat(sequence(round, delay(pause)), times); }))
        Common::sound.play("Common:cute");
}

void PBase::playNodeScaleAniForever(Node* node, float pause) {
    pulse(node, [=](Action* round) { return forever(sequence(delay(pause), round)); });
}

void PBase::playNodeScaleAniForeverFirst(Node* node, float pause) {
    pulse(node, [=](Action* round) { return forever(sequence(round, delay(pause))); });
}

void PBase::stopNodeScaleAction(Node* node) {
    HXBase* base = convertToHXBase(node);
    if (!base) return;
    node->stopActionsWithTag(PulseTag);
    // The stopped pulse may have left the node anywhere up to 1.1 times its size.
    base->restoreSavedScale();
}

float PBase::playItemBounceEffect(Node* node, float stepSeconds) {
    const float settleSeconds = 0.667f * stepSeconds;
    if (const HXBase* base = convertToHXBase(node)) {
        const auto step = [base](float seconds, float factor) {
            return scaleTo(seconds, base->getSavedScaleX() * factor, base->getSavedScaleY() * factor);
        };
        node->stopActionsWithTag(BounceTag);
        node->runAction(sequence(step(stepSeconds, 1.2f), step(stepSeconds, 0.8f), step(stepSeconds, 1.1f),
                                 step(stepSeconds, 0.9f), step(settleSeconds, 1)),
                        BounceTag);
    }
    // The length is returned even if the node could not be animated, so a caller can time its next
    // step by it. Steps of 0.3 give 1.2 + 0.2001, about 1.4 seconds.
    return 4 * stepSeconds + settleSeconds;
}

void PBase::playBubbleEffect(Node* node) {
    wobble(node, 1, 1);
}

void PBase::playBubbleEffectWithCurrentScale(Node* node) {
    // The scale at this moment becomes the full size, so the node should be at rest when this is
    // called.
    wobble(node, node->scaleX(), node->scaleY());
}

void PBase::playSuspenEffect(Node* node) {
    HXBase* base = convertToHXBase(node);
    // The float is made of relative moves, so one stopped halfway would shift the next by up to
    // 15. A saved position of zero counts as none.
    if (base && base->getSavedPosition() != Vec2()) base->restoreSavedPosition();
    node->stopAllActions();
    node->runAction(forever(sequence(moveBy(1, {0, 15}), moveBy(1, {0, -15}))), FloatTag);
}

void PBase::playSuspenEffect(Node* node, float wait) {
    node->runAction(after(wait, [node] { playSuspenEffect(node); }), GuideTag);
}

void PBase::scaleNode(Node* node) {
    node->stopActionsWithTag(ScaleLoopTag);
    node->runAction(forever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1))), ScaleLoopTag);
}

void PBase::shakeNodeWithRotateBy(Node* node) {
    // A running shake is left to finish: its turns of 5, -10 and 5 add up to zero only when
    // complete, and cutting in would leave the node tilted.
    if (node->actionWithTag(ShakeTag)) return;
    node->runAction(repeat(sequence(rotateBy(0.1f, 5), rotateBy(0.1f, -10), rotateBy(0.1f, 5)), 3), ShakeTag);
}

} // namespace kovra
