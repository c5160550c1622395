#include "core/photos/PhotoCommands.h"

#include "core/characters/PrincessModel.h"
#include "core/photos/PhotoStage.h"
#include "core/scene/PBase.h"

namespace kovra {

void PhotoSetting::arrange(PhotoStage& stage, bool hostIsMan) const {
    if (!fileName_.empty()) stage.setBackdrop(fileName_);
    stage.initHostPeople(hostNo_, hostIsMan);
}

void GameHealthCommand::execute(PBase* scene) {
    scene->setProgressStarNum(getStarNum(), false);
    auto* stage = dynamic_cast<PhotoStage*>(scene);
    if (!stage) return;
    arrange(*stage, false);
    if (healthModelNo_ != Heroine) stage->initAnimalWithCrown(healthModelNo_, nullptr);
}

void GameMakeFaceCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    if (auto* stage = dynamic_cast<PhotoStage*>(scene)) {
        PrincessModel* heroine = stage->getPrincessModel();
        heroine->initMakeFaceRender(faceRenderTexture_, faceLayer_);
        heroine->setStandbyAnimation(
            {"aniHappy", "aniSmile", "aniCoversmile", "aniShoke", "aniLookup", "aniWow", "aniWave"});
        stage->initAnimalWithCrown(petModelNo_, crownNode_);
        arrange(*stage, false);
    }
    commandCompletedCallBack();
}

} // namespace kovra
