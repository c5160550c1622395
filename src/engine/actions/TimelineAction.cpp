/*
 * Moves a fractional frame position by the elapsed time and has each timeline write its values for
 * it. A step first advances the timelines, then tells the events they raised, then the end of the
 * range, and last wraps a loop round or finishes. A listener may start another play, so the run
 * and play numbers noted at the start show whether the rest of the step still applies.
 */
#include "engine/actions/TimelineAction.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kovra {
namespace {

// Sixty ticks of a sixtieth of a second must reach frame 60, whatever their rounding.
double snappedToFrame(double position) {
    // 59.9995 counts as 60, but 59.99 stays as it is.
    constexpr double tolerance = 1e-3;
    const double nearest = std::round(position);
    return std::abs(position - nearest) < tolerance ? nearest : position;
}

} // namespace

TimelineAction::TimelineAction() : Action(std::numeric_limits<float>::infinity()) {}

const TimelineAction::Range* TimelineAction::findRange(const std::string& name) const {
    const auto found = ranges_.find(name);
    return found == ranges_.end() ? nullptr : &found->second;
}

bool TimelineAction::play(const std::string& name, bool loop) {
    const Range* range = findRange(name);
    if (range) play(*range, loop);
    return range != nullptr;
}

void TimelineAction::play(Range range, bool loop) {
    // A range that ends before it starts becomes the single frame at its start.
    range_ = {range.start, std::max(range.start, range.end)};
    loop_ = loop;
    playing_ = true;
    ++plays_;
    jumpTo(range_.start, true);
}

void TimelineAction::gotoFrameAndPause(int frame) {
    gotoFrameAndPlay(frame, loop_);
    pause();
}

int TimelineAction::currentFrame() const {
    return static_cast<int>(std::floor(snappedToFrame(position_)));
}

void TimelineAction::raiseEvent(const std::string& event, Node* node) {
    dueEvents_.push_back({event, node});
}

void TimelineAction::step(float dt) {
    // Keeps the action alive through the step, even if a listener drops the last other reference.
    const Ref<TimelineAction> self(this);
    const unsigned thisRun = run();
    const unsigned thisPlay = plays_;
    const auto undisturbed = [&] { return run() == thisRun && plays_ == thisPlay; };

    // A quarter of a second at speed 1 is 15 frames. With a negative speed the position stands
    // still.
    const double wanted = position_ + std::max(0.0, static_cast<double>(dt) * framesPerSecond * timeSpeed_);
    const bool reachesEnd = playing_ && snappedToFrame(wanted) >= range_.end;
    if (playing_) advanceToPosition(reachesEnd ? range_.end : wanted);
    if (reachesEnd && !loop_) playing_ = false;

    tellEvents();
    if (reachesEnd && undisturbed()) {
        if (const auto listener = onLastFrame_) listener();
    }
    if (!undisturbed()) return;

    if (reachesEnd && playing_) {
        const double length = static_cast<double>(range_.end) - range_.start;
        // In a range of 0 to 60, a wanted position of 63 wraps to 3 and one of 130 to 10, as whole
        // rounds are dropped. Events raised here wait for the next step.
        jumpTo(range_.start, false);
        if (length > 0)
            advanceToPosition(range_.start + std::fmod(std::max(0.0, wanted - range_.end), length));
    } else if (!playing_ && position_ >= range_.end) {
        finish();
    }
}

void TimelineAction::jumpTo(int frame, bool always) {
    position_ = frame;
    for (Timeline& timeline : timelines_) timeline.jumpTo(*this, frame, always);
}

void TimelineAction::advanceToPosition(double position) {
    // Read before the position moves, so that the keys in between are entered.
    const int from = currentFrame();
    position_ = position;
    for (Timeline& timeline : timelines_) timeline.advance(*this, from, snappedToFrame(position));
}

void TimelineAction::tellEvents() {
    const unsigned thisRun = run();
    for (const Event& event : std::exchange(dueEvents_, {})) {
        if (const auto listener = onEvent_) listener(event.name, event.node);
        if (run() != thisRun) return;
    }
}

} // namespace kovra
