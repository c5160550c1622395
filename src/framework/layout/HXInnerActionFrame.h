// A key frame that starts an animation of a nested layout, in place of the one that such a key started
// before.
#pragma once

#include "engine/actions/TimelineFrames.h"

namespace kovra {

class HXInnerActionFrame final : public InnerActionFrame {
public:
    // The animation name that stands for the nested layout's whole axis.
    static constexpr const char* allAnimations = "-- ALL --";

    static std::unique_ptr<HXInnerActionFrame> create() { return std::make_unique<HXInnerActionFrame>(); }

    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<HXInnerActionFrame>(*this); }
    void enter(Node& node, TimelineAction& action, int frame) const override;
};

} // namespace kovra
