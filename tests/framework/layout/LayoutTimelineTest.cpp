/*
 * Checks how the timelines of a 2.x layout play. The fixture loads one layout with a moving cup
 * and a fading lid; a test starts a named range, advances the clock by frames or seconds and
 * compares the values with those interpolated between the keys. Sixty frames make a second at
 * normal speed. Later tests nest this layout in another one, whose keys start and stop the plays
 * inside it.
 */
#include "LayoutTest.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {
namespace {

using testing::ElementsAre;

// "slide" moves the cup from 0 to 100 in frames 0 to 20; "fade" dims the lid, a plain node, in 30 to 50.
constexpr const char* cupAndLid = R"(
    {'ctype': 'SpriteObjectData', 'Name': 'cup', 'ActionTag': 1, 'Position': {'X': 999}},
    {'ctype': 'SpriteObjectData', 'Name': 'lid', 'ActionTag': -2, 'LayoutOnly': true})";
// A range without a start begins at frame 0, and an empty key stands for frame 0 with the value 0.
// The cup therefore moves 5 a frame and the lid loses 10 a frame. Before its first key at frame 30
// the lid holds that key's value, 200.
constexpr const char* slideAndFade = R"(
    'AnimationList': [{'Name': 'slide', 'EndIndex': 20}, {'Name': 'fade', 'StartIndex': 30, 'EndIndex': 50},
                      {'Name': 'start', 'EndIndex': 10}],
    'Animation': {'Duration': 50, 'Timelines': [
        {'ActionTag': 1, 'Property': 'Position', 'Frames': [{}, {'FrameIndex': 20, 'X': 100}]},
        {'ActionTag': -2, 'Property': 'Alpha', 'Frames': [{'FrameIndex': 30, 'Value': 200}, {'FrameIndex': 50, 'Value': 0}]}]})";

class LayoutTimelineTest : public LayoutTest {
protected:
    float cupX() const { return cup->position().x; }

    // A layout of 60 frames with one inner-action key, which nests the cup and the lid.
    HXLayerJson* showOuter(const std::string& key) {
        // The outer file has a timeline for tag 1, a tag that only the cup inside the nested
        // layout bears. The cup must not jump to -500, since tags are looked up in the layout's
        // own nodes. The nested file has already been written by the member below.
        return show(writeLayout("outer.json",
                                "{'ctype': 'ProjectNodeObjectData', 'Name': 'inner', 'ActionTag': 7, "
                                "'FileData': {'Path': 'cups.json'}}",
                                "'Animation': {'Duration': 60, 'Timelines': [{'ActionTag': 1, 'Property': "
                                "'Position', 'Frames': [{'X': -500}]},"
                                "{'ActionTag': 7, 'Property': 'ActionValue', 'Frames': [{" +
                                    key + "}]}]}"));
    }

    // Members are initialised in the order of their declaration, so the layout has to come before
    // the two nodes taken from it. The base class has written the assets by then.
    HXLayerJson* layout = show(writeLayout("cups.json", cupAndLid, slideAndFade));
    Node* cup = layout->getSubNode("cup");
    Node* lid = layout->getSubNode("lid");
};

// Loading already applies frame 0, so the 999 in the file is overwritten, yet no action is left
// running. The second tick goes far past the end of the range: the cup stops at 100, the listener
// is called once and the action removes itself.
TEST_F(LayoutTimelineTest, StartsInFrameZeroAndPlaysARangeOnce) {
    EXPECT_EQ(cupX(), 0);
    EXPECT_EQ(lid->opacity(), 200);
    EXPECT_EQ(layout->actionCount(), 0);
    int ends = 0;
    layout->playAnimation("slide")->setLastFrameListener([&] { ++ends; });
    tick(10);
    EXPECT_NEAR(cupX(), 50, 0.01);
    tick(60);
    EXPECT_EQ(std::tuple(cupX(), lid->opacity(), ends, layout->actionCount()), std::tuple(100, 200, 1, 0));
}

// A trimmed play leaves out timelines without a key in its range, so the cup stays at 0 while the
// lid fades.
TEST_F(LayoutTimelineTest, TrimmedPlaysLeaveTheRestAlone) {
    layout->playAnimationOnly("fade");
    tick(20);
    EXPECT_EQ(std::tuple(cupX(), lid->opacity()), std::tuple(0, 0));
    // This variant also drops the single keys outside the range. Of the cup's keys only the one at
    // frame 0 is left, and the cup does not move. The next play keeps the timeline whole and heads
    // for the key at frame 20, so it reaches 50 after 10 frames.
    layout->playAnimationFramesOnly("start");
    tick(10);
    EXPECT_EQ(std::tuple(cupX(), lid->opacity()), std::tuple(0, 0));
    layout->playAnimationOnly("start");
    tick(10);
    EXPECT_EQ(cupX(), 50);
    layout->playAnimation("fade");
    EXPECT_EQ(cupX(), 100) << "a plain play applies every timeline";
}

