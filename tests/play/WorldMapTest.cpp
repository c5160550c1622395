/*
 * Tests the world map: sailing between six homes, dragging and zooming, stars and gifts on
 * arrival, bubbles, the album and the snapshot. State that the map reads when it opens, such as
 * the current home, waiting stars or a saved photo, is set before player.open. After that the
 * tests work through touches and read the boat, the map layer and the stored values. Positions of
 * boat and moorings are compared in the space of the map, so they hold however far it has been
 * moved or zoomed; touches need places on the screen.
 */
#include "play/PlayTest.h"

#include "core/dialogs/ClothDialog.h"
#include "core/map/Boat.h"
#include "core/map/BubbleLayer.h"
#include "core/map/P017_Main.h"
#include "core/map/ZoomLayer.h"
#include "core/state/GameManager.h"
#include "core/state/StarCommands.h"
#include "desktop/WheelPinch.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GridNode.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/utils/BezierPlist.h"
#include "support/RecordingHost.h"

namespace kovra {
namespace {

class WorldMap : public PlayTest {
protected:
    using PlayTest::PlayTest;

    ZoomLayer* map() { return player.top<ZoomLayer>(); }
    static Vec2 middle() { return windowSize().center(); }
    // The number is filled up to three digits: home 3 gives "castle003".
    static std::string castle(int home) { return HXUtils::stringAddInt("castle", home, 3); }
    // The place where the boat lies at a home, taken from the node in the map that carries the
    // name of its boat. It is comparable with the boat's own position there.
    Vec2 mooring(int home) { return map()->getSubNode(Boat::spriteNameOf(HomeType{home}))->position(); }
    // Asks the map itself whether its present position and scale leave no gap at the edges.
    bool coversWindow() { return map()->checkLayerInView(map()->position(), map()->scale()); }

    std::vector<BubbleLayer*> shownBubbles() {
        std::vector<BubbleLayer*> shown = player.all<BubbleLayer>();
        // Bubbles that are hidden, or on their way in or out, do not count as shown.
        std::erase_if(shown,
                      [](BubbleLayer* bubble) { return bubble->getBubblestate() != BubbleState::Shown; });
        return shown;
    }

