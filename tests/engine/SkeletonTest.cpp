/*
 * Plays, poses and draws skeletons and checks the outcome as pixels, bone values and a running
 * text of what the listeners were told. One doll stands at 200, 200 in the scene, and its
 * listeners all append to the same string, so the order of its words is the order of the calls.
 * Calling update moves the doll alone by an exact step, while tests that go through whole frames
 * use tick and wait. The last two tests leave the doll aside and read changed copies of the sample
 * text, to see what a reader refuses and what a node must still bear.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/SkeletonReader.h"
#include "support/Mutations.h"
#include "support/SampleSkeleton.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both halves are given as text, so a test can damage the skeleton or the atlas while the other
// stays as it was.
SkeletonReading read(const std::string& json, const std::string& atlas = sampleAtlas) {
    return readSkeleton(Json::parse(json), SkeletonAtlas::parse(atlas, "doll/"));
}

// Changes the first occurrence only. If old is not in the sample, find gives npos and replace
// throws, so a case that no longer matches the sample cannot pass unnoticed on unchanged text.
std::string sampleWith(const std::string& old, const std::string& replacement) {
    return std::string(sampleSkeleton).replace(sampleSkeleton.find(old), old.size(), replacement);
}

class SkeletonTest : public SampleSkeletonTest {
protected:
    SkeletonTest() {
        scene()->addChild(doll);
        doll->setPosition(200, 200);
        doll->setStartListener([this](int) { told += "start "; });
        doll->setEndListener([this](int) { told += "end "; });
        doll->setCompleteListener([this](int, int loops) { told += fmt::format("complete{} ", loops); });
        // A missing string is told as "absent" and an empty one as nothing, so food3(absent) and
        // food3() are different events.
        doll->setEventListener([this](int, const SkeletonEvent& event) {
            told +=
                fmt::format("{}{}({}) ", event.name, event.intValue, event.stringValue.value_or("absent"));
        });
    }

    void showOnBody(const std::string& name) { doll->skeleton().attach(*doll->findSlot("body"), name); }
    Rgba colorAt(int x, int y) { return pixelAt(drawFrame(), x, y); }

    // Declared before arm and hand, which are initialised from it.
    Ref<SkeletonNode> doll =
        SkeletonNode::create(loadSkeleton("doll/doll.json", SkeletonAtlas::load("doll/doll.atlas")).data);
    // These two refer into the doll's own skeleton, so they must not be used once a test has let
    // the doll go.
    SkeletonBone& arm = *doll->findBone("arm");
    SkeletonSlot& hand = *doll->findSlot("hand");
    std::string told;
};

TEST_F(SkeletonTest, DrawsItsPose) {
    EXPECT_THAT(quartersAround(200, 200), ElementsAre(ink::red, ink::green, ink::blue, ink::white));
    EXPECT_EQ(colorAt(350, 200), ink::red);

    // The clip turns the arm by 90 degrees in one second. Two seconds go past its end, so the
    // picture is checked in the held last pose, with the hand moved from beside the body to 300,
    // 250.
    doll->play(0, "raise", false);
    wait(2);
    EXPECT_EQ(colorAt(350, 200), ink::black);
    EXPECT_EQ(colorAt(300, 250), ink::red);

    // Node opacity and slot alpha multiply: 255 * 128/255 * 0.5 gives 64 of red over black.
    doll->setOpacity(128);
    hand.color.a = 0.5f;
    EXPECT_THAT(colorAt(300, 250), looksLike({64, 0, 0, 255}));
}

TEST_F(SkeletonTest, DrawsEveryKindOfAttachment) {
    showOnBody("turned");
    EXPECT_THAT(quartersAround(200, 200, 6), ElementsAre(ink::red, ink::red, ink::green, ink::green));
    showOnBody("trimmed");
    EXPECT_THAT(quartersAround(200, 200), ElementsAre(ink::black, ink::black, ink::black, ink::green));
    showOnBody("mesh");
    EXPECT_EQ(colorAt(190, 210), ink::red);
    EXPECT_EQ(colorAt(205, 215), ink::green);
    EXPECT_EQ(colorAt(210, 190), ink::black);

    showOnBody("skinned");
    EXPECT_EQ(colorAt(270, 200), ink::black);
    // The skinned mesh has to follow its bone: the pixel stays black until the arm has moved and a
    // tick has passed.
    arm.position.x = 200;
    tick();
    EXPECT_EQ(colorAt(270, 200), ink::green);
}

// No frame has passed here, so bounds and boxes cannot depend on an earlier update. The hand still
// counts at alpha 0: the bounds reach from -20 to 160.
TEST_F(SkeletonTest, BoundsAndBoxesHoldBeforeTheFirstFrame) {
    hand.color.a = 0;
    EXPECT_EQ(doll->skeleton().bounds(), Rect(-20, -20, 180, 40));
    // A negative scale swaps the left and right edges: -20 to 160 becomes -320 to 40, and the
    // position of 200 makes it -120 to 240, a width of 360.
    doll->setScale(-2, 1);
    EXPECT_EQ(doll->boundingBox(), Rect(-120, 180, 360, 40));

    EXPECT_TRUE(doll->skeleton().boxContains("box", {200, 100}));
    EXPECT_FALSE(doll->skeleton().boxContains("box", {300, 200}));
    // A name that is no box answers false, even for a point in the middle.
    EXPECT_FALSE(doll->skeleton().boxContains("body", {0, 0}));
}

TEST_F(SkeletonTest, KeysFollowTheirCurves) {
    doll->play(0, "curves", false);
    doll->update(0.5f);
    EXPECT_EQ(arm.position.x, 100);
    // Whole turns are taken off first, so 370 or -350 would pass as 10.
    EXPECT_NEAR(std::remainder(arm.rotation, 360), 10, 1e-3);
    EXPECT_NEAR(doll->findBone("hand")->scale.x, 1.3153, 1e-3);
    EXPECT_FLOAT_EQ(hand.color.a, 0.5f);
}

TEST_F(SkeletonTest, AOneShotCompletesOnceAndHoldsItsLastPose) {
    // The start is told inside play, before any time has passed.
    doll->play(7, "raise", false);
    EXPECT_EQ(told, "start ");
    // One step far longer than the clip may tell of completion only once, and the frames after it
    // add nothing. The entry is gone then, but the arm keeps the last angle.
    doll->update(30);
    wait(2);
    EXPECT_EQ(told, "start complete1 end ");
    EXPECT_FALSE(doll->currentEntry(7));
    EXPECT_EQ(arm.rotation, 90);
}

TEST_F(SkeletonTest, ALoopTellsEveryEventOfEveryRoundEvenInOneLongFrame) {
    doll->play(0, "eat", true);
    doll->update(0);
    // Takes in two whole rounds and the beginning of a third, which has got as far as the first of
    // the three events.
    doll->update(2.25f);
    EXPECT_EQ(told, "start food3(absent) food3() food3(bite) complete1 food3(absent) food3() food3(bite) "
                    "complete2 food3(absent) ");
}

TEST_F(SkeletonTest, ALoopEndedByItsListenerSaysNoMore) {
    // Clearing the track in the middle of an update must also drop the rest of that step: 2.25
    // seconds would otherwise tell of a second round.
    doll->setCompleteListener([this](int track, int) { doll->clearTrack(track); });
    doll->play(0, "eat", true);
    doll->update(2.25f);
    EXPECT_EQ(told, "start food3(absent) food3() food3(bite) end ");
}

TEST_F(SkeletonTest, PicturesSwitchOnlyWhenTheirKeyIsCrossed) {
    doll->play(0, "eat", true);
    // With time standing still, the tick applies the clip's opening picture and nothing later.
    doll->setTimeScale(0);
    tick();
    EXPECT_EQ(colorAt(350, 200), ink::green);

    doll->setTimeScale(1);
    // A picture set by hand stays until the clip crosses its next picture key. After 0.4 seconds
    // red is still there, after 0.6 the hand is empty, and the next round brings green back.
    doll->skeleton().attach(hand, "red");
    wait(0.4f);
    EXPECT_EQ(colorAt(350, 200), ink::red);
    wait(0.2f);
    EXPECT_EQ(hand.attachment, nullptr);
    EXPECT_THAT(doll->skeleton().drawOrder(), ElementsAre(1, 2, 0, 3));
    wait(0.5f);
    EXPECT_EQ(colorAt(350, 200), ink::green);
}

TEST_F(SkeletonTest, HigherTracksWinAndUnknownNamesChangeNothing) {
    // The higher track is started first, so the result of -40 comes from the track number and not
    // from the order of the calls.
    doll->play(100, "lower", true);
    doll->play(1, "raise", true);
    // Track 100 is accepted and 101 is not. A refused call leaves the track's animation playing,
    // and of the two bad names only "fly" is noted as missing, not the empty one.
    EXPECT_FALSE(doll->play(101, "raise", true));
    EXPECT_FALSE(doll->play(100, "", true));
    EXPECT_FALSE(doll->play(100, "fly", true));
    tick();
    EXPECT_EQ(arm.rotation, -40);
    EXPECT_THAT(missingSoFar(), ElementsAre("animation doll/doll.json:fly"));
}

TEST_F(SkeletonTest, MixesOneWayOnly) {
    doll->setMix("lower", "raise", 0.5f);
    doll->play(0, "lower", true);
    doll->update(0.1f);
    doll->play(0, "raise", true);
    doll->update(0.25f);
    // Half of the 0.5 second mix has passed, so both angles weigh the same: -40 from the old clip
    // and 22.5 from a quarter second of the new one, which makes -8.75.
    EXPECT_NEAR(arm.rotation, (-40 + 22.5) / 2, 1e-3);
    doll->update(0.25f);
    EXPECT_NEAR(arm.rotation, 45, 1e-3);

    // No mix was set in this direction, so the new angle holds at once.
    doll->play(0, "lower", true);
    doll->update(0);
    EXPECT_EQ(arm.rotation, -40);
}

TEST_F(SkeletonTest, QueuedAnimationsTakeTheirTurn) {
    doll->enqueue(0, "raise", false, 0);
    doll->enqueue(0, "lower", true, 0);
    // The delay counts from the start of the animation before it. That one begins when the first
    // ends at 1 second, so this one takes over at 1.5, between the two waits, and the looping one
    // ends without a completion.
    const TrackHandle last = doll->enqueue(0, "raise", true, 0.5f);
    wait(1.4f);
    EXPECT_EQ(arm.rotation, -40);
    wait(0.2f);
    EXPECT_EQ(doll->currentEntry(0), last);
    EXPECT_EQ(told, "start complete1 end start end start ");
}

TEST_F(SkeletonTest, AListenerMayChainReplaceItselfAndDropTheNode) {
    const Weak<SkeletonNode> watched = doll;
    doll->setCompleteListener([this, next = std::string("lower")](int track, int) {
        // The finished entry is still the current one while completion is being told.
        EXPECT_EQ(doll->currentEntry(track)->clip->name, "raise");
        doll->setCompleteListener([this](int, int) {
            doll->clearTracks();
            doll->removeFromParent();
            // Gives up the last reference from inside the node's own listener, so the node has to
            // survive until that update is done. From here on arm and hand refer to nothing.
            doll = nullptr;
        });
        // The name is read from the capture after the listener has been replaced, so the running
        // listener must be kept alive until it returns.
        doll->play(track, next, false);
    });
    doll->play(0, "raise", false);
    wait(1.5f);
    EXPECT_EQ(arm.rotation, -40);
    wait(1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(told, "start end start end ");
}

TEST_F(SkeletonTest, SkinsExchangeOnlyWhatIsTheirs) {
    doll->findSlot("body")->show(nullptr);
    // The steps build on each other: an unknown or empty skin leaves the green of the step before,
    // while "bare" takes the picture away. The hand belongs to no skin and stays red throughout.
    const std::pair<const char*, Rgba> steps[] = {
        {"a", ink::green}, {"unknown", ink::green}, {"", ink::green}, {"bare", ink::black}, {"b", ink::blue}};
    for (const auto& [skin, hat] : steps) {
        doll->setSkin(skin);
        EXPECT_EQ(colorAt(195, 205), hat) << skin;
        EXPECT_EQ(colorAt(350, 200), ink::red) << skin;
    }
    doll->clearSkin();
    doll->setToSetupPose();
    EXPECT_EQ(colorAt(195, 205), ink::red);
}

TEST_F(SkeletonTest, BrokenReferencesFailTheFileAndUnknownKindsAreSkipped) {
    const std::array<std::string, 3> faults[] = {
        {R"("parent": "arm")", R"("parent": "hand")", "no bone hand"},
        {R"("path": "blue")", R"("path": "pink")", "no region pink"},
        {R"([0, 1, 2])", R"([0, 1, 3])", "mesh"},
        {R"([1, 0, 0, 40)", R"([1, 3, 0, 40)", "weights"},
        {R"("offset": 2)", R"("offset": 4)", "draw order"},
        {R"("food": {)", R"("drink": {)", "no event food"},
    };
    for (const auto& [old, replacement, error] : faults) {
        const SkeletonReading reading = read(sampleWith(old, replacement));
        EXPECT_FALSE(reading.data);
        EXPECT_THAT(reading.error, HasSubstr(error));
    }
    // A kind of timeline that is not known costs only a log line, and the rest of the file still
    // loads.
    EXPECT_TRUE(read(sampleWith("\"translate\"", "\"shear\"")).data);
    EXPECT_TRUE(logged("shear"));
}

TEST_F(SkeletonTest, WhateverLoadsFromDamagedFilesCanBePlayedAndDrawn) {
    int loaded = 0;
    const auto exercise = [&](const SkeletonReading& reading) {
        SkeletonNode* node = SkeletonNode::create(reading.data);
        // A failed reading has no data and therefore gives no node. Such files are not counted.
        if (!node) return;
        ++loaded;
        int track = 0;
        // Each clip gets a track of its own, counted from 1, and looping alternates from one
        // loaded file to the next.
        for (const auto& [name, clip] : reading.data->clips) node->play(++track, name, loaded % 2);
        // No time, an ordinary step, an enormous one and a step backwards.
        for (const float dt : {0.0f, 0.7f, 1e9f, -3.0f}) node->update(dt);
        Renderer::instance().beginFrame(windowSize());
        for (const char* name : {"whole", "turned", "trimmed", "askew", "mesh", "skinned"}) {
            // Takes the first slot, or none: a damaged file may have no slots, and first(1) on an
            // empty span is undefined.
            for (SkeletonSlot& slot :
                 node->skeleton().slots().first(std::min<size_t>(1, reading.data->slots.size())))
                node->skeleton().attach(slot, name);
            node->visit(Renderer::instance(), translation({200, 200}));
            node->boundingBox();
        }
        Renderer::instance().endFrame();
    };
    for (const std::string& json : mutationsOf(sampleSkeleton, 600)) exercise(read(json));
    for (const std::string& atlas : mutationsOf(sampleAtlas, 300)) exercise(read(sampleSkeleton, atlas));
    // Too few loaded would mean that hardly anything was played, too many that the mutations
    // hardly damage anything.
    EXPECT_GT(loaded, 300);
    EXPECT_LT(loaded, 800);
}

} // namespace
} // namespace kovra
