/*
 * Checks the timing and the bookkeeping of actions on a node in a running scene. A test starts
 * actions, lets the virtual clock run by ticks or seconds, and then reads the node's state and the
 * number of callbacks that count() has recorded. A tick is a sixtieth of a second, which the exact
 * expectations rely on.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace kovra {
namespace {

struct Actions : EngineTest {
    Actions() { scene()->addChild(node); }
    Node* node = Node::create();
    int calls = 0;
    Action* count() {
        return call([this] { ++calls; });
    }
};

TEST_F(Actions, NothingRunsInsideTheCallThatStartsIt) {
    Node* other = Node::create();
    scene()->addChild(other);
    // Gives the other node an action of its own, so that it is already being updated when the
    // callback adds one to it in the same tick.
    other->runAction(delay(1));
    node->runAction(call([&] { other->runAction(count()); }));
    tick();
    EXPECT_EQ(calls, 0);
    tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, MovesAddUpWithEachOtherAndWithADrag) {
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(jumpBy(1, {0, 50}, 30, 2));
    wait(0.5f);
    node->setPosition(node->position() + Vec2(7, 7));
    wait(0.5f);
    // The move gives (100, 0), the jump (0, 50) and the drag (7, 7). They add up only because a
    // move applies its change since the last tick and not an absolute place.
    EXPECT_NEAR(distance(node->position(), Vec2(107, 57)), 0, 0.01);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, SequencesKeepTimeAcrossRoundsAndCanRunAgain) {
    // A round takes 0.105 + 0.095 = 0.2 seconds, five rounds 60 ticks. Neither part is a whole
    // number of ticks, so time left over has to be carried on, or the end would come late. The Ref
    // keeps the action alive for its second run.
    const Ref<Action> action = repeat(sequence(delay(0.105f), spawn(count(), moveBy(0.095f, {1, 0}))), 5);
    for (int run = 1; run <= 2; ++run) {
        node->runAction(action, 7);
        tick(59);
        EXPECT_EQ(node->actionWithTag(7), action.get());
        tick();
        EXPECT_EQ(node->actionWithTag(7), nullptr);
        EXPECT_EQ(calls, 5 * run);
        EXPECT_NEAR(node->position().x, 5 * run, 1e-3);
    }
}

TEST_F(Actions, ACallbackMayRemoveItsNodeAndThatDropsTheRest) {
    const Weak<Node> watched = node;
    node->runAction(sequence(count(), removeSelf(), count()));
    // Dropped together with the rest of the sequence when the node goes, hence a single call.
    node->runAction(count());
    tick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watched);
}

TEST_F(Actions, PausedOnesWaitAndStoppedOnesLeaveTheRestUndone) {
    node->runAction(sequence(moveBy(1, {60, 0}), count()), 3);
    wait(0.5f);
    node->pauseActions();
    wait(1);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    EXPECT_NE(node->actionWithTag(3), nullptr);
    node->resumeActions();
    wait(0.25f);
    // Stopped after 0.75 of its second, at 45 of 60; the callback behind the move is not made up
    // for.
    node->stopActionWithTag(3);
    wait(1);
    EXPECT_NEAR(node->position().x, 45, 0.01);
    EXPECT_EQ(calls, 0);
}

TEST_F(Actions, AnEndlessInstantRunsOnceATick) {
    // The action takes no time, so repeating it until the tick is used up would never end.
    node->runAction(forever(count()));
    tick(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, ABlinkShowsAHiddenNodeAndHidesItAgain) {
    node->setVisible(false);
    node->runAction(sequence(blink(1, 2), delay(1)));
    wait(0.4f);
    EXPECT_TRUE(node->isVisible());
    // Stopping in the middle of a blink puts back the visibility from before it, here hidden.
    node->stopAllActions();
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    node->runAction(rotateTo(1, 10));
    wait(0.5f);
    // From 350 to 10 it turns by +20 and not by -340; halfway the angle reads 360, not wrapped to
    // 0.
    EXPECT_NEAR(node->rotation(), 360, 0.1);
}

TEST_F(Actions, EasingsRunWithoutJumpsAndMayOvershoot) {
    for (int curve = 0; curve <= static_cast<int>(Ease::BounceInOut); ++curve) {
        for (int i = 0; i < 1000; ++i) {
            // A step of a thousandth may change the value by 0.05 at most, which leaves room for
            // steep curves but not for a jump.
            ASSERT_NEAR(eased(Ease(curve), i / 1000.0f), eased(Ease(curve), (i + 1) / 1000.0f), 0.05)
                << "curve " << curve << " at " << i;
        }
    }
    node->runAction(ease(Ease::BackOut, spawn(scaleTo(1, 2), count())));
    wait(0.6f);
    EXPECT_GT(node->scale(), 2.05f);
    // The overshoot is gone at the end: the scale is exactly 2, and the callback inside has run
    // once.
    wait(0.4f);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace kovra
