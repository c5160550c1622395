// The key frames of a timeline, one kind per property of a node. A key writes its value when it is entered;
// those that can be blended also write while they tween towards a different value.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace kovra {

class Node;
class TimelineAction;

class KeyFrame {
public:
    // The easing that follows `easingPoints`: a cubic's two handles, with or without its ends around them.
    static constexpr int customEasing = -1;

    virtual ~KeyFrame() = default;
    virtual std::unique_ptr<KeyFrame> clone() const = 0;
    // `frame` is the key's own index when play passes over the key, and another after a jump near it.
    virtual void enter(Node& node, TimelineAction& action, int frame) const = 0;
    virtual void blend(Node&, const KeyFrame& /*next*/, float /*progress*/) const {}

    float easedProgress(float progress) const;

    int index = 0;
    bool tween = true;
    // The number of an Ease.
    int easing = 0;
    std::vector<float> easingPoints;
};

// The key of a plain property, which `write` puts on a node.
template <class T, void (*write)(Node&, const T&)>
class ValueFrame final : public KeyFrame {
public:
    explicit ValueFrame(T keyValue) : value(std::move(keyValue)) {}

    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<ValueFrame>(*this); }
    void enter(Node& node, TimelineAction&, int) const override { write(node, value); }
    void blend(Node& node, const KeyFrame& next, float progress) const override;

    T value;
};

namespace key_writers {

struct Opacity {
    int level;
    bool operator==(const Opacity&) const = default;
};

void visible(Node& node, const bool& value);
void position(Node& node, const Vec2& value);
void scale(Node& node, const Vec2& value);
void rotationSkew(Node& node, const Vec2& value);
void anchor(Node& node, const Vec2& value);
void color(Node& node, const Rgb& value);
void opacity(Node& node, const Opacity& value);
void z(Node& node, const int& value);
// The name of a sprite frame or of a picture file. Only sprites take it.
void texture(Node& node, const std::string& value);

// The types that can be blended.
Vec2 between(const Vec2& from, const Vec2& to, float progress);
Rgb between(const Rgb& from, const Rgb& to, float progress);
Opacity between(const Opacity& from, const Opacity& to, float progress);

} // namespace key_writers

template <class T, void (*write)(Node&, const T&)>
void ValueFrame<T, write>::blend(Node& node, const KeyFrame& next, float progress) const {
    if constexpr (requires { key_writers::between(value, value, progress); }) {
        const auto* goal = dynamic_cast<const ValueFrame*>(&next);
        if (goal && goal->value != value) write(node, key_writers::between(value, goal->value, progress));
    }
}

using VisibleFrame = ValueFrame<bool, key_writers::visible>;
using PositionFrame = ValueFrame<Vec2, key_writers::position>;
using ScaleFrame = ValueFrame<Vec2, key_writers::scale>;
using RotationSkewFrame = ValueFrame<Vec2, key_writers::rotationSkew>;
using AnchorFrame = ValueFrame<Vec2, key_writers::anchor>;
using ColorFrame = ValueFrame<Rgb, key_writers::color>;
using OpacityFrame = ValueFrame<key_writers::Opacity, key_writers::opacity>;
using ZFrame = ValueFrame<int, key_writers::z>;
using TextureFrame = ValueFrame<std::string, key_writers::texture>;

// Tells the action's event listener when play passes over it.
class EventFrame final : public KeyFrame {
public:
    explicit EventFrame(std::string eventName) : name(std::move(eventName)) {}

    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<EventFrame>(*this); }
    void enter(Node& node, TimelineAction& action, int frame) const override;

    std::string name;
};

// Describes an animation of the node's own to start. Only the node's maker knows how, so it derives from
// this.
class InnerActionFrame : public KeyFrame {
public:
    enum class Kind { Loop, NoLoop, SingleFrame };

    Kind kind = Kind::SingleFrame;
    int startFrame = 0;
    int endFrame = 0;
    int singleFrameIndex = 0;
    bool enterByName = false;
    std::string animationName;
};

} // namespace kovra
