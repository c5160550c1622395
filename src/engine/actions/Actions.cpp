// The actions that change one thing about a node.
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

namespace kovra {

namespace {

// Takes effect at the first `apply` of a run, whatever the progress, and ignores later ones until
// it is started again. The flag is set before the effect is called, so an effect that leads back
// here doesn't fire twice. Its duration of 0 makes it done in its first step.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> effect) : effect_(std::move(effect)) {}

    void apply(float) override {
        if (!std::exchange(fired_, true) && effect_) effect_(target());
    }

private:
    void onStart() override { fired_ = false; }

    const std::function<void(Node*)> effect_;
    bool fired_ = false;
};

// Asks its plan at every start what to do, so that it sets out from the node as it then is.
class Tween : public Action {
public:
    using Change = std::function<void(float)>;

    Tween(float seconds, std::function<Change(Node*)> plan) : Action(seconds), plan_(std::move(plan)) {}

    void apply(float progress) override { change_(progress); }

private:
    // The plan reads the node now and returns a function that keeps what it read, such as the
    // starting opacity. A repeated tween thus gets fresh values each round. The function also
    // keeps the node's bare pointer, so it is good for this run only.
    void onStart() override { change_ = plan_(target()); }

    const std::function<Change(Node*)> plan_;
    Change change_;
};

class Blink : public Action {
public:
    Blink(float seconds, int blinks) : Action(seconds), blinks_(blinks) {}

    // Each blink is first hidden, then visible: with 2 blinks the node is hidden up to 0.25,
    // visible until 0.5, and so on. At progress 1 the fraction is 0 and the node is hidden, so it
    // is `onStop` that restores what was there before.
    void apply(float progress) override { target()->setVisible(glm::fract(progress * blinks_) > 0.5f); }

private:
    void onStart() override { wasVisible_ = target()->isVisible(); }
    void onStop() override { target()->setVisible(wasVisible_); }

    const int blinks_;
    bool wasVisible_ = true;
};

// Follows `path(start, progress)`, shifted by whatever else has moved the node since the start.
Action* travel(float seconds, std::function<Vec2(Vec2, float)> path) {
    return make<Tween>(seconds, [path](Node* node) {
        return
            [path, node, start = node->position(), last = node->position(), drift = Vec2()](float t) mutable {
                // Any difference from where this action last left the node is someone else's
                // doing. If it was left at (10, 0) and is now at (13, 0), the drift grows by (3,
                // 0) and stays in every later position. Two moves at once add up in this way, and
                // a `moveTo` ends off its goal by the same shift.
                drift += node->position() - last;
                node->setPosition(path(start, t) + drift);
                // Read back from the node, so that whatever it makes of the position isn't taken
                // for drift next time.
                last = node->position();
            };
    });
}

Vec2 hop(float t, float height, int jumps) {
    const float phase = glm::fract(t * jumps);
    return {0, 4 * height * phase * (1 - phase)};
}

// A cubic Bézier curve, which leaves `a` at t 0 and reaches `d` at t 1, drawn towards `b` and `c`
// between them.
Vec2 onCurve(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// `endFor` makes the goal from the scale found at the start. So a `scaleBy` of 2 takes 0.5 to 1,
// and run again takes it on to 2.
Action* scale(float seconds, std::function<Vec2(Vec2)> endFor) {
    return make<Tween>(seconds, [endFor](Node* node) {
        const Vec2 from(node->scaleX(), node->scaleY());
        return [node, from, to = endFor(from)](float t) {
            const Vec2 now = glm::mix(from, to, t);
            node->setScale(now.x, now.y);
        };
    });
}

// An easing may overshoot: from 200 to 250 at t 1.2 gives 260, which is held at 255.
int blend(int from, int to, float t) {
    return glm::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
}

} // namespace

Action* call(std::function<void()> callback) {
    return callOnNode([callback = std::move(callback)](Node*) {
        // Calling an empty function would throw. The check in `Instant` can't catch this, as it
        // sees the lambda around the callback, which is never empty.
        if (callback) callback();
    });
}

Action* callOnNode(std::function<void(Node*)> callback) {
    return make<Instant>(std::move(callback));
}

Action* showNode() {
    return callOnNode([](Node* node) { node->setVisible(true); });
}

Action* hideNode() {
    return callOnNode([](Node* node) { node->setVisible(false); });
}

Action* placeAt(Vec2 position) {
    return callOnNode([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf() {
    return callOnNode([](Node* node) { node->removeFromParent(); });
}

// The base class changes nothing in `apply`, so only its time counts.
Action* delay(float seconds) {
    return make<Action>(seconds);
}

Action* moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action* moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds,
                  [=](Vec2 start, float t) { return glm::mix(start, position, t) + hop(t, height, jumps); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, [=](Vec2 start, float t) { return onCurve(start, control1, control2, end, t); });
}

Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds,
                  [=](Vec2 start, float t) { return start + onCurve({}, control1, control2, end, t); });
}

Action* scaleTo(float seconds, float both) {
    return scaleTo(seconds, both, both);
}

Action* scaleTo(float seconds, float x, float y) {
    return scale(seconds, [=](Vec2) { return Vec2(x, y); });
}

Action* scaleBy(float seconds, float factor) {
    return scale(seconds, [=](Vec2 from) { return from * factor; });
}

Action* rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [degrees](Node* node) {
        const Vec2 from(std::fmod(node->rotationSkew().x, 360.0f), std::fmod(node->rotationSkew().y, 360.0f));
        const auto endFor = [degrees](float start) {
            // Adds or takes one turn at most. From 350 to 10 the difference is -340, so the goal
            // becomes 370 and the node turns 20 forward. The `fmod` above brings that 370 back to
            // 10 at the next start.
            return degrees + (degrees - start > 180 ? -360 : degrees - start < -180 ? 360 : 0);
        };
        const Vec2 to(endFor(from.x), endFor(from.y));
        return [=](float t) { node->setRotationSkew(glm::mix(from, to, t)); };
    });
}

Action* rotateBy(float seconds, float degrees) {
    return make<Tween>(seconds, [degrees](Node* node) {
        // Nothing is wrapped here, so 720 degrees make two whole turns.
        return [=, from = node->rotationSkew()](float t) { node->setRotationSkew(from + degrees * t); };
    });
}

Action* fadeTo(float seconds, int opacity) {
    return make<Tween>(seconds, [opacity](Node* node) {
        return [=, from = node->opacity()](float t) { node->setOpacity(blend(from, opacity, t)); };
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Rgb color) {
    return make<Tween>(seconds, [color](Node* node) {
        return [=, from = node->color()](float t) {
            node->setColor({blend(from.r, color.r, t), blend(from.g, color.g, t), blend(from.b, color.b, t)});
        };
    });
}

Action* blink(float seconds, int blinks) {
    return make<Blink>(seconds, blinks);
}

Action* tween(float seconds, std::function<void(Node*, float)> apply) {
    return make<Tween>(seconds, [apply](Node* node) { return [=](float t) { apply(node, t); }; });
}

Action* after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace kovra
