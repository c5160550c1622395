/*
 * Runs the pet's animations on the main track as a cycle: idle, one reaction to a tap, idle again.
 * A tap counts only while the pet idles, and the completion listener brings the idle back. The
 * sounds hang on playAnimation, so a mood started through it is heard whoever asks for it.
 */
#include "core/characters/AnimalBulk.h"

#include "core/app/Common.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

bool AnimalBulk::init() {
    if (!ModelBase::init()) return false;
    setAnimalMix();
    setPlayNameWithChannel1(idleAnimation);
    // Hides this slot for the cat only; the dog keeps it.
    if (getModelNo() == Cat) getSkeleton()->setSlotOpacity("touguan/touguan000", 0);
    return true;
}

void AnimalBulk::setAnimalMix() {
    getSkeleton()->setAnimationMix({"aniAdd", "aniCancel", "aniGeneral_cure01", "aniGeneral_cure02",
                                    "aniGeneral_idle01", "aniGeneral_idle02", "aniGeneral_pain",
                                    "aniGeneral_sad01", "aniGeneral_sad02", "aniHappy", "aniIcon_choose",
                                    "aniIcon_idle", "aniIdle01", "aniIdle02", "aniIdle03", "aniKiss",
                                    "aniIdle", "aniSad"},
                                   0.5f);
}

void AnimalBulk::onEnterTransitionFinished() {
    ModelBase::onEnterTransitionFinished();
    playAnimation(idleAnimation, true, mainTrack);
}

TrackHandle AnimalBulk::playAnimation(const std::string& name, bool loop, int track) {
    const TrackHandle entry = ModelBase::playAnimation(name, loop, track);
    const bool cat = getModelNo() == Cat;
    if (name == "aniSad") Common::sound.play(cat ? "P005:0019_cat" : "P005:0015_dog");
    if (name == "aniHappy" || name == "aniKiss") Common::sound.play(cat ? "P005:0018_cat" : "P005:0014_dog");
    return entry;
}

void AnimalBulk::playAniWithNotPlayingOther(const std::string& name, bool loop, int track) {
    // A reaction that is still playing is left to finish, and the new one is dropped, not queued.
    if (getSkeleton()->getPlayingAnimationName(track) == idleAnimation) playAnimation(name, loop, track);
}

void AnimalBulk::onCompletedListener(int track, int loopCount) {
    // Acts on the first completion, so even a looped mood plays once. The idle is excluded, or it
    // would restart itself at the end of its first loop.
    if (track == mainTrack && loopCount == 1 && getSkeleton()->getAnimationName(mainTrack) != idleAnimation)
        getSkeleton()->playAnimation(idleAnimation, true, mainTrack);
}

void AnimalBulk::onClickSkeleton(Node*, HXTouchEvent*) {
    // Tested here as well, because the particles below would otherwise answer taps during a
    // reaction.
    if (getSkeleton()->getPlayingAnimationName(mainTrack) != idleAnimation) return;
    const int dice = HXUtils::randomInt(100);
    // Goes through this class's playAnimation, so aniKiss and aniHappy bring their sound along.
    playAniWithNotPlayingOther(dice < 30                ? "aniIdle03"
                               : dice > 30 && dice < 60 ? "aniKiss"
                                                        : "aniHappy",
                               false, mainTrack);
    playParticleWithFace({0, -200});
}

} // namespace kovra
