/*
 * Runs queued results in turn on one scene, held weakly, so a command that completes after the
 * scene has gone starts nothing more.
 */
#include "core/state/GameCommand.h"

#include "core/scene/PBase.h"

namespace kovra {

void GameCommand::execute(PBase* scene) {
    scene_ = scene;
}

void GameCommand::commandCompletedCallBack() {
    if (scene_) gotoNextCommand(scene_);
}

void GameCommand::gotoNextCommand(PBase* scene) {
    // The link is cut before the next command runs, so a second completion cannot run it again.
    if (const Ref<GameCommand> next = std::exchange(nextCommand_, nullptr))
        next->execute(scene);
    else
        scene->setEnabled(true, true);
}

} // namespace kovra