// The second argument stops the other plays and the third makes a play loop. The layout first has
// two looping plays and its delay, which makes 3. The stopping play leaves the delay and itself,
// which makes 2, and also clears the action of the cup.
TEST_F(LayoutTimelineTest, PlaysRunSideBySideUnlessTheyStopTheOthers) {
    cup->runAction(delay(9));
    layout->runAction(delay(9));
    layout->playAnimation("slide", false, true);
    // The callback given here must not be called, so it fails the test if it is.
    layout->playAnimation("", false, true, nullptr, [](HXActionTimeline*) { ADD_FAILURE(); });
    wait(2);
    EXPECT_EQ(std::tuple(layout->actionCount(), cup->actionCount()), std::tuple(3, 1));
    layout->playAnimation("fade", true);
    EXPECT_EQ(std::tuple(layout->actionCount(), cup->actionCount()), std::tuple(2, 0));
}

// A relative play adds the movement to where the target stands: 300 + 100 = 400. Its opacity stays
// at 255, although the lid's timeline holds 200 in that range.
TEST_F(LayoutTimelineTest, ATargetTakesThePlaceOfEveryNode) {
    Node* other = Node::create();
    other->setPosition(300, 200);
    scene()->addChild(other);
    layout->playAnimationRelative(other, "slide");
    tick(20);
    EXPECT_EQ(std::tuple(other->position(), other->opacity()), std::tuple(Vec2(400, 200), 255));
    // Without the relative mode the target takes the values as they are in the file, from the
    // cup's timeline and from the lid's. The cup itself is not touched by either play.
    layout->playAllAnimation(false, false, other);
    tick(50);
    EXPECT_EQ(std::tuple(other->position(), other->opacity()), std::tuple(Vec2(100, 0), 0));
    EXPECT_EQ(cupX(), 0);
}

TEST_F(LayoutTimelineTest, PositionKeysCanBeAdjustedForOnePlay) {
    // The adjustment is made when the play is created, before any frame passes. Ten frames later
    // the cup is halfway between its two keys, so each result is the mean of their positions.
    const auto middleAfter = [&](const HXLayerJson::OnCreated& adjust) {
        cup->setPosition(40, 0);
        layout->playAnimation("slide", true, false, nullptr, adjust);
        tick(10);
        return cupX();
    };
    // The first key takes the present place of the cup: (40 + 100) / 2 = 70. The next two lines
    // give (0 + 20) / 2 = 10 and (-20 + 100) / 2 = 40.
    EXPECT_EQ(middleAfter([](auto* play) { play->setFirstKeyframePosition(); }), 70);
    EXPECT_EQ(middleAfter([](auto* play) { play->setLastKeyframePosition({20, 0}); }), 10);
    EXPECT_EQ(middleAfter([](auto* play) { play->setKeyframePosition(0, {-20, 0}); }), 40);
    EXPECT_EQ(middleAfter([](auto* play) { play->setPositionFrameOffset("cup", {5, 0}); }), 55);
    // An offset for the lid does not move the cup. The plain 50 also shows that nothing of the
    // earlier adjustments was kept.
    EXPECT_EQ(middleAfter([](auto* play) { play->setPositionFrameOffset("lid", {5, 0}); }), 50);
}

// An unknown range still gives a play object, so a caller can chain a listener to it, but it ends
// within a frame. A layout without any animation gives null instead. The range is reported once,
// although two calls asked for it.
TEST_F(LayoutTimelineTest, ARangeThatDoesNotExistIsReported) {
    EXPECT_EQ(layout->getAnimationDuration("absent"), 0);
    EXPECT_NE(layout->playAnimation("absent"), nullptr);
    tick();
    EXPECT_EQ(layout->actionCount(), 0);
    EXPECT_EQ(showChildren("")->playAnimation("any"), nullptr);
    EXPECT_THAT(missingSoFar(), ElementsAre("range cups.json:absent", "range layout.json:any"));
}

