// Common action sequences.
#include "engine/actions/Actions.h"
#include "framework/touch/HXBase.h"

namespace kovra {
namespace {

// Such a layer draws nothing that its own opacity could fade.
bool isBareLayer(const HXBase& base) {
    return base.getHXInstanceType() == HXInstanceType::Layer && !base.nodeInstance()->cascadesOpacity();
}

// The two special values pick the node's present or saved opacity. Other values keep their low
// eight bits, so 255 stays 255 and 256 becomes 0.
int fadeTarget(int opacity, const Node& node, int savedOpacity) {
    if (opacity == HXBase::fadeToCurrentOpacity) return node.opacity();
    return opacity == HXBase::fadeToSavedOpacity ? savedOpacity : opacity & 0xff;
}

} // namespace

void HXBase::runActionFadeIn(float duration, float wait, bool show, int depth, bool stopActions) {
    // Takes effect at once, before the wait, so the tree stays transparent until the fade begins.
    setOpacityAndChildren(0);
    runActionFadeTo(duration, 255, wait, show, depth, stopActions);
}

void HXBase::runActionFadeInCurrentOpacity(float duration, float wait, bool show, int depth,
                                           bool stopActions) {
    runActionFadeTo(duration, fadeToCurrentOpacity, wait, show, depth, stopActions);
}

void HXBase::runActionFadeInSavedOpacity(float duration, float wait, bool show, int depth, bool stopActions) {
    runActionFadeTo(duration, fadeToSavedOpacity, wait, show, depth, stopActions);
}

// Fades the whole tree, with depth limiting only which nodes are made visible. With show and a
// depth of 1, this node and its children are shown, while grandchildren fade but keep their
// visibility. Below a cascading node nothing is started, since its fade already reaches the
// children.
void HXBase::runActionFadeTo(float duration, int opacity, float wait, bool show, int depth,
                             bool stopActions) {
    const auto fade = [&](Node* one, int savedOpacity, bool showIt) {
        if (stopActions) one->stopAllActions();
        // Read before the opacity is cleared on the next line. In the other order, fading to the
        // current opacity would aim at 0 and the node would never appear.
        const int target = fadeTarget(opacity, *one, savedOpacity);
        if (opacity < 0) one->setOpacity(0);
        one->runAction(sequence(delay(wait), showIt ? showNode() : nullptr, fadeTo(duration, target)));
    };
    Node* node = nodeInstance();
    if (!isBareLayer(*this)) {
        fade(node, saved_.opacity, show);
    } else if (show && !node->isVisible()) {
        node->runAction(sequence(delay(wait), showNode()));
    }
    if (node->cascadesOpacity()) return;
    const bool showChildren = show && depth > 0;
    for (Node* child : node->children()) {
        if (HXBase* base = convertToHXBase(child)) {
            base->runActionFadeTo(duration, opacity, wait, showChildren, depth - 1, stopActions);
        } else {
            // A plain node has no saved state, so full opacity stands in for it.
            fade(child, 255, showChildren);
        }
    }
}

void HXBase::runActionFadeOut(float duration, float wait, bool hide, int depth, bool stopActions) {
    const auto fade = [&](Node* one) {
        if (stopActions) one->stopAllActions();
        one->runAction(sequence(delay(wait), fadeOut(duration), hide ? hideNode() : nullptr));
    };
    Node* node = nodeInstance();
    if (!isBareLayer(*this)) {
        fade(node);
    } else if (hide) {
        // A bare layer has no fade to wait for, so it is hidden when its children have finished
        // theirs: with a wait of 0.5 and a duration of 0.3, after 0.8 seconds.
        node->runAction(sequence(delay(wait + duration), hideNode()));
    }
    if (node->cascadesOpacity()) return;
    for (Node* child : node->children()) {
        if (HXBase* base = convertToHXBase(child)) {
            base->runActionFadeOut(duration, wait, hide && depth > 0, depth - 1, stopActions);
        } else if (child->isVisible()) {
            fade(child);
        }
    }
}

// The position at the moment of the call is the place to arrive at, so call this while the node is
// at rest there. The node jumps to the offset place at once and stays hidden during the wait, so
// the jump is not seen.
void HXBase::runActionMoveIn(float duration, Vec2 offset, float wait) {
    Node* node = nodeInstance();
    const Vec2 home = node->position();
    node->setPosition(home + offset);
    node->setVisible(false);
    node->runAction(sequence(delay(wait), showNode(), moveTo(duration, home)));
}

void HXBase::runActionMoveOut(float duration, Vec2 offset, float wait) {
    Node* node = nodeInstance();
    const Vec2 home = node->position();
    // After hiding, a move of zero length puts the node back home. A later show or runActionMoveIn
    // then starts from the right place instead of adding the offset again.
    node->runAction(sequence(delay(wait), moveTo(duration, home + offset), hideNode(), moveTo(0, home)));
}

void HXBase::runActionMoveTo(float duration, Vec2 position, float wait) {
    Action* move = moveTo(duration, position);
    // Without a wait the move runs bare, with no empty delay in front.
    nodeInstance()->runAction(wait > 0 ? sequence(delay(wait), move) : move);
}

void HXBase::runActionDelayRemoveSelf(float wait) {
    nodeInstance()->runAction(sequence(delay(wait), removeSelf()));
}

void HXBase::runActionDelay(float wait, std::function<void()> callback) {
    nodeInstance()->runAction(after(wait, std::move(callback)));
}

// The wait is part of what is repeated, so the first call comes after one interval: 2 seconds and
// 3 times give calls at about 2, 4 and 6 seconds.
void HXBase::runActionRepeat(float interval, unsigned times, std::function<void()> callback) {
    nodeInstance()->runAction(repeat(after(interval, std::move(callback)), static_cast<int>(times)));
}

void HXBase::runActionRepeatForever(float interval, std::function<void()> callback) {
    // Keeps calling until the action is stopped, for example by a fade with stopActions on the
    // same node. Whatever the callback captures must stay valid until then.
    nodeInstance()->runAction(forever(after(interval, std::move(callback))));
}

} // namespace kovra
