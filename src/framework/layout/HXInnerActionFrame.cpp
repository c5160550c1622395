/*
 * Starts a nested layout's animation when the outer timeline reaches the key: enter clones the
 * layout's master, replaces the previous inner play, and either pauses on one frame or plays the
 * range found by rangeOf.
 */
#include "framework/layout/HXInnerActionFrame.h"

#include "engine/base/Log.h"
#include "framework/layout/HXLayerJson.h"

namespace kovra {
namespace {

constexpr int innerPlayTag = 32021;

// A name that the layout lacks is reported, and the key's own frames are used instead.
TimelineAction::Range rangeOf(const InnerActionFrame& key, const HXLayerJson& layout,
                              const TimelineAction& master) {
    if (key.enterByName) {
        if (key.animationName == HXInnerActionFrame::allAnimations) return {0, master.frameCount()};
        if (const auto* range = master.findRange(key.animationName)) return *range;
        layout.reportMissingRange(key.animationName);
    }
    return {key.startFrame, key.endFrame};
}

} // namespace

void HXInnerActionFrame::enter(Node& node, TimelineAction& action, int frame) const {
    auto* layout = dynamic_cast<HXLayerJson*>(&node);
    const HXActionTimeline* master = layout ? layout->getActionTimeline() : nullptr;
    if (!master || frame != index) return;

    HXActionTimeline* inner = master->clone();
    layout->stopActionsWithTag(innerPlayTag);
    layout->runAction(inner, innerPlayTag);
    if (kind == Kind::SingleFrame) {
        inner->gotoFrameAndPause(singleFrameIndex);
        return;
    }

    TimelineAction::Range range = rangeOf(*this, *layout, *master);
    // The inner play gets no more frames than the outer one has left: with 60 outer frames and the
    // key at 45, range 10 to 40 ends at 25. The 64-bit sums cannot overflow.
    const std::int64_t framesLeft = std::max<std::int64_t>(0, std::int64_t{action.frameCount()} - index);
    range.end = static_cast<int>(std::min<std::int64_t>(range.end, range.start + framesLeft));
    inner->play(range, kind == Kind::Loop);
}

} // namespace kovra
