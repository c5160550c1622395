/*
 * Small helpers for the kung pao scenes: picture paths, the hand's timeline, a repeating pulse
 * hint, and three props that jump when tapped. The hint and the jumps run as actions on nodes of
 * the scene.
 */
#include "games/homes4to6/kung_pao/KungPao.h"

namespace kovra {

std::string kungPaoPicture(const std::string& name) {
    return "game/03_minigame/p012/" + name + ".png";
}

void moveHand(HXLayerJson* layout, const std::string& range, std::function<void()> atEnd) {
    playTimeline(layout, range, "P012:0002", std::move(atEnd));
}

void restartPulseHint(Node* scene, int tag, Node* thing) {
    // Without this, each restart would add another pulse beside the old one.
    scene->stopActionsWithTag(tag);
    scene->runAction(forever(after(6, [thing] { pulseOnce(thing); })), tag);
}

void jumpInTurnWhenTapped(HXLayerJson* layout) {
    const std::array props{layout->getSubSprite("bgf"), layout->getSubSprite("bge"),
                           layout->getSubSprite("bgc")};
    // If any of the three is missing, none of them reacts.
    if (std::ranges::count(props, nullptr) > 0) return;
    const auto jump = [props] {
        // The last prop starts 0.2 seconds late and lands last, at 0.7, so once it is idle the
        // others are too.
        if (props.back()->actionCount() > 0) return;
        Common::sound.play("Common:0015");
        for (size_t turn = 0; turn < props.size(); ++turn)
            props[turn]->runAction(sequence(delay(0.1f * turn), jumpBy(0.5f, {}, 60, 1)));
    };
    for (HXSprite* prop : props) prop->noClickMoveEffect()->setOnClick(jump);
}

} // namespace kovra
