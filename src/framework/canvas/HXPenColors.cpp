/*
 * Chooses the pen's colour: a fixed one, a random one from the list or from all RGB values, or one
 * on a glide through the list. In the glide, index names the colour it leaves and step how far it
 * has gone towards the next; at smoothSteps_ it has arrived. The list is treated as a ring, so the
 * last colour leads to the first.
 */
#include "framework/canvas/HXPen.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

// From 0 to count - 1, for negative numbers too.
int wrapped(std::int64_t number, std::int64_t count) {
    // The remainder of a negative number is negative or 0: -1 with a count of 5 gives -1, then 4.
    return static_cast<int>((number % count + count) % count);
}

} // namespace

void HXPen::setPenColor(Rgb color) {
    for (HXPenSprite* stamp : stamps_) stamp->setColor(color);
}

void HXPen::setPenColorArray(std::vector<Rgb> colors) {
    colors_ = std::move(colors);
}

void HXPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    smoothColors_ = on;
    // At least 1, because glideColor() divides by it.
    smoothSteps_ = std::max(steps, 1);
    if (on) randomSmoothPenColor();
}

Rgb HXPen::getPenRandomColor() const {
    if (!colors_.empty()) return colors_[HXUtils::randomInt(std::ssize(colors_))];
    return {HXUtils::randomInt(256), HXUtils::randomInt(256), HXUtils::randomInt(256)};
}

void HXPen::randomPenColor() {
    smoothColors_ ? randomSmoothPenColor() : setPenColor(getPenRandomColor());
}

void HXPen::randomSmoothPenColor() {
    glide_ = {HXUtils::randomInt(std::ssize(colors_)), HXUtils::randomInt(smoothSteps_)};
}

Rgb HXPen::getNextSmoothPenColor() {
    if (colors_.empty()) return Rgb::white();
    if (++glide_.step > smoothSteps_) glide_ = {wrapped(glide_.index + 1, std::ssize(colors_)), 0};
    return glideColor();
}

void HXPen::setSmoothPenColor(std::int64_t index, std::int64_t position) {
    if (colors_.empty()) return;
    if (position > smoothSteps_ || position < -smoothSteps_) {
        // At 10 steps, index 1 and position 25 become index 3 and position 5.
        index += position / smoothSteps_;
        position %= smoothSteps_;
        if (position <= 0) position += smoothSteps_;
    }
    glide_ = {wrapped(index, std::ssize(colors_)), static_cast<int>(position)};
    setPenColor(glideColor());
}

// The index may date from a longer list.
Rgb HXPen::glideColor() const {
    const Rgb from = colors_[glide_.index % colors_.size()];
    const Rgb to = colors_[(glide_.index + 1) % colors_.size()];
    // From 0 to 200, step 1 of 4 gives 50.
    const auto channel = [this](int a, int b) {
        return std::clamp(static_cast<int>(a + static_cast<double>(b - a) * glide_.step / smoothSteps_), 0,
                          255);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

void HXPen::backupPenColor() {
    // There is one slot, so a second backup replaces the first. The colour list is not part of it.
    backupColor_ = getPenColor();
    backupGlide_ = glide_;
}

void HXPen::restorePenColor() {
    setPenColor(backupColor_);
    glide_ = backupGlide_;
}

} // namespace kovra
