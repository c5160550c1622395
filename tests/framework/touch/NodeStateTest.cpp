/*
 * Exercises the state framework nodes carry with them, such as enabled flags, colour, opacity,
 * position and order, along with the saved copies and the actions that change or restore it over
 * time. The fixture hangs a layer within a layer, and a layer beneath a plain Node, under one
 * root, so a test can tell where a change stops. Tests typically start an action, advance time
 * with tick or wait, and compare; intermediate waits fall inside a delay or a movement to show
 * what holds before the end.
 */
#include "TouchTest.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "framework/nodes/HXSprite.h"
#include "framework/touch/HXActions.h"
#include "framework/utils/HXUtils.h"
#include "support/Paths.h"
#include "support/SampleSound.h"

namespace kovra {
namespace {

class NodeState : public TouchTest {
protected:
    NodeState() {
        scene()->addChild(root);
        root->addChild(plain);
        belowPlain = square(plain);
    }

    // Initialisers run in declaration order, before the constructor body, so root has to stay
    // ahead of child and child ahead of grandchild.
    HXSprite* root = HXSprite::create();
    HXLayer* child = square(root);
    HXLayer* grandchild = square(child);
    Node* plain = Node::create();
    HXLayer* belowPlain;
};

TEST_F(NodeState, EnablingDescendsOnlyThroughFrameworkNodes) {
    // Switched off before the snapshot, so that restoring has to bring back a mixed state, child
    // off and grandchild on, instead of enabling the whole branch.
    child->setEnabled(false);
    root->saveCurrentEnabled(true);
    root->runAction(HXActionSetEnabled::create(false, true));
    // The same recursive action on a plain Node leaves the layer beneath it enabled, since the
    // descent does not pass through such a node.
    plain->runAction(HXActionSetEnabled::create(false, true));
    tick();
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(belowPlain->isEnabled());
    root->restoreSavedEnabled(true);
    EXPECT_TRUE(root->isEnabled() && grandchild->isEnabled());
    EXPECT_FALSE(child->isEnabled());

    child->setSavedEnabled(true);
    // Replaces the true just given to the child but stops short of the grandchild, which keeps the
    // true recorded by the earlier snapshot.
    root->setSavedEnabled(false, true);
    EXPECT_FALSE(child->getSavedEnabled());
    EXPECT_TRUE(grandchild->getSavedEnabled());
}

TEST_F(NodeState, ColourAndOpacityAreHandedDownOnlyWhereTheyDoNotCascade) {
    // With the colour cascade off, root's tint would not show on its children, so the effect
    // writes it into their own colour. The grandchild stays white because the handing down ends at
    // the child.
    root->setCascadesColor(false);
    root->setEffect(true);
    EXPECT_EQ(plain->color(), root->getEffectColor());
    EXPECT_EQ(child->color(), root->getEffectColor());
    EXPECT_EQ(grandchild->color(), Rgb::white());
    // Opacity still cascades from root, so the child keeps its own 255 and merely displays 255 *
    // 200 / 255 = 200.
    EXPECT_EQ(child->opacity(), 255);
    EXPECT_EQ(child->displayedOpacity(), 200);
}

TEST_F(NodeState, TheSnapshotComesBackAtOnceOrAnimated) {
    // Zero seconds must apply the snapshot within the calls themselves, while half a second
    // spreads it over running actions.
    for (float seconds : {0.0f, 0.5f}) {
        child->setPosition(10, 20);
        child->setScale(2, 3);
        child->setRotation(30);
        child->setOpacity(100);
        child->setZ(4);
        child->setGlobalZ(2.7f);
        child->saveCurrentProperties();
        child->setPosition(0, 0);
        child->setScale(1);
        child->setRotation(0);
        child->setOpacity(0);
        child->setZ(0);
        child->setVisible(false);

        child->restoreSavedPosition(seconds);
        child->restoreSavedScale(seconds);
        child->restoreSavedRotation(seconds);
        child->restoreSavedOpacity(seconds);
        child->restoreSavedZOrder();
        child->restoreSavedGlobalZOrder();
        child->restoreSavedVisible();
        // Position, scale, rotation and opacity take one action each, hence 4; the two orders and
        // the visibility have no duration and are set at once.
        EXPECT_EQ(child->actionCount(), seconds > 0 ? 4 : 0);
        // The extra tenth gives the last frame room: 0.55 s for a 0.5 s action, and nothing for
        // the immediate case.
        wait(seconds * 1.1f);
        EXPECT_THAT(child->position(), IsAt(10, 20));
        EXPECT_THAT(Vec2(child->scaleX(), child->scaleY()), IsAt(2, 3));
        EXPECT_FLOAT_EQ(child->rotation(), 30);
        EXPECT_EQ(child->opacity(), 100);
        EXPECT_EQ(child->z(), 4);
        // The global order comes back as a whole number: 2.7 is cut to 2, not rounded to 3.
        EXPECT_EQ(child->globalZ(), 2);
        EXPECT_TRUE(child->isVisible());
    }
}

TEST_F(NodeState, ANodeIsLockedWhileItFliesHome) {
    child->setSavedPosition({100, 0});
    bool enabledOnArrival = false;
    // The flight of 0.5 s begins after a delay of 0.2 s, so it lands at 0.7 s. The lock covers
    // descendants too and is already on during the delay, which the check at 0.15 s shows while
    // the node has yet to move. It is lifted before the callback runs, so the callback may rely on
    // enabled nodes.
    child->restoreSavedPosition(0.5f, false, true, true, 0.2f,
                                [&] { enabledOnArrival = grandchild->isEnabled(); });
    wait(0.15f);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_THAT(child->position(), IsAt(0, 0));
    wait(0.6f);
    EXPECT_THAT(child->position(), IsAt(100, 0));
    EXPECT_TRUE(enabledOnArrival);
}

TEST_F(NodeState, FadesReachTheTreeAndDepthLimitsHiding) {
    root->setCascadesOpacity(false);
    root->runActionFadeOut(0.3f, 0, true, 0);
    wait(0.4f);
    // Visibility here is each node's own flag: the child still reports visible beneath a hidden
    // root, though its opacity has gone to 0.
    EXPECT_FALSE(root->isVisible() || plain->isVisible());
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(child->opacity(), 0);

    root->setSavedOpacity(128);
    child->setSavedOpacity(50);
    // Nodes with a saved opacity fade in to that value, 128 and 50; the plain node was given none
    // and ends at 255.
    root->runActionFadeInSavedOpacity(0.3f, 0, true, 1);
    wait(0.4f);
    EXPECT_TRUE(root->isVisible() && plain->isVisible());
    EXPECT_THAT((std::array{root->opacity(), child->opacity(), plain->opacity()}),
                testing::ElementsAre(128, 50, 255));

    // The current opacity is taken as the target first, then the node drops to 0 at once and
    // climbs back to 50.
    child->runActionFadeInCurrentOpacity(0.3f);
    EXPECT_EQ(child->opacity(), 0);
    wait(0.4f);
    EXPECT_EQ(child->opacity(), 50);
}

TEST_F(NodeState, ALayerThatDoesNotCascadeIsOnlyHiddenAndShown) {
    child->setCascadesOpacity(false);
    // Delay and fade add up to 0.4 s, so the layer is still visible at 0.35 s and hidden by 0.45
    // s. Its own opacity would not reach its children without a cascade, so it stays 255 and the
    // grandchild is the one that fades.
    child->runActionFadeOut(0.3f, 0.1f);
    wait(0.35f);
    EXPECT_TRUE(child->isVisible());
    wait(0.1f);
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(child->opacity(), 255);
    EXPECT_EQ(grandchild->opacity(), 0);
    child->runActionFadeTo(0.1f, 70);
    wait(0.2f);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(child->opacity(), 255);
    EXPECT_EQ(grandchild->opacity(), 70);
}

TEST_F(NodeState, MovingOutAndInEndsWhereItBegan) {
    child->setPosition(50, 60);
    child->runActionMoveOut(0.4f, {0, -200});
    wait(0.2f);
    // Half of the 0.4 s covers half of -200, so y is 60 - 100 = -40; the tolerance allows for the
    // frame on which the wait ends.
    EXPECT_NEAR(child->position().y, -40, 10);
    wait(0.3f);
    EXPECT_FALSE(child->isVisible());
    // The node is put back to its starting point once hidden, so a later move in can use the
    // current position as its goal.
    EXPECT_THAT(child->position(), IsAt(50, 60));

    // During the 0.2 s delay the node already waits, hidden, at its goal plus the offset: 50 + 100
    // = 150.
    child->runActionMoveIn(0.2f, {100, 0}, 0.2f);
    wait(0.1f);
    EXPECT_FALSE(child->isVisible());
    EXPECT_THAT(child->position(), IsAt(150, 60));
    wait(0.4f);
    EXPECT_TRUE(child->isVisible());
    EXPECT_THAT(child->position(), IsAt(50, 60));
}

TEST_F(NodeState, RepeatedCallsStopWithTheirNode) {
    int counted = 0, endless = 0;
    child->runActionRepeat(0.1f, 3, [&] { ++counted; });
    child->runActionRepeatForever(0.1f, [&] { ++endless; });
    // Removal at 0.55 s falls between two beats, so the endless call runs at 0.1 to 0.5 s, five
    // times, and the rest of the second adds none.
    child->runActionDelayRemoveSelf(0.55f);
    wait(1);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(endless, 5);
}

TEST_F(NodeState, FollowingEndsWithTheLeaderOrOnRequest) {
    root->setScale(2);
    HXLayer* leader = square(scene(), {400, 200});
    leader->setRotation(20);
    child->followNode(leader, {0, 50}, true, true);
    tick();
    // The leader's (400, 200) becomes (200, 100) in root's doubled space, and the offset is added
    // there unscaled and unrotated, giving y = 150. A scale of 0.5 cancels root's 2 to match the
    // leader's size.
    EXPECT_THAT(child->position(), IsAt(200, 150));
    EXPECT_EQ(child->scale(), 0.5f);
    EXPECT_EQ(child->rotation(), 20);

    child->followNode(nullptr);
    leader->setPosition(0, 0);
    tick();
    EXPECT_THAT(child->position(), IsAt(200, 150));

    child->followNode(leader);
    leader->removeFromParent();
    tick(2);
    EXPECT_EQ(child->getFollowingNode(), nullptr);
    child->followNode(square(scene(), {20, 20}));
    tick();
    EXPECT_THAT(child->position(), IsAt(10, 10));
    child->removeFromParent();
    // The follower now leaves while still following; these ticks check that the update copes with
    // its absence.
    tick(2);
}

TEST_F(NodeState, ACopyUnderAnotherNodeCoversTheSameArea) {
    root->setPosition(300, 300);
    root->setScale(1.5f);
    root->setRotation(30);
    child->setPosition(40, 10);
    child->setZ(7);
    HXLayer* target = square(scene(), {700, 100});
    target->setScale(0.5f);
    // The copy has to make up for both parents: root scales by 1.5 and target by 0.5, so a scale
    // of 3 and a rotation of 30 are needed to cover the same area.
    Node* copy = child->cloneToNode(target)->nodeInstance();
    EXPECT_EQ(copy->parent(), target);
    EXPECT_EQ(copy->z(), 7);
    EXPECT_THAT(copy->worldBox(), Covers(child->worldBox()));
}

TEST_F(NodeState, OnlyAFullCopyAnswersTouches) {
    HXLayer* source = square(nullptr, {600, 600});
    source->setOnClick(note("click"));
    source->setOnSelected([this](Node*, bool) { notes.push_back("selected"); });
    source->setUserTag(3);
    source->setUserString("own");
    HXLayer* full = source->clone(true);
    HXLayer* bare = source->clone(false);
    scene()->addChild(full);
    scene()->addChild(bare);
    EXPECT_FALSE(bare->isClickAble());
    EXPECT_EQ(bare->getUserTag(), 3);
    EXPECT_EQ(full->getUserString(), "");
    // The bare copy was added last and lies on top, but it is not clickable and lets the tap
    // through to the full one.
    tap({600, 600});
    full->setIsSelected(true);
    EXPECT_EQ(heard(), "click selected");
}

TEST_F(NodeState, PlainChildrenAreCopiedOnRequest) {
    child->addChild(GradientLayer::create({1, 2, 3, 4}, {5, 6, 7, 8}), 2, 20);
    child->addChild(ColorLayer::create({9, 8, 7, 6}, {30, 40}), 3, 30);
    child->addChild(Node::create());
    square(child->getProtectedNode());
    // Without the request for plain children, just the grandchild is copied.
    EXPECT_EQ(child->clone(false, false)->children().size(), 1u);

    HXLayer* copy = child->clone(false, true);
    // The grandchild, gradient and colour layer are copied; the bare Node is left out even on
    // request, so four children become three.
    ASSERT_EQ(copy->children().size(), 3u);
    EXPECT_EQ(copy->getProtectedNode()->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<GradientLayer&>(*copy->childWithTag(20)).endColor(), Rgba(5, 6, 7, 8));
    const Node* fill = copy->childWithTag(30);
    EXPECT_EQ(Rgba(fill->color(), fill->opacity()), Rgba(9, 8, 7, 6));
    EXPECT_EQ(fill->contentSize(), Size(30, 40));
    EXPECT_EQ(fill->z(), 3);
}

TEST_F(NodeState, InstantStepsActOnTheirOwnNodeAndSurviveItsLoss) {
    // Gets no parent, so the scene does not keep it alive until its step runs. The steps behind it
    // must take effect all the same.
    HXLayer* gone = square(nullptr);
    plain->setVisible(false);
    child->runAction(sequence(delay(0.1f), HXActionShow::create(plain), HXActionHide::create(grandchild),
                              HXActionHide::create(gone), HXActionSetZOrder::create(9),
                              HXActionSetUserTag::create(2.5f)));
    wait(0.2f);
    EXPECT_TRUE(plain->isVisible() && child->isVisible());
    EXPECT_FALSE(grandchild->isVisible());
    EXPECT_EQ(child->z(), 9);
    EXPECT_EQ(child->getUserTag(), 2.5f);
}

TEST_F(NodeState, AStepCanStopASound) {
    const TempDir sounds;
    HXUtils::addEffect(sounds.write("hum.wav", wavOf(0.1)));
    // The flag keeps the short clip sounding until it is stopped, otherwise the check at 0.4 s
    // would find it finished.
    const int hum = HXUtils::playEffect("hum", true);
    child->runAction(sequence(delay(0.5f), HXActionStopEffect::create(hum)));
    wait(0.4f);
    EXPECT_TRUE(HXUtils::isEffectPlayingOrPaused(hum));
    wait(0.2f);
    EXPECT_FALSE(HXUtils::isEffectPlayingOrPaused(hum));
    // Sound state is shared through HXUtils and would otherwise carry over into later tests.
    HXUtils::resetSound();
}

TEST_F(NodeState, ARandomDelayIsDrawnAnewAtEveryRepetition) {
    std::vector<double> times{clock.seconds()};
    child->runAction(forever(
        sequence(HXActionDelayTimeRandom::create(1, 2), call([&] { times.push_back(clock.seconds()); }))));
    wait(20);
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    // Twenty seconds hold at least ten gaps of at most two seconds. The bounds below allow 0.02 s
    // for frame steps, and the required spread fails if one delay were drawn and reused.
    ASSERT_GE(gaps.size(), 10u);
    const auto [shortest, longest] = std::ranges::minmax(gaps);
    EXPECT_GT(shortest, 0.98);
    EXPECT_LT(longest, 2.02);
    EXPECT_GT(longest - shortest, 0.3);
    EXPECT_EQ(HXActionDelayTimeRandom::create(0.5f, 0.5f)->duration(), 0.5f);
}

} // namespace
} // namespace kovra
