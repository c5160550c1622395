// One named animation of a skeleton: keys in rising time. It writes only what it has keys for, and nothing
// before a timeline's first key.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kovra {

class Skeleton;

struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::optional<std::string> stringValue;
};

// The way from one key to the next.
struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };

    float progressAt(float fraction) const;

    Kind kind = Kind::Linear;
    glm::vec2 firstHandle;
    glm::vec2 secondHandle;
};

struct SkeletonClip {
    template <class T>
    struct Key {
        float time;
        T value;
        KeyCurve curve;
    };
    template <class T>
    using Keys = std::vector<Key<T>>;

    // Rotations, which take the shorter way, and moves add to the set-up pose; scales multiply it.
    enum class Property { Rotation, Position, Scale, Color };

    struct ValueTimeline {
        Property property;
        int boneOrSlot;
        Keys<glm::vec4> keys;
    };

    struct AttachmentTimeline {
        int slot;
        Keys<std::string> keys;
    };

    // Moves bones and colours towards the clip's; a weight of 1 takes them all the way.
    void pose(Skeleton& skeleton, float time, float weight) const;
    // Applies the attachment and draw-order keys that were crossed on the way between the two times.
    void switchPictures(Skeleton& skeleton, float from, float to) const;

    // Counting all timelines, the events come last.
    int eventTimelineIndex() const;

    std::string name;
    float duration = 0;
    std::vector<ValueTimeline> values;
    std::vector<AttachmentTimeline> attachments;
    Keys<std::vector<int>> drawOrders;
    Keys<SkeletonEvent> events;
};

} // namespace kovra
