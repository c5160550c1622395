// A prince, one of the other princesses, or a pet as an onlooker: it idles, fidgets when tapped and
// reports its bites.
#pragma once

#include "core/characters/ModelBase.h"

namespace kovra {

class GuestModel : public ModelBase {
public:
    static GuestModel* create(int modelNo, bool playIdle) {
        return createModel<GuestModel>(modelNo, playIdle);
    }
    using ModelBase::ModelBase;

    bool init() override;
    void onEnterTransitionFinished() override;
    void playGuestIdleAni() { startIdling(); }
    void setModelClickEvent() { fidgetWhenTapped(); }
    // Only on a track that plays nothing.
    void playAniWithNotPlayingOther(const std::string& name, bool loop, int track);

protected:
    void onCompletedListener(int track, int loopCount) override { returnToIdle(track, loopCount); }
};

} // namespace kovra
