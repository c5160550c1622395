/*
 * Plays, stops and queries an animation through its tracks, with each action's tag as the only
 * link to the node that runs it.
 */
#include "framework/layout/HXJsonAnimation.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace kovra {

void HXJsonAnimation::playAnimation(bool stopAll) const {
    for (const auto& [node, action] : tracks) {
        if (!node) continue;
        // The same action object is run again, so its earlier run is stopped first in either
        // branch.
        if (stopAll)
            node->stopAllActions();
        else
            node->stopActionWithTag(action->tag());
        node->runAction(action);
    }
}

void HXJsonAnimation::stopAnimation() const {
    for (const auto& [node, action] : tracks)
        if (node) node->stopActionWithTag(action->tag());
}

bool HXJsonAnimation::isAnimationPlaying() const {
    return std::ranges::any_of(tracks, [](const Track& track) {
        return track.node && track.node->actionWithTag(track.action->tag());
    });
}

} // namespace kovra
