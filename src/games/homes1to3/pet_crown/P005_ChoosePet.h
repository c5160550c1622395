// The choice of pet, after the face painting: the cat and the dog wait in two frames beside a princess, and
// the one that is tapped first goes on to be crowned. There are no stars to earn here.
#pragma once

#include "core/characters/GuestModel.h"
#include "core/scene/PBase.h"

namespace kovra {

class P005_ChoosePet : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::PetChoice; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;

private:
    struct Candidate {
        ModelNo modelNo;
        const char* name;
        const char* voice;
        Weak<HXSprite> frame{};
        Weak<GuestModel> model{};
    };

    bool initCandidate(Candidate& pet);
    bool initPrincess();
    void onChoosePet(const Candidate& chosen);

    Candidate pets_[2] = {{Cat, "cat", "P005:0004"}, {Dog, "dog", "P005:0005"}};
};

} // namespace kovra
