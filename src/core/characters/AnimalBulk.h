// The dog or the cat as the pet that gets a crown: it always idles, answers taps with hearts, and makes a
// sound to match its mood.
#pragma once

#include "core/characters/ModelBase.h"

namespace kovra {

class AnimalBulk : public ModelBase {
public:
    static AnimalBulk* create(int modelNo, bool playIdle) {
        return createModel<AnimalBulk>(modelNo, playIdle);
    }
    using ModelBase::ModelBase;

    bool init() override;
    void onEnterTransitionFinished() override;
    TrackHandle playAnimation(const std::string& name, bool loop, int track) override;
    // Only on a track that idles.
    void playAniWithNotPlayingOther(const std::string& name, bool loop, int track);

protected:
    void onCompletedListener(int track, int loopCount) override;
    void onClickSkeleton(Node* node, HXTouchEvent* event) override;

private:
    void setAnimalMix();
};

} // namespace kovra
