/*
 * Plays a small sample skeleton, the doll, and checks the cache of skeleton data beneath it. The
 * first fixture covers the cache: which node keeps data alive, failed loads, and loading on worker
 * threads, where textures wait for the GL thread. The second adds a doll at {200, 200} to the
 * scene and covers playing, fading, bone positions, bound nodes, taps and slot pictures. Time
 * passes only through tick() and wait(), and tick() also lets go of nodes that nothing holds.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "support/SampleSkeleton.h"

#include <future>

namespace kovra {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr char json[] = "doll/doll.json";
constexpr char atlas[] = "doll/doll.atlas";

class SkeletonCacheTest : public SampleSkeletonTest {
protected:
    ~SkeletonCacheTest() override {
        // The workers stop first, as a load still running could put data into the cache after it
        // was emptied.
        HXLayerJsonPreload::shutdown();
        cache.removeAllSkeletonData();
    }

    HXSkeletonDataCache& cache = *HXSkeletonDataCache::getInstance();
};

TEST_F(SkeletonCacheTest, KeepsDataForAsLongAsANodeOrItsCloneUsesIt) {
    // The name without an extension stands for both files, and the data is cached under the json's
    // path.
    Ref<HXSkeletonAnimation> clone = HXSkeletonAnimation::createWithFile("doll/doll")->clone();
    HXSkeletonData* holder = cache.getSkeletonData(json);
    // Only the json's path is the key, so a different atlas name still finds the cached data.
    EXPECT_EQ(cache.addSkeletonData(json, "ignored"), holder);
    // Paths are compared as written: "./" makes another entry.
    EXPECT_NE(cache.addSkeletonData("./doll/doll.json", atlas), holder);
    EXPECT_FALSE(cache.addSkeletonData(json, holder->getSkeletonData(), holder->getAtlas()));
    // Lets the original node go, so that from here on only the clone uses the data.
    tick();
    cache.removeUnusedSkeletonData();
    EXPECT_EQ(cache.getSkeletonData(json), holder);

    clone = nullptr;
    cache.removeUnusedSkeletonData();
    // Goes after the skeleton data, which holds on to its textures until it is removed.
    TextureCache::instance().removeUnused();
    EXPECT_EQ(cache.getSkeletonData(json), nullptr);
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(SkeletonCacheTest, AFailureIsLoggedAndTriedAgain) {
    // This atlas can be read but names a page picture that doesn't exist, which must fail like a
    // missing atlas.
    folder.write("pageless.atlas", "\ngone.png\n");
    for (const std::string file : {"gone.atlas", "pageless.atlas"}) {
        EXPECT_FALSE(HXSkeletonAnimation::createWithFile(json, file));
        EXPECT_TRUE(logged("create spine atlas failed: doll/doll.json, " + file));
    }
    folder.write(json, "{}");
    EXPECT_FALSE(cache.addSkeletonData(json, atlas));
    EXPECT_TRUE(
        logged("create spine read skeleton data file error: no bones, doll/doll.json, doll/doll.atlas"));
    EXPECT_TRUE(logged("create spine data failed: doll/doll.json, doll/doll.atlas"));

    folder.write(json, sampleSkeleton);
    // The failed attempts left nothing in the cache, so the repaired file loads under the same
    // name.
    EXPECT_TRUE(cache.addSkeletonData(json, atlas));
}

TEST_F(SkeletonCacheTest, WorkersLeaveTheTexturesToTheGlThread) {
    const auto load = [this] { return cache.addSkeletonData(json, atlas); };
    // Both threads ask for the same data at once and must end up with one holder between them.
    auto first = std::async(std::launch::async, load), second = std::async(std::launch::async, load);
    HXSkeletonData* holder = first.get();
    EXPECT_EQ(second.get(), holder);
    // A worker can't create textures, so none exist until a node is made from the data and drawn.
    EXPECT_EQ(TextureCache::instance().size(), 0u);

    scene()->addChild(HXSkeletonAnimation::createWithData(holder));
    EXPECT_EQ(pixelAt(drawFrame(), 150, 5), ink::red);
}

TEST_F(SkeletonCacheTest, LoadsInTheBackgroundWithOrWithoutACallback) {
    int completions = 0;
    customEvents().observe(scene(), HXLayerJsonPreload::completeEvent, [&](Object*) { ++completions; });
    std::string told;
    // The address of told is handed over as user data and written in the callback, so told has to
    // outlive the load.
    const auto tell = [this, &told] {
        told.clear();
        cache.addSkeletonDataAsync(json, atlas, &told,
                                   [](const std::string& a, const std::string& b, void* data) {
                                       *static_cast<std::string*>(data) = a + ' ' + b;
                                   });
    };
    const auto finish = [this] {
        // Waiting for the workers isn't enough, as the rest of a load is done in later frames;
        // twenty leave ample room.
        for (int frame = 0; frame < 20; ++frame) {
            HXLayerJsonPreload::waitUntilIdle();
            tick();
        }
    };
    cache.addSkeletonDataAsync(json, atlas);
    tell();
    finish();
    // Both requests are for the same files, yet each one counts as a completion of its own.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(told, "doll/doll.json doll/doll.atlas");
    HXSkeletonData* holder = cache.getSkeletonData(json);
    EXPECT_TRUE(holder);

    // What is cached goes the same way.
    tell();
    finish();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(told, "doll/doll.json doll/doll.atlas");
    EXPECT_EQ(cache.getSkeletonData(json), holder);
}

TEST_F(SkeletonCacheTest, ACopyOutlivesTheNodeThatOwnedTheData) {
    auto* owner = HXSkeletonAnimation::createWithFile(json, SkeletonAtlas::load(atlas), 2);
    // This data belongs to the node and not to the cache, so a plain clone, which would share it,
    // is refused.
    EXPECT_FALSE(owner->clone());
    const Ref<HXSkeletonAnimation> copy = owner->cloneWithSkeletonData();
    // The owner is gone after this; the copy must not depend on its data.
    tick();
    EXPECT_TRUE(copy->playAnimation("raise"));
    // The hand is 150 from the root, doubled by the scale the copy took over.
    EXPECT_THAT(copy->getBonePosition("hand"), isAt(300, 0));
}

class SkeletonAnimationTest : public SkeletonCacheTest {
protected:
    SkeletonAnimationTest() {
        // The scene keeps the doll alive; the raw pointer alone would not outlast a tick.
        scene()->addChild(doll);
        doll->setPosition(200, 200);
    }

    static Node* childOf(Node* parent) {
        Node* node = Node::create();
        parent->addChild(node);
        return node;
    }
    float armAngle() const { return doll->findBone("arm")->rotation; }

    HXSkeletonAnimation* doll = HXSkeletonAnimation::createWithFile("doll/doll");
};

TEST_F(SkeletonAnimationTest, RemembersTheNameAfterTheStartListenerAndAfterTheEnd) {
    std::vector<std::string> seen;
    doll->setStartListener([&](int track) { seen.push_back(doll->getAnimationName(track)); });
    doll->playAnimation("raise", true, 1);
    doll->playAnimation("lower", false, 1);
    // The listener runs before the new name is stored and so sees the previous one: nothing at
    // first, then "raise".
    EXPECT_THAT(seen, ElementsAre("", "raise"));
    EXPECT_FALSE(doll->isSkeletonAniCompleted(1));
    wait(1.1f);
    EXPECT_TRUE(doll->isSkeletonAniCompleted(1));
    // Once the animation is over no name is playing on the track, but the last one started is
    // still remembered.
    EXPECT_EQ(doll->getPlayingAnimationName(1), "");
    EXPECT_EQ(doll->getAnimationName(1), "lower");
}

TEST_F(SkeletonAnimationTest, PlayingEndsAReversePlayButNotAPause) {
    doll->playAnimationReverse("raise", true);
    // Two passes and a quarter of the third, running back from 90 degrees, leave the arm at almost
    // three quarters of its swing.
    wait(2.25f);
    EXPECT_NEAR(armAngle(), 90 * 0.74, 0.1);
    doll->playAnimation("raise");
    wait(0.5f);
    // The new play starts at the beginning and runs forwards: half of 90 degrees after half a
    // second.
    EXPECT_NEAR(armAngle(), 45, 0.1);

    doll->pauseAllAnimation();
    doll->playAnimation("raise");
    wait(0.5f);
    // The animation was set to its start, but the pause still holds and time doesn't move it on.
    EXPECT_EQ(armAngle(), 0);
}

TEST_F(SkeletonAnimationTest, FindsEventTimesByNameAndString) {
    EXPECT_EQ(doll->getAnimationEventTime("eat", "food"), 0);
    EXPECT_EQ(doll->getAnimationEventTime("eat", "food", ""), 0.5f);
    EXPECT_EQ(doll->getAnimationEventTime("eat", "food", "bite", 2), 1);
    // Occurrences count from 1, so 0 finds nothing. The answer for that is -1, since 0 is a valid
    // time.
    EXPECT_EQ(doll->getAnimationEventTime("eat", "food", "bite", 0), -1);
    EXPECT_EQ(doll->getAnimationEventTime("fly", "food"), -1);
}

TEST_F(SkeletonAnimationTest, AFadeOutlastsRequestsThatChangeNothing) {
    // Each whole opacity must come back unchanged; a conversion that cut fractions off could
    // return one less.
    for (int opacity = 0; opacity <= 255; ++opacity) {
        doll->setSlotOpacity("hand", opacity);
        ASSERT_EQ(doll->getSlotOpacity("hand"), opacity);
    }
    doll->slotFadeOut("hand", 0.5f);
    // The slot is still fully opaque here. Neither this nor the next two requests may replace the
    // running fade, which is at about half of 255 after half its time.
    doll->slotFadeIn("hand", 1);
    doll->slotFadeTo("hand", 0, 9);
    doll->slotFadeOut("unknown", 1);
    wait(0.25f);
    EXPECT_NEAR(doll->getSlotOpacity("hand"), 127, 1);
    wait(0.3f);
    EXPECT_EQ(doll->getSlotOpacity("hand"), 0);

    doll->setSlotOpacity("hand", 200);
    tick();
    // The finished fade has let go of the slot, so the opacity set by hand survives the next
    // frame.
    EXPECT_EQ(doll->getSlotOpacity("hand"), 200);
}

TEST_F(SkeletonAnimationTest, PositionsCountTheRootTwice) {
    doll->findBone("root")->position = {5, 0};
    doll->skeleton().attach(*doll->findSlot("body"), "askew");
    doll->setScale(2);
    tick();
    // The arm is 100 from the root, and the root's 5 is added twice: 200 + 2 x (100 + 5 + 5) =
    // 420.
    EXPECT_THAT(doll->getBoneWorldPosition("arm"), isAt(420, 200));
    EXPECT_THAT(doll->getBoneWorldPosition("unknown"), isAt(0, 0));
    EXPECT_THAT(doll->getSlotWorldPosition("hat"), isAt(0, 0));

    Vec2 anchor, position;
    Size size;
    // Starts at 1 so that the expected 0 proves it was written.
    float rotation = 1;
    // The second slot gives no result and must leave the values of the first as they are.
    for (const char* slot : {"body", "hat"}) doll->getSlotInfo(slot, anchor, position, size, rotation);
    EXPECT_THAT(anchor, isAt(0.5, 0.75));
    EXPECT_THAT(position, isAt(210, 200));
    EXPECT_EQ(size, Size(20, 20));
    EXPECT_EQ(rotation, 0);
}

TEST_F(SkeletonAnimationTest, BoundNodesFollowTheBoneFromAnotherParent) {
    Node* shelf = childOf(scene());
    shelf->setScale(4);
    shelf->setRotation(10);
    Node* prop = childOf(shelf);
    doll->setRotation(90);
    doll->setScale(2);
    EXPECT_FALSE(doll->bindNodeToBone(prop, "unknown"));
    // A node without a parent can be bound as well and must do no harm in the frames that follow.
    EXPECT_TRUE(doll->bindNodeToBone(Node::create(), "hand"));
    EXPECT_TRUE(doll->bindNodeToBone(prop, "hand", {0, 5}, true, 7, true, 3));
    doll->playAnimation("raise");
    wait(1.1f);
    // The raised hand is at {100, 50} in the doll, and the offset makes it {100, 55}, along the
    // doll's axes and not the bone's. Turned by 90 degrees and doubled, that is {200 + 110, 200 -
    // 200}.
    EXPECT_THAT(prop->worldPosition(), isAt(310, 0));
    // Bone, own extra angle and doll add up, and the shelf's rotation is taken off because the
    // parent adds it again.
    EXPECT_FLOAT_EQ(prop->rotation(), -90 + 7 + 90 - 10);
    // Own scale 3 times the doll's 2, divided by the shelf's 4.
    EXPECT_FLOAT_EQ(prop->scale(), 1.5f);

    // There is no way to divide by a scale of 0; the node keeps its last scale and a finite
    // position.
    shelf->setScale(0);
    tick();
    EXPECT_FLOAT_EQ(prop->scale(), 1.5f);
    EXPECT_TRUE(std::isfinite(prop->position().x));

    doll->removeBindNode(prop);
    prop->setPosition(1, 2);
    tick();
    EXPECT_THAT(prop->position(), isAt(1, 2));
}

TEST_F(SkeletonAnimationTest, IsTappedWithinItsBoundsOrACustomSize) {
    int taps = 0;
    doll->setOnClick([&taps](Node*, HXTouchEvent*) { ++taps; });
    const auto takes = [&](Vec2 point) {
        taps = 0;
        tap(point);
        return taps == 1;
    };
    doll->setRotation(-90);
    // Turned by -90 degrees, the hand that was 150 to the right is now 150 above.
    EXPECT_TRUE(takes({200, 350}));
    EXPECT_FALSE(takes({350, 200}));
    EXPECT_NEAR(doll->getContentRectInWorld().height, 180, 1e-3);

    doll->setTouchAbleSize({50, 50});
    EXPECT_FALSE(takes({200, 350}));
    // The custom area spans 0 to 50 from the doll's origin and turns with it; this point is {40,
    // 40} in the doll.
    EXPECT_TRUE(takes({160, 240}));
    doll->setScale(0);
    EXPECT_EQ(doll->getContentRectInNode(), Rect());
}

TEST_F(SkeletonAnimationTest, ASlotPictureIsStretchedIntoTheOldBox) {
    doll->clearSlotTexture("hand");
    EXPECT_THAT(quartersAround(350, 200, 5), Each(ink::black));
    doll->setSlotTexture("hand", writePicture("odd: name.png", quarteredImage(200, 60)));
    // A missing picture, and below it a slot that shows none, leave things as they were.
    doll->setSlotTexture("hand", "gone.png");
    doll->setSlotTexture("box", "odd: name.png");
    EXPECT_THAT(quartersAround(350, 200, 8), ElementsAre(ink::red, ink::green, ink::blue, ink::white));
    // The hand's box is 20 x 20, so 8 from the centre is inside and 12 outside, although the
    // picture is 200 x 60.
    EXPECT_THAT(quartersAround(350, 200, 12), Each(ink::black));
    EXPECT_TRUE(doll->skeleton().boxContains("box", {110, 10}));

    doll->setSlotTexture("hand", "odd: name.png", "RGBA8888", true);
    // The last argument turns the picture upside down: the lower quarters come first.
    EXPECT_THAT(quartersAround(350, 200, 8), ElementsAre(ink::blue, ink::white, ink::red, ink::green));
}

TEST_F(SkeletonAnimationTest, ATextureSetInEveryFrameIsHeldOnce) {
    const Ref<Texture> texture = Texture::create(quarteredImage(8, 8));
    doll->playAnimation("eat", true);
    for (int frame = 0; frame < 100; ++frame) {
        doll->setSlotTexture("hand", texture);
        tick();
    }
    // One use is the test's own and one the doll's, however often the same texture was set.
    EXPECT_EQ(texture->useCount(), 2);
    EXPECT_EQ(SkeletonAtlas::namedTexture("_slotTextureKey_"), nullptr);
    doll->clearSlotTexture("hand");
    EXPECT_EQ(texture->useCount(), 1);
}

TEST_F(SkeletonAnimationTest, PaintingAnAttachmentShowsOnEveryNodeOfThatSkeleton) {
    HXSkeletonAnimation* twin = doll->clone();
    twin->setPosition(200, 400);
    scene()->addChild(twin);
    // One pixel too wide for the 20 x 20 attachment, so it is refused and not scaled.
    const Image wrongSize(21, 20, ink::blue);
    EXPECT_FALSE(doll->setSlotAttachmentTexture("hand", "", &wrongSize));
    EXPECT_FALSE(doll->setSlotAttachmentTexture("box", "", nullptr));
    EXPECT_TRUE(
        doll->setSlotAttachmentTexture("hand", "green", writePicture("p.png", Image(20, 20, ink::blue))));
    // No image clears the attachment's pixels, here those of the picture the hand is showing.
    EXPECT_TRUE(doll->setSlotAttachmentTexture("hand", "", nullptr));
    // The twin was not painted itself, but it shares the skeleton data: its first quarter is now
    // empty and its second blue.
    EXPECT_THAT(quartersAround(200, 400), ElementsAre(ink::black, ink::blue, ink::blue, ink::white));
}

} // namespace
} // namespace kovra
