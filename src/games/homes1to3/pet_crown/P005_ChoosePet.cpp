/*
 * Shows two pets in frames and sends the number of the tapped one on to the crowning scene.
 * initSceneJson strips the buttons and stars and then ties each entry of pets_ to its frame and
 * model. A tap disables the scene, changes the frame's picture, and leaves after a short
 * celebration.
 */
#include "games/homes1to3/pet_crown/P005_ChoosePet.h"

#include "core/app/PLoader.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::PetChoice, sceneOf<P005_ChoosePet>);

constexpr char waitingAnimation[] = "aniIcon_idle";
// What a frame's picture takes on when its pet is chosen.
constexpr char chosenSuffix[] = "l";

} // namespace

bool P005_ChoosePet::init() {
    return PBase::init() && initSceneJson("game/json/p005menu.json");
}

bool P005_ChoosePet::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    setCommonButtonVisible(false);
    removeProgressAndStar();
    for (Candidate& pet : pets_) {
        if (!initCandidate(pet)) return false;
    }
    return initPrincess();
}

// The name finds two layout nodes: for "cat", "catframe" is the frame to tap and "cat" is replaced
// by the model.
bool P005_ChoosePet::initCandidate(Candidate& pet) {
    pet.frame = sceneJson_->getSubSprite(std::string(pet.name) + "frame");
    pet.model = GuestModel::create(pet.modelNo, false);
    if (!pet.frame || !pet.model) return false;
    // Holding pet by reference works because pets_ is a fixed array in the scene, so its entries
    // never move.
    pet.frame->setOnClick([this, &pet] { onChoosePet(pet); });
    sceneJson_->replaceSubNode(pet.name, pet.model, true);
    pet.model->setPlayNameWithChannel1(waitingAnimation);
    pet.model->playAnimation(waitingAnimation, true, ModelBase::mainTrack);
    return true;
}

bool P005_ChoosePet::initPrincess() {
    GuestModel* princess = GuestModel::create(PrincessB, true);
    if (!princess) return false;
    sceneJson_->replaceSubNode("whiteprincess", princess, true);
    princess->setModelClickEvent();
    princess->playStandbyAnimation({"aniSmile", "aniNod", "aniIdle01", "aniIdle02", "aniIdle03", "aniShake",
                                    "aniHappy", "aniShoke", "aniWave"},
                                   {"P005:0022_otherprincess"}, 6);
    return true;
}

void P005_ChoosePet::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    for (const Candidate& pet : pets_) playBubbleEffectWithCurrentScale(pet.frame);
    runAction(after(1.5f, [] { Common::sound.play("P005:0007_otherprincess"); }));
}

// The frames as they look when chosen.
Pictures P005_ChoosePet::scenePictures() const {
    Pictures pictures = PBase::scenePictures();
    for (const Candidate& pet : pets_)
        pictures.add(HXUtils::addFileSuffix(pet.frame->getSpriteFileName(), "_", chosenSuffix));
    return pictures;
}

void P005_ChoosePet::onChoosePet(const Candidate& chosen) {
    // Comes first, so that the other pet can't be chosen during the wait.
    setEnabled(false, true);
    HXSprite* frame = chosen.frame;
    playParticle("particles/boom.plist", frame->parent(), frame->position(), 1000);
    Common::sound.play(chosen.voice);
    Common::sound.play("Common:0021");
    chosen.model->playAnimation("aniIcon_choose", false, ModelBase::mainTrack);

    // Stripping the suffix from both frames before adding it keeps the chosen one from carrying it
    // twice.
    for (const Candidate& pet : pets_) pet.frame->loadSpriteTextureRemoveSuffix("_");
    frame->loadSpriteTextureAddSuffix("_", chosenSuffix);
    // The bounces start at 0 and 1 seconds, and the scene change is asked for at 1.5, ahead of the
    // second pause's end.
    frame->runAction(repeat(sequence(call([frame] { playItemBounceEffect(frame, 0.15f); }), delay(1)), 2));
    runAction(after(1.5f, [pet = chosen.modelNo] { Loading::gotoScene(GameNumber::PetCrown, pet); }));
}

} // namespace kovra
