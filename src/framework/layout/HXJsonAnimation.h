// One named animation of a 1.x layout: an action for each animated node, run again at every play. The nodes
// are only watched, and one that has been destroyed is passed over.
#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace kovra {

struct HXJsonAnimation {
    // Without `stopAll`, only a node's action with the same tag as ours gives way.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    struct Track {
        Weak<Node> node;
        Ref<Action> action;
    };

    std::vector<Track> tracks;
    // In seconds, of the longest track.
    float duration = 0;
    bool loop = false;
};

} // namespace kovra
