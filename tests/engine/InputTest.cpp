/*
 * Checks which listeners hear a touch or a key, in what order, and when they stop hearing it.
 * Listeners add their letter to one shared story, so a single comparison shows both who was called
 * and the order. Most events come through the fixture's helpers; calls straight to input() put
 * several finger events into one frame.
 */
#include "support/EngineTest.h"

namespace kovra {
namespace {

struct Touches : EngineTest {
    // Writes its letter for a begin, and "m", "e" or "c" after it for a move, an end or a cancel.
    TouchListener* listener(char letter) {
        auto* made = make<TouchListener>();
        const auto note = [=, this](const char* what) {
            return [=, this](const Touch&) { story += letter + std::string(what); };
        };
        // Returning true claims the touch, which is what brings this listener the later moves and
        // the end.
        made->began = [=](const Touch& touch) { return note(" ")(touch), true; };
        made->moved = note("m ");
        made->ended = note("e ");
        made->cancelled = note("c ");
        return made;
    }

    TouchListener* listenerOnNewNode(char letter, Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        TouchListener* made = listener(letter);
        input().add(made, node);
        return made;
    }

    std::string story;
};

TEST_F(Touches, GoByPriorityAndThenFromTheTopOfThePictureDown) {
    // Listeners are added out of order, so the order of adding cannot give the right story. A has
    // a negative priority and comes before the nodes, G a positive one and comes after. B leads
    // the nodes by its global z despite its -5, C and E lie above and below their parent D, and X
    // is not in the scene.
    input().addWithPriority(listener('G'), 1);
    Node* parent = listenerOnNewNode('D', scene(), 2)->node();
    listenerOnNewNode('F', scene(), 1);
    listenerOnNewNode('E', parent, -1);
    listenerOnNewNode('C', parent, 0);
    listenerOnNewNode('B', scene(), -5)->node()->setGlobalZ(1);
    input().addWithPriority(listener('A'), -1);
    input().add(listener('X'), Node::create());
    down({1, 1});
    EXPECT_EQ(story, "A B C D E F G ");
}

TEST_F(Touches, ASwallowedTouchGoesNoFurther) {
    listenerOnNewNode('B', scene(), 1);
    TouchListener* top = listenerOnNewNode('A', scene(), 2);
    top->swallows = true;
    auto* together = make<MultiTouchListener>();
    together->began = [&](const std::vector<Touch>& touches) {
        story += fmt::format("all{} ", touches[0].id);
    };
    input().addWithPriority(together, -1);
    down({1, 1}, 40);
    top->swallows = false;
    down({1, 1}, 41);
    // The swallowed touch reaches neither B nor the multi-touch listener, which comes last despite
    // its priority of -1. Finger 41 is told as id 1: ids are counted from 0 and are not the
    // finger's own number.
    EXPECT_EQ(story, "A A B all1 ");
}

TEST_F(Touches, MovesComeOncePerFrameAndNeverOfZeroLength) {
    listenerOnNewNode('A', scene(), 0);
    down({1, 1});
    move({1, 1});
    input().fingerMoved(0, {2, 2});
    move({3, 3});
    input().fingerMoved(0, {4, 4});
    up();
    // The move to the same place is dropped, {2, 2} and {3, 3} become one move, and {4, 4} is told
    // just before the end.
    EXPECT_EQ(story, "A Am Am Ae ");

    // A finger that lifts brings only its own last move forward.
    story.clear();
    down({1, 1}, 0);
    down({1, 1}, 1);
    input().fingerMoved(0, {2, 2});
    input().fingerMoved(1, {2, 2});
    input().fingerUp(1);
    input().fingerMoved(0, {3, 3});
    tick();
    EXPECT_EQ(story, "A A Am Ae Am ");
}

TEST_F(Touches, ListenersMayComeAndGoDuringADispatch) {
    TouchListener* lower = listenerOnNewNode('B', scene(), 1);
    TouchListener* upper = listenerOnNewNode('A', scene(), 2);
    // During the first touch A removes B, which then hears nothing, and adds C, which hears only
    // the next touch. A still gets its end, having claimed the touch, but without a begin it is
    // passed over by the second tap.
    upper->began = [&](const Touch&) {
        input().remove(lower);
        input().remove(lower);
        listenerOnNewNode('C', scene(), 0);
        upper->began = nullptr;
        return true;
    };
    tap({1, 1});
    tap({1, 1});
    EXPECT_EQ(story, "Ae C Ce ");
}

TEST_F(Touches, KeysGoToEveryRunningListenerFromTheTopDown) {
    const auto listenOn = [this](char letter, Node* node) {
        auto* made = make<KeyListener>();
        made->released = [=, this](Key) { story += letter; };
        input().add(made, node);
    };
    Node* below = Node::create();
    scene()->addChild(below, 1);
    Node* above = Node::create();
    scene()->addChild(above, 2);
    listenOn('B', below);
    listenOn('A', above);
    listenOn('X', Node::create());
    press(Key::Back);
    EXPECT_EQ(story, "AB");
}

TEST_F(Touches, AFadeCancelsAndBlocksThem) {
    input().addWithPriority(listener('A'), 1);
    down({1, 1});
    director().replaceScene(Scene::create(), Transition::fade(0.5f));
    // The frame that starts the fade cancels the held touch, so the lift after it tells nothing.
    // The tap during the fade is lost, and the one after 0.6 s gets through.
    tick();
    up();
    tap({1, 1});
    wait(0.6f);
    tap({1, 1});
    EXPECT_EQ(story, "A Ac A Ae ");
}

} // namespace
} // namespace kovra
