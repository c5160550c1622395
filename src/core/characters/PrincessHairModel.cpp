/*
 * Takes the heroine through washing and then styling. Setting up puts the stored clothes on the
 * first skeleton, hangs hidden water drops on its bones and fades its tangles out; the washing
 * methods fade both in and out. replaceSkeletonIntoHairSkeleton then puts in the second skeleton
 * and sets styled_, and until that is done reactions play nothing. styled_ and lightsIndex_
 * together decide which animation counts as idle, and a finished reaction goes back to it.
 */
#include "core/characters/PrincessHairModel.h"

#include "core/app/Common.h"
#include "core/scene/Particles.h"
#include "core/state/GameManager.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/HXSprite.h"
#include "framework/utils/HXUtils.h"
#include "tables/ScrollItemTemplate.h"

namespace kovra {

namespace {

// She is twice the usual size, and stands that much lower in her layer.
const Vec2 lowered(0, -500);
constexpr int onHairZ = 100;
constexpr int dropCount = 9;
constexpr int tangleCount = 6;
constexpr int dyeCount = 3;
constexpr float tangleTime = 1.5f;

std::string tangle(int number) {
    return HXUtils::stringAddInt("hairmess", number, 3);
}

// Kind 1 idles; 2 to 4 are reactions.
std::string animationName(int kind, int lights) {
    // The number at the end is one more than the lights: kind 2 with lights 3 gives aniIdle204,
    // and lights 0 ends in 01.
    return fmt::format("aniIdle{}{:02}", kind, lights + 1);
}

ModelBase::Names reactionsWith(int lights) {
    return {animationName(2, lights), animationName(3, lights), animationName(4, lights)};
}

} // namespace

bool PrincessHairModel::init() {
    if (!ModelBase::init()) return false;
    HXUtils::randomize();
    getSkeleton()->setPosition(skeletonPosition + lowered);
    getSkeleton()->setAnimationMix(
        {"aniIdle101", "aniIdle102", "aniIdle103", "aniIdle104", "aniIdle201", "aniIdle202"}, 0.5f);
    loadHairSkeletonWithPhoto();
    initWater();
    return true;
}

void PrincessHairModel::initWater() {
    for (int number = 1; number <= dropCount; ++number) {
        HXSprite* drop = HXSprite::create("game/03_minigame/p008/wet.png");
        // All drops share one picture, so if it fails once there is no point in trying the rest;
        // washing then goes on with fewer drops or none.
        if (!drop) break;
        drop->setOpacity(0);
        addChild(drop, onHairZ);
        getSkeleton()->bindNodeToBone(drop, HXUtils::stringAddInt("wet", number, 2));
        waterDrops_.emplace_back(drop);
    }
    // Fades the tangles out almost at once, so that playFlyHairAni can fade in the ones it picks.
    for (int number = 1; number <= tangleCount; ++number) getSkeleton()->slotFadeOut(tangle(number), 0.01f);
}

// Half a second of delay and 1.7 seconds of fading make a change complete 2.2 seconds after the
// call.
void PrincessHairModel::fadeWater(bool in) {
    for (Node* drop : waterDrops_)
        drop->runAction(sequence(delay(0.5f), fadeTo(1.7f, in ? 255 : 0), in ? showNode() : hideNode()));
}

void PrincessHairModel::playFlyHairAni() {
    constexpr int messes[][3] = {{1, 2, 6}, {3, 4, 5}, {3, 5, 6}};
    const int dice = HXUtils::randomInt(100);
    // The dice choose one set of three tangles: up to 35 the first, 36 to 70 the second, above
    // that the third. A 50 shows tangles 3, 4 and 5.
    for (const int number : messes[dice <= 35 ? 0 : dice <= 70 ? 1 : 2])
        getSkeleton()->slotFadeIn(tangle(number), tangleTime);
    playAnimation(HXUtils::randomInt(10) <= 4 ? "aniHairwave01" : "aniHairwave02", false, mainTrack);
    Common::sound.play("P008:0022");
}

void PrincessHairModel::playCleanConfuseHairAni() {
    playAnimation("aniHaircomb", false, mainTrack);
    // Which three tangles were shown is not kept, so all six are faded out.
    for (int number = 1; number <= tangleCount; ++number)
        getSkeleton()->slotFadeOut(tangle(number), tangleTime);
}

void PrincessHairModel::replaceSkeletonIntoHairSkeleton() {
    HXSkeletonAnimation* skeleton = HXSkeletonAnimation::createWithFile(styledSkeleton);
    // On failure the old skeleton stays and styled_ stays false, so later reactions are dropped.
    if (!skeleton) return;
    styled_ = true;
    useSkeleton(skeleton, "hair01");
    // Position, event listener and mix were given to the old skeleton object in init, so the new
    // one needs its own.
    skeleton->setPosition(skeletonPosition + lowered);
    skeleton->setEventListener(
        [=, this](int track, const SkeletonEvent& event) { onSkeletonHandEvent(track, event, skeleton); });
    Names all;
    // Four kinds with four values of lights, 0 to 3, make 16 names, from aniIdle101 to aniIdle404.
    for (int kind = 1; kind <= 4; ++kind) {
        for (int lights = 0; lights <= dyeCount; ++lights) all.push_back(animationName(kind, lights));
    }
    skeleton->setAnimationMix(all, 0.5f);
    skeleton->playAnimation(animationName(1, 0), true, mainTrack);
    GameManager::removeUnusedDataAndTexture();
    loadHairSkeletonWithPhoto();
}

// Passing false changes the pictures without storing, voice or delight. With no stored dress she
// still gets the first one.
void PrincessHairModel::loadHairSkeletonWithPhoto() {
    onAccessoryChanged(GameManager::getMakeUpItemKeyFromName("acc"), false);
    onCappaChanged(GameManager::getMakeUpItemKeyFromName("cappa"), false);
    onDressChanged(GameManager::getMakeUpItemKeyFromName("dress"), false);
    onGloveChanged(GameManager::getMakeUpItemKeyFromName("glove"), false);
}

// After the change of skeleton the idle follows the highlights: lights 2 gives aniIdle103.
std::string PrincessHairModel::idleName() const {
    return styled_ ? animationName(1, lightsIndex_) : idleAnimation;
}

ModelBase::Names PrincessHairModel::reactionNames() const {
    return reactionsWith(lightsIndex_);
}

void PrincessHairModel::playHairSkeletonAnimation(const std::string& name, bool loop, int track) {
    if (styled_) getSkeleton()->playAnimation(name, loop, track);
}

void PrincessHairModel::react(Names names) {
    playHairSkeletonAnimation(playRandomAnimal(std::move(names)), false, mainTrack);
}

// Without the check on the name, the looping idle would start itself anew at its first completion.
void PrincessHairModel::onCompletedListener(int track, int loopCount) {
    if (track == mainTrack && loopCount == 1 && getSkeleton()->getAnimationName(mainTrack) != idleName())
        getSkeleton()->playAnimation(idleName(), true, mainTrack);
}

// A tap counts only while the idle plays, so it can't cut a reaction short.
void PrincessHairModel::onClickHairSkeleton() {
    // The salon's own skeleton takes no notice of taps.
    if (styled_ && getSkeleton()->getPlayingAnimationName(mainTrack) == idleName()) react(reactionNames());
}

void PrincessHairModel::setPrincessSkin(int style, bool withEffect) {
    getSkeleton()->clearSkin();
    getSkeleton()->setToSetupPose();
    loadHairSkeletonWithPhoto();
    getSkeleton()->setSkin(HXUtils::stringAddInt("hair", style, 2));
    skinIndex_ = style;
    react(reactionsWith(0));
    if (withEffect) playChangeHairFaceParticle();
}

void PrincessHairModel::setPrinceHairLights(int lights, bool withEffect) {
    if (lights == lightsIndex_) return playChangeHairFaceParticle();
    // Once highlights are chosen, they can be changed here but not taken away: 0 is turned down.
    if (lights < 1 || lights > dyeCount) return;
    // Must be set before react, because reactionNames reads it: lights 2 picks from aniIdle203,
    // aniIdle303 and aniIdle403.
    lightsIndex_ = lights;
    getSkeleton()->stopAllAnimation();
    react(reactionNames());
    if (withEffect) playChangeHairFaceParticle();
}

void PrincessHairModel::addParticleIntoModelHair(int tin) {
    tinIndex_ = tin;
    const auto* row =
        ConfigDataTemplate<ScrollItemTemplate>::find(HXUtils::stringAddInt("P008_magicTin_", tin, 3));
    // The tin is already noted by now, so getTinIndex reports it even without a row; the old
    // particles then stay.
    if (!row) return;
    // The exchange empties the list before the new particles go in. The pointers are weak, so one
    // whose particle has already ended is null and is skipped.
    for (Node* old : std::exchange(tinParticles_, {})) {
        if (old) old->removeFromParent();
    }
    for (const float x : {596, 766})
        tinParticles_.emplace_back(playParticle(row->itemFile, this, {x, 884}, onHairZ));
    Common::sound.play("Common:0057");
    onClickHairSkeleton();
}

void PrincessHairModel::showHaiSkeletonVisible(int style, int lights, int tin) {
    // The change of skeleton comes first, as the skin, the highlights and the reactions below are
    // meant for the new one.
    replaceSkeletonIntoHairSkeleton();
    setPrincessSkin(style, false);
    setPrinceHairLights(lights, false);
    addParticleIntoModelHair(tin);
    loadHairSkeletonWithPhoto();
}

void PrincessHairModel::playChangeHairFaceParticle() {
    playParticle("particles/008change001.plist", this, skeletonPosition + Vec2(0, 200), 15,
                 defaultParticleTag);
    playParticle("particles/008change.plist", this, skeletonPosition + Vec2(0, 300), 20, defaultParticleTag);
}

void PrincessHairModel::playParticleWithUsedTool(const std::string& file) {
    for (const float x : {-90, 90})
        playParticle(file, this, skeletonPosition + Vec2(x, 400), 1000, defaultParticleTag);
}

} // namespace kovra
