// The vocabulary of actions, written to be read aloud:
//     runAction(sequence(delay(1), ease(Ease::BackOut, moveTo(0.5f, home)), call([this] { open(); })));
// Each lives to the end of the frame unless it is run or kept. Durations come first, in seconds.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <functional>
#include <vector>

namespace kovra {

// Instant ones. An empty callback is allowed.
Action* call(std::function<void()> callback);
Action* callOnNode(std::function<void(Node*)> callback);
Action* showNode();
Action* hideNode();
Action* placeAt(Vec2 position);
Action* removeSelf();

Action* delay(float seconds);

// Moves add to the node's present position, so they combine with each other and with a drag.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
// Takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Rgb color);
// Shows a hidden node too, and leaves it as it found it.
Action* blink(float seconds, int blinks);
// Anything else: the function gets the progress from 0 to 1.
Action* tween(float seconds, std::function<void(Node*, float)> apply);

// Combinations keep their children, not copies, and skip null ones. Stopping one from inside a callback
// drops the steps after it.
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& together);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
Action* ease(Ease curve, Action* action);
Action* ease(std::function<float(float)> curve, Action* action);

template <class... More>
Action* sequence(Action* first, More*... more) {
    return sequence(std::vector<Action*>{first, more...});
}

template <class... More>
Action* spawn(Action* first, More*... more) {
    return spawn(std::vector<Action*>{first, more...});
}

// Short for a delay and a call.
Action* after(float seconds, std::function<void()> callback);

} // namespace kovra
