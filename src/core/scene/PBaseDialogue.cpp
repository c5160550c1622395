/*
 * Frames a scene's play with a spoken dialogue: the star, progress bar and photo button are hidden
 * while it runs and fade back in when it ends. Both the normal end and a dialogue that could not
 * be created lead to onNpcTalkEndCallBack, which also enables the scene.
 */
#include "core/scene/PBase.h"

#include "core/characters/NpcTalking.h"
#include "core/scene/ProgressBar.h"
#include "core/scene/Star.h"
#include "core/state/GameManager.h"
#include "framework/touch/HXActions.h"

namespace kovra {

namespace {

enum Z { SkipButtonZ = 100, DialogueZ = 900 };
constexpr int skipButtonTag = 5569;

} // namespace

NpcTalking* PBase::initPlayNpcAni() {
    for (Node* node : std::initializer_list<Node*>{star_, progressBar_, photoButton_}) {
        if (node) node->setVisible(false);
    }
    NpcTalking* dialogue = NpcTalking::create(sceneJson_, getGameNumber());
    if (!dialogue) {
        // The play starts when the dialogue ends, so it must end even if it cannot be shown.
        runAction(call([this] { onNpcTalkEndCallBack(); }));
        return nullptr;
    }
    dialogue->setPosition(winSize_.center());
    dialogue->setNpcTalkEndCallBack([this] { onNpcTalkEndCallBack(); });
    addChild(dialogue, DialogueZ);

    if (HXButton* skip = dialogue->getSkipButton(); skip && skip->isVisible()) {
        // The skip button moves in with the scene's own buttons. It is then no longer a child of
        // the dialogue, so onNpcTalkEndCallBack finds it by its tag and removes it.
        skip->removeFromParent(false);
        skip->setPosition(winSize_.width - 104.5f, winSize_.height - 45);
        commonButtonLayer_->addChild(skip, SkipButtonZ, skipButtonTag);
    }
    return dialogue;
}

void PBase::onNpcTalkEndCallBack() {
    scheduleOnce("releaseDialogue", 2, GameManager::removeUnusedData);
    setEnabled(true, true);
    if (star_) star_->runActionFadeIn(0.5f);
    if (progressBar_) progressBar_->runActionFadeIn(0.5f);
    if (photoButton_) {
        // Made transparent before it is shown, so it does not flash up. It accepts clicks only
        // after 0.5 + 2 = 2.5 seconds.
        photoButton_->setOpacityAndChildren(0);
        photoButton_->runAction(sequence(HXActionSetEnabled::create(false), showNode(), fadeIn(0.5f),
                                         delay(2), HXActionSetEnabled::create(true)));
    }
    commonButtonLayer_->removeChildWithTag(skipButtonTag);
}

} // namespace kovra
