// Steps that change a node's state at one point of a sequence, and a delay of random length. A step that
// needs the touch mixin does nothing on a plain node, and one that names a node does nothing once that node
// is gone.
#pragma once

#include "engine/actions/Action.h"

namespace kovra {

// These two act on the node they were made with, not on the one that runs them.
struct HXActionShow {
    static Action* create(Node* node);
};

struct HXActionHide {
    static Action* create(Node* node);
};

struct HXActionSetZOrder {
    static Action* create(int z);
};

struct HXActionSetEnabled {
    static Action* create(bool enabled, bool recursive = false);
};

struct HXActionSetUserTag {
    static Action* create(float tag);
};

struct HXActionStopEffect {
    static Action* create(int audioId);
};

// Draws its length anew at every start.
class HXActionDelayTimeRandom : public Action {
public:
    static HXActionDelayTimeRandom* create(float minSeconds, float maxSeconds);
    HXActionDelayTimeRandom(float minSeconds, float maxSeconds);

    float getNewDuration() const;

private:
    void onStart() override { setDuration(getNewDuration()); }

    float minSeconds_;
    float maxSeconds_;
};

} // namespace kovra
