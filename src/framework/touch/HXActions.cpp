/*
 * Builds small one-shot actions by wrapping lambdas in the engine's call actions, plus a delay of
 * random length. Showing and hiding capture their node in advance, while the other node steps
 * receive the node that runs them. Steps for touchable nodes go through callOnMixin, which does
 * the conversion in one place.
 */
#include "framework/touch/HXActions.h"

#include "engine/actions/Actions.h"
#include "framework/touch/HXBase.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

// The weak handle matters because the action may run long after it was made.
Action* setVisibility(Weak<Node> node, bool visible) {
    return call([node, visible] {
        if (node) node->setVisible(visible);
    });
}

Action* callOnMixin(std::function<void(HXBase&)> step) {
    return callOnNode([step = std::move(step)](Node* target) {
        if (HXBase* base = HXBase::convertToHXBase(target)) step(*base);
    });
}

} // namespace

Action* HXActionShow::create(Node* node) {
    return setVisibility(node, true);
}

Action* HXActionHide::create(Node* node) {
    return setVisibility(node, false);
}

Action* HXActionSetZOrder::create(int z) {
    return callOnNode([z](Node* target) { target->setZ(z); });
}

Action* HXActionSetEnabled::create(bool enabled, bool recursive) {
    return callOnMixin([=](HXBase& target) { target.setEnabled(enabled, recursive); });
}

Action* HXActionSetUserTag::create(float tag) {
    return callOnMixin([tag](HXBase& target) { target.setUserTag(tag); });
}

Action* HXActionStopEffect::create(int audioId) {
    return call([audioId] { HXUtils::stopEffect(audioId); });
}

HXActionDelayTimeRandom* HXActionDelayTimeRandom::create(float minSeconds, float maxSeconds) {
    return make<HXActionDelayTimeRandom>(minSeconds, maxSeconds);
}

HXActionDelayTimeRandom::HXActionDelayTimeRandom(float minSeconds, float maxSeconds)
    : minSeconds_(minSeconds), maxSeconds_(maxSeconds) {
    // Gives the action a valid length before its first start; onStart then replaces it.
    setDuration(getNewDuration());
}

float HXActionDelayTimeRandom::getNewDuration() const {
    constexpr float stepsPerSecond = 10000;
    // Draws in steps of a ten-thousandth of a second. Between 1 and 3 seconds the bound is 20000,
    // and a draw of 5000 gives 1.5 seconds.
    const int steps = HXUtils::randomInt(static_cast<int>((maxSeconds_ - minSeconds_) * stepsPerSecond));
    return minSeconds_ + static_cast<float>(steps) / stepsPerSecond;
}

} // namespace kovra
