/*
 * Checks the life of nodes and scenes: how long they exist, how they are placed and sorted, and in
 * which order they enter, leave, run timers and hear notifications. Scenes and callbacks write
 * what happens into one story, which the tests compare after moving time on with tick() or wait().
 * Much of what is asked for takes effect only at a frame's boundary, so many checks come in pairs,
 * before and after a tick.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

struct TellingScene : Scene {
    TellingScene(std::string who, Story& story) : who(std::move(who)), story(story) {}
    // The scene's own step runs first and is told after it, as in the other overrides.
    void onEnter() override { Scene::onEnter(), story.push_back(who + " enters"); }
    void onEnterTransitionFinished() override {
        Scene::onEnterTransitionFinished(), story.push_back(who + " is in");
    }
    void onExitTransitionStarted() override {
        Scene::onExitTransitionStarted(), story.push_back(who + " goes");
    }
    void onExit() override { Scene::onExit(), story.push_back(who + " exits"); }
    void cleanup() override { Scene::cleanup(), story.push_back(who + " cleans"); }

    std::string who;
    Story& story;
};

// The story outlives the fixture's last scene.
struct StoryHolder {
    Story story;
};

// Bases are destroyed in reverse order, so StoryHolder has to come first: the last scene still
// writes to the story while EngineTest is being taken down.
struct Nodes : StoryHolder, EngineTest {
    Node* added(Node* parent = nullptr) {
        Node* node = Node::create();
        (parent ? parent : scene())->addChild(node);
        return node;
    }
};

TEST_F(Nodes, LiveToTheEndOfTheFrameUnlessKept) {
    Node* parent = Node::create();
    const Weak<Node> watched = parent;
    const Ref<Node> child = added(parent);
    EXPECT_TRUE(watched);
    tick();
    // Nothing but the frame held the parent, while the Ref keeps the child, whose link to the
    // parent must then be cleared.
    EXPECT_FALSE(watched);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Nodes, TurnClockwiseAboutTheirAnchor) {
    Layer* layer = Layer::create();
    layer->setContentSize({200, 100});
    layer->setPosition(10, 20);
    layer->setRotation(90);
    layer->setScale(2);
    // The position places the lower left corner, and the layer turns about its middle, at (10 +
    // 100, 20 + 50). The second point lies 100 to the right of it, doubled to 200, and a quarter
    // turn clockwise points that down: 70 - 200 = -130.
    EXPECT_NEAR(distance(layer->toWorld({100, 50}), Vec2(110, 70)), 0, 1e-3);
    EXPECT_NEAR(distance(layer->toWorld({200, 50}), Vec2(110, -130)), 0, 1e-3);
    EXPECT_NEAR(distance(layer->toNode({110, -130}), Vec2(200, 50)), 0, 1e-3);

    // A scale of zero has no inverse. The answer must still be finite and lie outside the layer,
    // so that nobody can hit it.
    layer->setScale(0);
    EXPECT_TRUE(std::isfinite(layer->toNode({110, 70}).x));
    EXPECT_FALSE(Rect({}, layer->contentSize()).contains(layer->toNode({110, 70})));
}

TEST_F(Nodes, SortTheirChildrenOnlyWhenVisited) {
    Node* high = Node::create();
    scene()->addChild(high, 5);
    Node* low = added();
    EXPECT_EQ(scene()->children()[0], high);
    tick();
    EXPECT_EQ(scene()->children()[0], low);
}

TEST_F(Nodes, CascadeOpacityOnlyWhenAsked) {
    Node* parent = added();
    Node* child = added(parent);
    parent->setOpacity(51);
    EXPECT_EQ(child->displayedOpacity(), 255);
    parent->setCascadesOpacity(true);
    // The child shows its own 255 times 51 / 255, while its own value stays as it was.
    EXPECT_EQ(child->displayedOpacity(), 51);
    EXPECT_EQ(child->opacity(), 255);
    parent->setCascadesOpacity(false);
    EXPECT_EQ(child->displayedOpacity(), 255);
}

TEST_F(Nodes, PauseOutsideTheScene) {
    const Ref<Node> node = Node::create();
    int fired = 0;
    node->runAction(moveBy(1, {60, 0}));
    node->schedule("count", 0.25f, [&](float) { ++fired; });
    wait(1);
    scene()->addChild(node);
    wait(0.5f);
    // With false the action and the timer are kept and only pause. Half a second in the scene
    // gives 30 of the 60 units and two firings; the next half second makes it 60 and four. The
    // later removal without false drops them, so the count stays at four.
    node->removeFromParent(false);
    wait(1);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    EXPECT_EQ(fired, 2);
    scene()->addChild(node);
    wait(0.5f);
    EXPECT_EQ(node->position().x, 60);
    node->removeFromParent();
    scene()->addChild(node);
    wait(1);
    EXPECT_EQ(fired, 4);
}

TEST_F(Nodes, ScenesChangeAtTheFrameBoundaryInOrder) {
    director().replaceScene(make<TellingScene>("a", story));
    tick();
    story.clear();
    director().replaceScene(make<TellingScene>("b", story));
    EXPECT_TRUE(story.empty());
    tick();
    // Taking the story out leaves it empty for the next stretch. The old scene is cleaned up
    // before the new one enters.
    EXPECT_THAT(std::exchange(story, {}),
                ElementsAre("a goes", "a exits", "a cleans", "b enters", "b is in"));

    director().replaceScene(make<TellingScene>("c", story), Transition::fade(1));
    wait(0.5f);
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("b goes", "c enters"));
    // A change in the middle of a fade first brings the fade to its end: b leaves and c is fully
    // in before c makes way for d.
    director().replaceScene(make<TellingScene>("d", story));
    tick();
    EXPECT_THAT(story, ElementsAre("b exits", "b cleans", "c is in", "c goes", "c exits", "c cleans",
                                   "d enters", "d is in"));
}

TEST_F(Nodes, EnterAtOnceWhenAddedToARunningParent) {
    Node* waiting = Node::create();
    waiting->addChild(make<TellingScene>("a", story));
    EXPECT_TRUE(story.empty());
    scene()->addChild(waiting);
    scene()->addChild(make<TellingScene>("b", story));
    EXPECT_THAT(story, ElementsAre("a enters", "a is in", "b enters", "b is in"));
}

TEST_F(Nodes, AStoppedAnimationStillDeliversPostsAndResumesWithoutALeap) {
    Node* node = added();
    node->runAction(moveBy(1, {60, 0}));
    director().stopAnimation();
    bool delivered = false;
    scheduler().post([&] { delivered = true; });
    wait(5);
    EXPECT_TRUE(delivered);
    director().startAnimation();
    tick();
    // The five seconds at rest are not made up for: one frame of 1/60 s moves the node by 60 / 60
    // = 1.
    EXPECT_NEAR(node->position().x, 1, 0.01);
}

TEST_F(Nodes, TimersMayReplaceAndCancelEachOther) {
    // Both timers are due in the same tick. The cancelling must reach b though it is already due,
    // and the new a must wait for the next tick, or it could fire without end within one.
    scheduler().once(this, "a", 0, [&] {
        scheduler().cancel(this, "b");
        scheduler().once(this, "a", 0, [&] { story.push_back("again"); });
        story.push_back("first");
    });
    scheduler().once(this, "b", 0, [&] { story.push_back("cancelled"); });
    EXPECT_TRUE(story.empty());
    tick();
    EXPECT_THAT(story, ElementsAre("first"));
    tick(2);
    EXPECT_THAT(story, ElementsAre("first", "again"));
}

TEST_F(Nodes, NotificationsSkipObserversThatHaveGone) {
    Node* first = added();
    Node* second = added();
    notifications().observe(Node::create(), "news", [&](Object*) { story.push_back("destroyed"); });
    notifications().observe(first, "news", [&](Object*) {
        notifications().forget(first);
        notifications().forget(second);
        story.push_back("first");
    });
    notifications().observe(second, "news", [&](Object*) { story.push_back("forgotten"); });
    // The unattached node is destroyed at the end of this frame, and its observer must go with it.
    tick();
    // The first observer forgets itself and the second during this post, so the second is not
    // called even now, and the next post finds nobody.
    notifications().post("news");
    notifications().post("news");
    EXPECT_THAT(story, ElementsAre("first"));
}

} // namespace
} // namespace kovra