    // Home and stars come first and the map last, because the map takes both up as it opens.
    void arriveWithStars(int home, int stars) {
        GameManager::setCurrentHome(home);
        GameManager::sharedGameManager()->pushGameCommandIntoGame(make<GameStarCommand>(stars), true);
        player.open(GameNumber::WorldMap);
    }
};

class WorldMapAtWidth : public WorldMap, public testing::WithParamInterface<int> {
protected:
    // The parameter can already be read in the constructor, and it has to be, since the width is
    // fixed when the player is made.
    WorldMapAtWidth() : WorldMap({.width = GetParam()}) {}
};

TEST_P(WorldMapAtWidth, EveryHomeIsReachedByTouchFromTheLaunch) {
    player.startFromTitle();
    // Visits all six homes in a mixed order, each trip starting from the home before. Back on the
    // map, the boat must lie at the home just left.
    for (int home : {1, 4, 2, 6, 3, 5}) {
        player.sailTo(home);
        EXPECT_EQ(GameManager::getCurrentHome(), home);
        player.returnToMap();
        EXPECT_EQ(player.top<Boat>()->position(), mooring(home));
    }
}

TEST_P(WorldMapAtWidth, NoDragOrPinchUncoversTheWindow) {
    player.open(GameNumber::WorldMap);
    for (const Vec2& way : {Vec2(1, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        for (int swipe = 0; swipe < 6; ++swipe) {
            // 300 units in 0.05 seconds is a quick swipe, after which the map coasts on. Six in
            // the same direction take it to its edge.
            player.swipe(middle(), way * 300.0f, 0.05f);
            // Watches the 0.3 seconds after the swipe tick by tick, so a gap that closes again is
            // caught too.
            EXPECT_FALSE(player.waitUntil([&] { return !coversWindow(); }, 0.3f));
        }
        player.pinch(700, 100);
        EXPECT_TRUE(coversWindow());
    }
    // None of the swipes was taken for a tap on a castle.
    EXPECT_EQ(player.gameNumber(), GameNumber::WorldMap);
}

INSTANTIATE_TEST_SUITE_P(, WorldMapAtWidth, testing::Values(1024, 1363, 1792));

TEST_F(WorldMap, AllThirtyRoutesJoinTheirMooringsAndKeepToTheWater) {
    player.open(GameNumber::WorldMap);
    // The picture of each island is kept beside its node, so that single pixels can be looked up
    // below.
    std::vector<std::pair<Node*, Image>> islands;
    for (Node* node : player.nodes()) {
        if (Player::nameOf(node).ends_with("Island"))
            islands.emplace_back(node, *Image::load(Player::pictureOf(node)));
    }
    ASSERT_EQ(islands.size(), 6u);
    const auto isLand = [&](Vec2 point) {
        return std::ranges::any_of(islands, [&](const auto& island) {
            const auto& [node, image] = island;
            // Takes a point of the map over the screen into the space of the island, where one
            // unit is one pixel.
            const glm::ivec2 at(node->toNode(map()->toWorld(point)));
            // Heights count from below in the node and from above in the picture: in one of 200
            // rows, y 0 is row 199. Outside the picture, or where it is fully transparent, there
            // is water.
            return at.x >= 0 && at.y >= 0 && at.x < image.width() && at.y < image.height() &&
                   image.at(at.x, image.height() - 1 - at.y).a > 0;
        });
    };
    // Proves that the lookup finds land at all. Otherwise a mistake in it would let every route
    // pass.
    ASSERT_TRUE(isLand(player.node("castle001")->position()));

    // The boat is wider than its path, so points 30 to the left, right, above and below must be
    // water as well.
    constexpr float halfBeam = 30;
    // Six homes with five others each make the thirty routes. The way there and the way back have
    // files of their own.
    for (int from = 1; from <= 6; ++from) {
        for (int to = 1; to <= 6; ++to) {
            if (from == to) continue;
            const std::string file = fmt::format("game/02_main/boatway/Home{}_Home{}.plist", from, to);
            SCOPED_TRACE(file);
            ASSERT_EQ(BezierPlist::load(file).points.size(), 2u);
            const std::vector<Vec2> way = HXUtils::readBezierPonitsFromPlist(file, 10, 50).at(0);
            EXPECT_LT(glm::distance(way.front(), mooring(from)), 1);
            EXPECT_LT(glm::distance(way.back(), mooring(to)), 1);
            for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
                EXPECT_TRUE(
                    std::ranges::none_of(way, [&](Vec2 point) { return isLand(point + side * halfBeam); }));
        }
    }
}

TEST_F(WorldMap, TheBoatSailsBowFirstAndNoSecondTapTurnsIt) {
    player.open(GameNumber::WorldMap);
    const Boat* boat = player.top<Boat>();
    // Read before the boat sets off, so that the later tap needs no search on a map that may have
    // moved.
    const Vec2 other = player.pointOf(castle(2));
    player.tap(castle(6));
    player.wait(0.9f);
    const Vec2 before = boat->worldPosition();
    player.tap(other);
    // Takes a point ahead in the boat's own space and turns it into a direction on the screen. It
    // may differ from the way just travelled by about 18 degrees, which is where the product falls
    // to 0.95.
    const Vec2 bow = boat->toWorld({100, 200}) - boat->worldPosition();
    EXPECT_GT(glm::dot(normalize(bow), normalize(boat->worldPosition() - before)), 0.95f);
    EXPECT_TRUE(player.find("go.png"));

    player.wait(1.5f);
    // It arrives at home 6, where it was first sent, upright again, and the tap on home 2 has had
    // no effect.
    EXPECT_LT(glm::distance(boat->position(), mooring(6)), 1);
    EXPECT_EQ(boat->rotation(), 0);
    EXPECT_TRUE(player.find("boats/forest.png"));
    // There is a short stay at the mooring before the home opens.
    EXPECT_FALSE(player.isChangingScene());
    player.wait(0.8f);
    EXPECT_EQ(GameManager::getCurrentHome(), 6);
}

TEST_F(WorldMap, AStoredHomeThatDoesNotExistCountsAsThePalace) {
    GameManager::setCurrentHome(77);
    player.open(GameNumber::WorldMap);
    // A home number out of range puts the boat at the mooring of home 1.
    EXPECT_EQ(player.top<Boat>()->position(), mooring(1));
}

TEST_F(WorldMap, ADragMovesItAndAQuickOneCoasts) {
    struct Case {
        int ticks;
        float travel;
    };
    player.open(GameNumber::WorldMap);
    // The lift comes a tick after the last move: 517, 250, 150 and 50 ms.
    for (const Case& drag : {Case{30, 60}, Case{14, 60}, Case{8, 120}, Case{2, 300}}) {
        // Back to the middle for each case, so no earlier coasting counts and the edges stay far
        // away.
        map()->setPosition(middle());
        player.swipe(middle(), {60, 0}, drag.ticks / 60.0f);
        player.wait(0.6f);
        // The finger itself moves the map by 60. The two slow drags end there, 8 ticks coast on to
        // 120, and 2 ticks to about 300, where a wide tolerance is allowed.
        EXPECT_NEAR(map()->position().x - middle().x, drag.travel, drag.ticks == 2 ? 61 : 0.1f) << drag.ticks;
    }
}

TEST_F(WorldMap, PinchingStopsAtItsLimitsAndTheSeaLivesOn) {
    player.open(GameNumber::WorldMap);
    // Pinches further than the limit allows, so the scale must stop exactly at 1.3; four the other
    // way bring it down to about 0.37.
    for (int i = 0; i < 2; ++i) player.pinch(100, 900);
    EXPECT_FLOAT_EQ(map()->scale(), 1.3f);
    for (int i = 0; i < 4; ++i) player.pinch(900, 100);
    EXPECT_NEAR(map()->scale(), 0.37f, 0.015f);
    // Zooming about the fingers must not leave the map with a shifted anchor.
    EXPECT_EQ(map()->anchor(), Vec2(0.5f, 0.5f));

    const float sails = player.node("millSails")->rotation();
    player.wait(0.5f);
    // The mill still turns, so the map has not been left standing still after the pinches.
    EXPECT_NE(player.node("millSails")->rotation(), sails);
}

TEST_F(WorldMap, TheWheelOrAPinchOverACastleZoomsWithoutSailing) {
    player.open(GameNumber::WorldMap);
    const Vec2 door = player.pointOf(castle(4));
    player.down(door);
    // The second finger, number 1, lands 100 from the first and moves to 160, so the distance
    // grows by 1.6. Both lift over the castle, which must not take that for a tap.
    player.down(door + Vec2(100, 0), 1);
    player.slide(door + Vec2(160, 0), 0.2f, 1);
    player.up(1);
    player.up();
    const float pinched = map()->scale();
    EXPECT_GT(pinched, 0.85f);

    WheelPinch wheel;
    wheel.turn(-2, door);
    // The wheel spreads its turn over several frames, so each step needs a tick of the game after
    // it.
    for (int frame = 0; frame < 30; ++frame) {
        wheel.step();
        player.tick();
    }
    EXPECT_LT(map()->scale(), pinched * 0.9f);
    // Sailing would have disabled the scene.
    EXPECT_TRUE(player.scene()->isEnabled());
}

TEST_F(WorldMap, NothingLeadsAwayBeforeTheStarsAndTheGiftAreGiven) {
    // Without a photo there would be no album to tap.
    GameManager::recordSavedPhoto("photo.png");
    arriveWithStars(3, 2);
    // The stars are still waiting to be given, so the taps that follow come early enough.
    ASSERT_EQ(store().getInt("star"), 0);
    for (const std::string& thing : {castle(3), castle(5), std::string("album")})
        player.tap(player.pointOf(thing));
    player.await("the gift", [&] { return player.top<ClothDialog>(); });
    EXPECT_EQ(store().getInt("star"), 2);
    EXPECT_EQ(player.top<Boat>()->position(), mooring(3));
    EXPECT_FALSE(player.isChangingScene());

    player.sailTo(5);
    EXPECT_TRUE(GameManager::isClothGiven(3));
    // The second arrival at home 3 brings no gift, as it was given before. The map is free within
    // three seconds, and one star on top of two makes three.
    arriveWithStars(3, 1);
    player.await(
        "the map", [&] { return player.scene()->isEnabled(); }, 3);
    EXPECT_EQ(store().getInt("star"), 3);
}

TEST_F(WorldMap, TheGiftsPicturesAreReadyBeforeItOpens) {
    arriveWithStars(4, 1);
    const auto ready = [] {
        return TextureCache::instance().find("game/01_common/gift/popgift04.png") &&
               TextureCache::instance().find("game/03_minigame/p001/ui/icon/giftdress/016.png");
    };
    // Ends with whichever comes first. The two checks after it then demand that it was the
    // pictures, with the dialog not yet open.
    player.await("the gift's pictures or the gift", [&] { return ready() || player.top<ClothDialog>(); });
    EXPECT_TRUE(ready());
    EXPECT_EQ(player.top<ClothDialog>(), nullptr);
    player.await("the gift", [&] { return player.top<ClothDialog>(); });
}

TEST_F(WorldMap, WithoutStarsThereIsNoGiftAndEveryThirdArrivalAsksForAnInterstitial) {
    GameManager::setCurrentHome(2);
    // The requests add up over the arrivals: the third makes the first one, and the fourth adds
    // none.
    for (const int asked : {0, 0, 1, 1}) {
        player.open(GameNumber::WorldMap);
        player.wait(1.5f);
        EXPECT_EQ(player.host().count(BridgeAction::ShowInterstitial), asked);
    }
    EXPECT_FALSE(GameManager::isClothGiven(2));
    EXPECT_FALSE(player.find("album"));
}

TEST_F(WorldMap, TheAlbumLeadsToThePhotoWallOnceThereIsAPhoto) {
    // The album needs both the picture file in the save folder and its name on record.
    ASSERT_TRUE(player.shot(GameManager::getAtlasSavePath() + "photo.png"));
    GameManager::recordSavedPhoto("photo.png");
    player.open(GameNumber::WorldMap);
    player.openAlbum();
}

TEST_F(WorldMap, BubblesTakeTurnsAndOnlyAShownOneSails) {
    player.open(GameNumber::WorldMap, P017_Main::firstArrival);
    player.await(
        "all six", [&] { return shownBubbles().size() == 6; }, 4);
    player.wait(3.1f);
    // The three that are shown first are remembered, because seven seconds later it has to be the
    // other three, with none of these among them.
    const std::vector<BubbleLayer*> first = shownBubbles();
    ASSERT_EQ(first.size(), 3u);
    player.wait(7);
    EXPECT_THAT(shownBubbles(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::Not(testing::AnyOfArray(first)))));
    // The pictures change in a circle, and the search follows it: 2, 3, then 1 again.
    for (const char* dish : {"lantern_2.png", "lantern_3.png", "lantern_1.png"})
        player.await(
            dish, [&] { return player.find(dish); }, 15);

    player.wait(7.6f);
    const Vec2 bubble = player.pointOf("asiar");
    // The bubble is hidden at this time, so the tap does nothing. Seven seconds later it is shown,
    // and the same tap sails to home 5.
    player.tap(bubble);
    EXPECT_TRUE(player.scene()->isEnabled());
    player.wait(7);
    player.tap(bubble);
    player.wait(3.2f);
    EXPECT_EQ(GameManager::getCurrentHome(), 5);
}

TEST_F(WorldMap, ASnapshotLeavesOutBubblesAndWaves) {
    player.open(GameNumber::WorldMap);
    player.tap("button/menu.png");
    player.tap("button/camera.png");
    // Bubbles and waves are gone while the camera view is open and must be back as soon as it
    // closes.
    EXPECT_TRUE(shownBubbles().empty());
    EXPECT_FALSE(player.top<GridNode>());
    player.tap("button/snapshot/close.png");
    EXPECT_EQ(shownBubbles().size(), 3u);
    EXPECT_TRUE(player.top<GridNode>());
}

TEST_F(WorldMap, ATapOnOpenWaterBringsUpDolphinsOnePairAtATime) {
    player.open(GameNumber::WorldMap);
    const Vec2 water = player.node("dolp001")->worldBox().center();
    // The pauses count from the tap before. After 0.5 seconds the first pair is still out and the
    // tap adds no call; 1.5 more are enough for the second.
    for (const auto& [pause, calls] : {std::pair(0.0f, 1), {0.5f, 1}, {1.5f, 2}}) {
        player.wait(pause);
        player.tap(water);
        EXPECT_EQ(player.timesHeard("Home:0003"), calls);
    }
    EXPECT_LT(glm::distance(map()->getSubNode("dolp")->worldPosition(), water), 1);
}

} // namespace
} // namespace kovra
