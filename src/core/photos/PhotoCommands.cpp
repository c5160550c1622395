/*
 * Each command sets up the group photo when the scene it runs in is a PhotoStage: backdrop and
 * host through `arrange`, then what the command itself carries. The face and hair commands report
 * completion at their end, while the health command does not.
 */
#include "core/photos/PhotoCommands.h"

#include "core/characters/PrincessHairModel.h"
#include "core/photos/PhotoStage.h"
#include "core/scene/PBase.h"

namespace kovra {

void PhotoSetting::arrange(PhotoStage& stage, bool hostIsMan) const {
    // An empty name keeps the backdrop that the stage has.
    if (!fileName_.empty()) stage.setBackdrop(fileName_);
    stage.initHostPeople(hostNo_, hostIsMan);
}

void GameHealthCommand::execute(PBase* scene) {
    // Done before the cast, so the stars are set in any scene.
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
    // Outside the check, so completion is reported even where there is no photo.
    commandCompletedCallBack();
}

void GameMakeHairToPhotoCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    if (auto* stage = dynamic_cast<PhotoStage*>(scene)) {
        replaceHeroine(*stage, *scene->getSceneJson());
        arrange(*stage, true);
    }
    commandCompletedCallBack();
}

void GameMakeHairToPhotoCommand::replaceHeroine(PhotoStage& stage, const Node& layout) const {
    PrincessModel* usual = stage.getPrincessModel();
    PrincessHairModel* styled = PrincessHairModel::create();
    // Without the new model the usual heroine stays, and the caller carries on.
    if (!styled) return;
    styled->showHaiSkeletonVisible(skinIndex_, lightsIndex_, tinIndex_);
    styled->setScale(0.52f);
    styled->setPosition(usual->position() + Vec2(0, 235));
    styled->setplayIdle(false);
    styled->noClickMoveEffect();
    styled->setPlayNameWithChannel1(styled->idleName());
    // Measured from the middle: for a content width of 640 the area begins at x = 100 and is 430
    // wide.
    styled->setCustomizeTouchRect({styled->contentSize().width / 2 - 220, 10, 430, 950});
    styled->setMoveAbleRect(
        {layout.toNode({120, 208}), {windowSize().width - 230, windowSize().height - 230}});
    // The usual model must still be in the scene here, as it lends its parent and depth; it goes
    // only after the stage has its successor.
    usual->parent()->addChild(styled, usual->z() + 1);
    styled->setPrincessModelClickEvent();
    styled->initMoveEventWithPhoto();
    stage.setPrincessModel(styled);
    usual->removeFromParent();

    styled->playStandbyAnimation(styled->reactionNames(),
                                 {"Common:0037_princess", "Common:0034_princess", "Common:0029_princess"}, 6);
    styled->setplaySound(true);
}

} // namespace kovra
