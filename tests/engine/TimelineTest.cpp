/*
 * Plays timelines of keys on a node and checks its properties frame by frame. The action runs on
 * the stage while its timelines are bound to the node below it, so either can go without the
 * other. At normal speed one tick moves the action by one frame, which lets a test name an exact
 * frame by the number of ticks.
 */
#include "engine/actions/Easing.h"
#include "engine/actions/TimelineAction.h"
#include "support/EngineTest.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using Range = TimelineAction::Range;

class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        scene()->addChild(stage);
        stage->addChild(node);
        stage->runAction(action);
        action->setFrameCount(60);
    }

    // Builds one key of the given frame type for each pair, in the order given, and binds the
    // timeline to the node. The result refers to the timeline inside the action, so keys changed
    // through it are the ones that play.
    template <class Frame, class Value>
    Timeline& addKeys(std::initializer_list<std::pair<int, Value>> keys) {
        Timeline timeline(1);
        for (const auto& [index, value] : keys) {
            auto key = std::make_unique<Frame>(value);
            key->index = index;
            timeline.addFrame(std::move(key));
        }
        timeline.bind(node);
        return action->timelines().emplace_back(std::move(timeline));
    }

    // Moves one point along x in each frame.
    Timeline& addSlide() { return addKeys<PositionFrame, Vec2>({{0, {0, 0}}, {60, {60, 0}}}); }
    // With the slide, this is the number of the current frame.
    float x() const { return node->position().x; }

    Node* stage = Node::create();
    Node* node = Node::create();
    Ref<TimelineAction> action = make<TimelineAction>();
};

TEST_F(TimelineTest, HoldsOutsideItsKeysAndTweensBetweenThem) {
    // The later key is given first, so the order of adding must not matter.
    addKeys<PositionFrame, Vec2>({{30, {300, 0}}, {10, {100, 0}}});
    addKeys<ColorFrame, Rgb>({{0, {0, 0, 0}}, {40, {200, 100, 0}}});
    addKeys<VisibleFrame, bool>({{0, true}, {21, false}});
    action->gotoFrameAndPlay(0, false);
    EXPECT_EQ(x(), 100);
    // Frame 20 is halfway from key 10 to key 30, which gives 200, and halfway from 0 to 40 for the
    // colour. Visibility does not blend and changes at its own key, 21.
    tick(20);
    EXPECT_NEAR(x(), 200, 0.01);
    EXPECT_EQ(node->color(), Rgb(100, 50, 0));
    EXPECT_TRUE(node->isVisible());
    // Frame 59 is the last but one, so the action is still running; the next tick ends and removes
    // it.
    tick(39);
    EXPECT_EQ(x(), 300);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(stage->actionCount(), 1);
    tick();
    EXPECT_EQ(stage->actionCount(), 0);
}

TEST_F(TimelineTest, LeavesAPropertyAloneWhileItsValueStands) {
    addKeys<PositionFrame, Vec2>({{0, {5, 0}}, {30, {5, 0}}});
    action->gotoFrameAndPlay(0, false);
    // The timeline writes only when its value changes or a key is reached. The 77 set by hand
    // therefore lasts through frame 29, gives way to 5 at key 30, and is left alone after that.
    node->setPositionX(77);
    tick(29);
    EXPECT_EQ(x(), 77);
    tick();
    EXPECT_EQ(x(), 5);
    node->setPositionX(77);
    tick(30);
    EXPECT_EQ(x(), 77);
}

TEST_F(TimelineTest, KeysChooseHowTheNextIsReached) {
    KeyFrame& key = *addSlide().frames().front();
    const auto halfWay = [&] {
        action->gotoFrameAndPause(30);
        return x();
    };
    // A half squared is a quarter, and a quarter of 60 is 15.
    key.easing = static_cast<int>(Ease::QuadIn);
    EXPECT_NEAR(halfWay(), 15, 0.01);
    // Custom easing without any points runs evenly.
    key.easing = KeyFrame::customEasing;
    EXPECT_NEAR(halfWay(), 30, 0.01);
    // Two points are the inner ones of a cubic curve from 0, 0 to 1, 1. Halfway that is 3/8 + 3/8
    // + 1/8 = 0.875, and 60 times that is 52.5.
    key.easingPoints = {1.0f / 3, 1, 2.0f / 3, 1};
    EXPECT_NEAR(halfWay(), 52.5, 0.01);
    // Four points give the whole curve. Only the last one has a height, so halfway it is 1/8 of
    // 60, or 7.5.
    key.easingPoints = {0, 0, 1.0f / 3, 0, 2.0f / 3, 0, 1, 1};
    EXPECT_NEAR(halfWay(), 7.5, 0.01);
    key.tween = false;
    EXPECT_EQ(halfWay(), 0);
}

TEST_F(TimelineTest, AnOvershootingEasingDoesNotWrapOpacity) {
    using key_writers::Opacity;
    // Before its end this easing passes 1, so the opacity would go above 255 and must stop there,
    // where a byte would wrap round to a small number.
    addKeys<OpacityFrame, Opacity>({{0, {0}}, {60, {255}}}).frames().front()->easing =
        static_cast<int>(Ease::BackOut);
    action->gotoFrameAndPause(40);
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(TimelineTest, ALongFrameSkipsNeitherEventsNorTheEnd) {
    addSlide();
    addKeys<EventFrame, std::string>({{5, "before"}, {10, "first"}, {12, "middle"}, {21, "beyond"}});
    std::vector<std::string> heard;
    // One tick goes far beyond the range. The keys at 10 and 12 must still be told, those at 5 and
    // 21 must not, and the node must stand at frame 20 when the end is told.
    action->setTimeSpeed(100);
    action->play(Range{10, 20}, false);
    action->setEventListener([&](const std::string& event, Node*) { heard.push_back(event); });
    action->setLastFrameListener([&] { heard.push_back(fmt::format("end at {}", x())); });
    tick(3);
    EXPECT_THAT(heard, ElementsAre("first", "middle", "end at 20"));
}

TEST_F(TimelineTest, ALoopKeepsItsPaceAndTellsOfEachRound) {
    addSlide();
    int rounds = 0;
    action->setTimeSpeed(3);
    action->play(Range{10, 20}, true);
    action->setLastFrameListener([&] { ++rounds; });
    // 11 ticks of 3 frames are 33: three rounds of 10 and 3 over. The rest is carried into the
    // next round, so the position is 13 and not 10.
    tick(11);
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(x(), 13, 0.01);
}

TEST_F(TimelineTest, TheLastFrameListenerMayPlayAgainOrRemoveTheNode) {
    addSlide();
    action->play(Range{0, 10}, false);
    action->setLastFrameListener([&] {
        action->play(Range{40, 50}, false);
        action->setLastFrameListener([&] { stage->removeFromParent(); });
    });
    // Ten ticks end the first range, and its listener starts again at 40, so five more reach 45.
    // The next five end at 50, where the second listener removes the stage on which the action
    // runs.
    tick(15);
    EXPECT_NEAR(x(), 45, 0.01);
    tick(5);
    EXPECT_TRUE(scene()->children().empty());
}

TEST_F(TimelineTest, OutlivesItsNode) {
    addSlide();
    bool ended = false;
    action->gotoFrameAndPlay(0, false);
    action->setLastFrameListener([&] { ended = true; });
    // The timeline must notice that its node is gone, while the action on the stage runs on to its
    // end.
    node->removeFromParent();
    tick(60);
    EXPECT_EQ(action->timelines().front().node(), nullptr);
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace kovra