// At half speed the 120 frames last 120 / 60 / 0.5 = 4 seconds and the range of 60 frames lasts 2.
// For the same reason the 20 ticks below reach only frame 10.
TEST_F(LayoutTimelineTest, ReadsEveryKindOfKey) {
    HXLayerJson* rich = show(writeLayout(
        "rich.json",
        "{'ctype': 'SpriteObjectData', 'Name': 'a', 'ActionTag': 1, 'FileData': {'Path': 'red.png'}}", R"(
        'AnimationList': [{'Name': 'half', 'StartIndex': 30, 'EndIndex': 90}],
        'Animation': {'Duration': 120, 'Speed': 0.5, 'Timelines': [
            {'ActionTag': 1, 'Property': 'Scale', 'Frames': [{'X': 2.009}]},
            {'ActionTag': 1, 'Property': 'RotationSkew', 'Frames': [{'EasingData': {'Type': 4}}, {'FrameIndex': 20, 'X': 40, 'Y': 80}]},
            {'ActionTag': 1, 'Property': 'AnchorPoint', 'Frames': [{'X': 1, 'Tween': false}, {'FrameIndex': 20}]},
            {'ActionTag': 1, 'Property': 'CColor', 'Frames': [{'Color': {'G': 3}}]},
            {'ActionTag': 1, 'Property': 'ZOrder', 'Frames': [{'Value': 77}]},
            {'ActionTag': 1, 'Property': 'VisibleForFrame', 'Frames': [{}, {'FrameIndex': 5, 'Value': false}]},
            {'ActionTag': 1, 'Property': 'FrameEvent', 'Frames': [{'FrameIndex': 5, 'Value': 'ping'}]},
            {'ActionTag': 1, 'Property': 'FileData', 'Frames': [{'TextureFile': {'Type': 'Normal', 'Path': 'font.png'}}]},
            {'ActionTag': 1, 'Property': 'position', 'Frames': [{'X': 50}]}]})"));
    EXPECT_EQ(rich->getAnimationDuration("half"), 2);
    EXPECT_EQ(rich->getAnimationDuration(""), 4);
    std::string events;
    // The events are joined into one text, so an event that fired twice would show up as a longer
    // text.
    rich->playAllAnimation()->setEventListener([&](const std::string& event, Node*) { events += event; });
    tick(20);
    const HXSprite* sprite = rich->getSubSprite("a");
    // The key gives 2.009, which is cut to 2, and a missing part of a scale key is 0, not 1.
    EXPECT_EQ(Vec2(sprite->scaleX(), sprite->scaleY()), Vec2(2, 0));
    // Frame 10 is halfway to the second key, but the first key eases in quadratically: 0.5 * 0.5 =
    // 0.25, so 40 and 80 give 10 and 20.
    EXPECT_EQ(sprite->rotationSkew(), Vec2(10, 20));
    // A key without tweening holds its value until the next key, so the anchor is still 1 here and
    // not halfway to 0.
    EXPECT_EQ(sprite->anchor(), Vec2(1, 0));
    EXPECT_EQ(sprite->color(), Rgb(255, 3, 255));
    EXPECT_EQ(sprite->z(), 77);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(events, "ping");
    EXPECT_EQ(sprite->contentSize(), Size(8, 8));
    // Property names are case-sensitive, so the timeline for 'position' is ignored.
    EXPECT_EQ(sprite->position().x, 0);
}

// A key without an action type shows one inner frame: frame 4 of the slide is 4 * 5 = 20. A key
// that plays once runs the slide to its end at 100, and a name that is unknown or not a text moves
// nothing. In the last case the outer play ends at frame 60 and stops the inner one after 10
// frames, at 50.
TEST_F(LayoutTimelineTest, InnerActionKeysDriveANestedLayout) {
    const std::pair<const char*, float> cases[] = {
        {"'FrameIndex': 5, 'SingleFrameIndex': 4", 20},
        {"'FrameIndex': 5, 'InnerActionType': 'NoLoopAction', 'CurrentAniamtionName': 'slide'", 100},
        {"'FrameIndex': 5, 'InnerActionType': 'NoLoopAction', 'CurrentAniamtionName': 'absent'", 0},
        {"'FrameIndex': 5, 'InnerActionType': 'NoLoopAction', 'CurrentAniamtionName': 7", 0},
        {"'FrameIndex': 50, 'InnerActionType': 'NoLoopAction'", 50},
    };
    for (const auto& [key, x] : cases) {
        HXLayerJson* outer = showOuter(key);
        const HXLayerJson* inner = outer->getSubLayerJson("inner");
        outer->playAllAnimation();
        // Frame 4 comes before the earliest key, so nothing may be running inside yet.
        tick(4);
        EXPECT_EQ(inner->actionCount(), 0) << key;
        wait(2);
        EXPECT_EQ(inner->getSubNode("cup")->position().x, x) << key;
    }
}

// The outer play lasts 60 frames and passes its key again on every round. After 5 seconds it has
// looped five times, and each new inner loop must replace the last one. Ten frames into the fade,
// the lid is at 200 - 10 * 10 = 100.
TEST_F(LayoutTimelineTest, InnerLoopsDoNotPileUp) {
    HXLayerJson* outer = showOuter("'InnerActionType': 'LoopAction', 'CurrentAniamtionName': 'fade'");
    outer->playAllAnimation(false, true);
    wait(5);
    tick(10);
    const HXLayerJson* inner = outer->getSubLayerJson("inner");
    EXPECT_EQ(inner->actionCount(), 1);
    EXPECT_EQ(inner->getSubNode("lid")->opacity(), 100);
}

} // namespace
} // namespace kovra
