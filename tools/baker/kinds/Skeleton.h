// A skeleton on its way from a drawing to JSON: its bones and slots at rest, and the animations on them.
#pragma once

#include "baker/animation/Animation.h"
#include "baker/core/Data.h"
#include "baker/drawing/Element.h"

namespace kovra::baker {

struct Rig {
    struct Bone {
        std::string name, parent;
        // Where it is in the skeleton's space: y up, anticlockwise.
        Point position{};
        double rotation = 0;
        double scale = 1;

        // From the skeleton's space to the bone's.
        Matrix toLocal() const;
    };

    struct Slot {
        std::string name, bone;
        // Empty when it shows nothing.
        std::string shown;
        Colour colour{1};
        std::set<std::string> attachments;
    };

    // Parents before their children.
    std::vector<Bone> bones;
    // In drawing order.
    std::vector<Slot> slots;

    const Bone* bone(const std::string& name) const;
    const Slot* slot(const std::string& name) const;
};

// Sets "events" and "animations" in the skeleton's JSON.
void addAnimations(const Rig& rig, const Animations& animations, Data& skeleton);

} // namespace kovra::baker
