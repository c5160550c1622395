/*
 * Turns a key's easing and value into what is written on a node. Progress goes through a numbered
 * curve or a custom cubic, the `between` functions mix two values by the result, and a writer puts
 * the mix on the node. Eased progress may lie outside 0 to 1, so a position can run past its goal,
 * while colour channels and opacity are held in range.
 */
#include "engine/actions/TimelineFrames.h"

#include "engine/actions/Easing.h"
#include "engine/actions/TimelineAction.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace kovra {
namespace {

// The height at `x` of the cubic that runs from (0, 0) to (1, 1) past two handles.
float heightOfCurve(Vec2 first, Vec2 second, float x) {
    // Each halving of t closes in on the wanted x, twenty of them to about a millionth. This needs
    // an x that rises with t, as it does when both handles have their x from 0 to 1.
    constexpr int halvings = 20;
    Vec2 point{};
    float low = 0;
    float high = 1;
    for (int i = 0; i < halvings; ++i) {
        const float t = (low + high) / 2;
        const float rest = 1 - t;
        point = 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
        (point.x < x ? low : high) = t;
    }
    return point.y;
}

// An easing may overshoot, which must not wrap a channel round.
int channelBetween(float from, float to, float progress) {
    // From 200 to 250, a progress of 1.2 gives 260, which is held at 255.
    return static_cast<int>(std::lround(std::clamp(std::lerp(from, to, progress), 0.0f, 255.0f)));
}

} // namespace

float KeyFrame::easedProgress(float progress) const {
    if (easing != customEasing) return eased(static_cast<Ease>(easing), progress);
    if (easingPoints.size() < 4) return progress;
    // Of eight numbers the first two are the curve's start and are skipped; of four the handles
    // come first.
    const float* handles = easingPoints.data() + (easingPoints.size() >= 8 ? 2 : 0);
    return heightOfCurve({handles[0], handles[1]}, {handles[2], handles[3]}, progress);
}

void EventFrame::enter(Node& node, TimelineAction& action, int frame) const {
    // A jump that lands beside the key raises no event, but one right on it does.
    if (frame == index) action.raiseEvent(name, &node);
}

namespace key_writers {

void visible(Node& node, const bool& value) {
    node.setVisible(value);
}

void position(Node& node, const Vec2& value) {
    node.setPosition(value);
}

void scale(Node& node, const Vec2& value) {
    node.setScale(value.x, value.y);
}

void rotationSkew(Node& node, const Vec2& value) {
    node.setRotationSkew(value);
}

void anchor(Node& node, const Vec2& value) {
    node.setAnchor(value);
}

void color(Node& node, const Rgb& value) {
    node.setColor(value);
}

void opacity(Node& node, const Opacity& value) {
    node.setOpacity(value.level);
}

void z(Node& node, const int& value) {
    node.setZ(value);
}

void texture(Node& node, const std::string& value) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || value.empty()) return;
    // A sprite frame of that name goes before a picture file.
    if (const SpriteFrame* frame = SpriteFrameCache::instance().find(value))
        sprite->setFrame(*frame);
    else
        sprite->setTexture(value);
}

Vec2 between(const Vec2& from, const Vec2& to, float progress) {
    return from + (to - from) * progress;
}

Rgb between(const Rgb& from, const Rgb& to, float progress) {
    return {channelBetween(from.r, to.r, progress), channelBetween(from.g, to.g, progress),
            channelBetween(from.b, to.b, progress)};
}

Opacity between(const Opacity& from, const Opacity& to, float progress) {
    return {channelBetween(static_cast<float>(from.level), static_cast<float>(to.level), progress)};
}

} // namespace key_writers
} // namespace kovra
