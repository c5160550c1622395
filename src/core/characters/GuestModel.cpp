/*
 * Makes a guest tappable, forwards its skeleton's events to reportFood and starts the guest idle
 * once on screen.
 */
#include "core/characters/GuestModel.h"

namespace kovra {

bool GuestModel::init() {
    if (!ModelBase::init()) return false;
    setModelClickEvent();
    setPlayNameWithChannel1(idleAnimation);
    getSkeleton()->setEventListener([this](int, const SkeletonEvent& event) { reportFood(event); });
    return true;
}

void GuestModel::onEnterTransitionFinished() {
    ModelBase::onEnterTransitionFinished();
    playGuestIdleAni();
}

void GuestModel::playAniWithNotPlayingOther(const std::string& name, bool loop, int track) {
    // Plays only on a free track; whatever is playing there, even an idle, keeps it.
    if (getSkeleton()->getPlayingAnimationName(track).empty()) playAnimation(name, loop, track);
}

} // namespace kovra
