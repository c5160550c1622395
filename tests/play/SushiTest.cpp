/*
 * Plays the sushi game through simulated touches and judges it by what a child would see and hear:
 * pictures in the scene, stars, sounds and places. Tests that need the whole game call walk, and
 * some first set player.onStage, which steps in at a named stage before the walk goes on. The
 * others stop at a stage with walkUntil and then touch things by hand. The fixture turns the scene
 * tree into a flat list of short picture names, so that a check can count them by name or prefix.
 * Waits are in seconds of game time and leave room for flights and fades to end.
 */
#include "play/PlayTest.h"

#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"

namespace kovra {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

struct Sushi : PlayTest {
    // The pictures under a node, its own first, without their folder and ending.
    static std::vector<std::string> picturesOf(const Node* node) {
        // Names are cut down to what differs: "game/03_minigame/p010/dish/002.png" becomes
        // "dish/002", the last four characters being the dot and the ending.
        const std::string folder = "game/03_minigame/p010/";
        std::vector<std::string> pictures;
        const std::string own = Player::pictureOf(node);
        // A node with a picture from another folder, or with none, adds nothing itself, but its
        // children are still searched.
        if (own.starts_with(folder))
            pictures.push_back(own.substr(folder.size(), own.size() - folder.size() - 4));
        for (const Node* child : node->children())
            std::ranges::copy(picturesOf(child), back_inserter(pictures));
        return pictures;
    }

    // Goes by the beginning of the name over the whole scene, so "ricePaste" takes in every
    // picture whose name starts that way. Visibility is not looked at: a hidden node counts too.
    int countOnTable(const std::string& prefix) {
        return std::ranges::count_if(picturesOf(player.scene()),
                                     [&](const std::string& picture) { return picture.starts_with(prefix); });
    }

    // Drops the thing there and expects it back in its place.
    void missWith(const std::string& name, Vec2 drop) {
        Node* thing = player.node(name);
        // The place has to be read before the carry, which moves the thing.
        const Vec2 place = thing->worldPosition();
        player.carry(thing, drop);
        // The flight home must be over within 0.4 seconds; the check below then allows less than 5
        // units of difference.
        player.wait(0.4f);
        EXPECT_TRUE(thing->isVisibleInTree()) << name;
        EXPECT_TRUE(Player::isTouchable(thing)) << name;
        EXPECT_LT(distance(thing->worldPosition(), place), 5) << name;
    }

    // Moves the knife's blade along the points, counted from the arrow.
    void stroke(std::initializer_list<Vec2> points) {
        Node* knife = player.node("knife");
        player.down(knife);
        // The finger rarely holds the knife exactly at its position, so the difference is measured
        // once and added to each target. With the arrow at (500, 400), the point (25, -220) and a
        // grip of (10, 30), the finger goes to (535, 210) and the knife's own position to (525,
        // 180).
        const Vec2 grip = player.finger() - knife->worldPosition();
        // The grip is already known here, so this lift of 20 does not enter into it.
        player.move(player.finger() + Vec2(0, 20));
        for (Vec2 point : points) player.slide(player.pointOf("sushiarrowdown.png") + point + grip);
        player.up();
        player.wait(0.4f);
    }
};

// The walk ends at the table, where the same dish must stand at three places, with its pieces,
// decorations and chopsticks as they were chosen.
TEST_F(Sushi, TheDishThatWasMadeIsServedAtTheFeast) {
    walk("sushi");
    EXPECT_EQ(player.stars(), 3);
    for (const char* place : {"dish01", "dish02", "dish03"}) {
        Node* served = player.scene()->getSceneJson()->getSubNode(place);
        // Stops the test at once if a place was not served, since the picture checks would then
        // only repeat the same failure.
        ASSERT_EQ(served->children().size(), 2u);
        const std::vector<std::string> pictures = picturesOf(served);
        // Six cut pieces lie on a dish, and each needs its four pictures, hence exactly six of
        // every one.
        EXPECT_THAT(pictures,
                    AllOf(Contains("cutSushi").Times(6), Contains("hengqiemian/001").Times(6),
                          Contains("hengqiemian/002").Times(6), Contains("hengqiemian/003").Times(6)));
        // Names what has to be there at least; further pictures on the dish do no harm to this
        // check.
        EXPECT_THAT(pictures, IsSupersetOf({"dish/002", "deco/001", "deco/003", "deco/004", "deco/006",
                                            "deco/007", "deco/008", "kuaizi/003"}));
        const Node* chopsticks = player.find("chopsticks");
        EXPECT_EQ(chopsticks->rotation(), 180);
        EXPECT_EQ(chopsticks->position(), Vec2(-100, 200));
    }
}

TEST_F(Sushi, MissedThingsGoBack) {
    // Must be set before the walk starts, as it is called from within it. After each miss the walk
    // goes on with the same thing, so the test also shows that a miss does not block the game.
    player.onStage = [&](const std::string& stage) {
        if (stage == "nori") missWith("noripiece_icon", {1100, 680});
        if (stage == "rice") missWith("spoon", {1100, 150});
        if (stage == "knife") missWith("knife", {1100, 600});
        // The last piece is the one that no cut has moved.
        if (stage == "pieces") missWith("piece6", {1100, 150});
    };
    walk("sushi");
}

TEST_F(Sushi, AnIdleChildIsRemindedAgainAndAgain) {
    const auto fingerShows = [&] {
        // The finger may not be in the scene at all, so it is looked for before its opacity is
        // read. A half faded finger does not count as shown.
        const Node* finger = player.find("finger_001.png");
        return finger && finger->opacity() == 255;
    };
    player.onStage = [&](const std::string& stage) {
        if (stage != "nori" && stage != "rice" && stage != "fillings" && stage != "pieces") return;
        // Lets 20 idle seconds go by first. A reminder then has to be seen within 13 more, so one
        // that came only at the start of the stage would not be enough.
        player.wait(20);
        const auto spoonPulses = [&] { return player.node("spoon")->scale() > 1.05f; };
        // With the rice the spoon itself grows by more than a twentieth as the hint; in the other
        // three stages the finger does the pointing.
        EXPECT_TRUE(stage == "rice" ? player.waitUntil(spoonPulses, 13) : player.waitUntil(fingerShows, 13))
            << stage;
    };
    walk("sushi");
}

TEST_F(Sushi, TheSpoonCannotBeTakenBeforeItHasArrived) {
    walkUntil("sushi", "nori");
    // Lays the nori by hand, because the test has to step in while the spoon is still on its way.
    player.carry("noripiece_icon", "bamboo");
    Node* spoon = player.node("spoon");
    player.wait(0.6f);
    // Reaches for the spoon where it is at this moment and pulls it to x 700. A second later it
    // must still be to the right of 1000, so the pull had no hold on it.
    player.drag(spoon->worldPosition(), {700, 600}, 0.1f);
    player.wait(1);
    EXPECT_GT(spoon->worldPosition().x, 1000);
}

// One single touch goes through the whole test, from the first down to the end, so that each step
// builds on what the spoon has done before.
TEST_F(Sushi, RiceNeedsALoadedSpoonAndFreshPlaces) {
    walkUntil("sushi", "rice");
    const Vec2 bowl = player.node("rice_bowl")->worldPosition();
    player.down("spoon");
    // The spoon has not been in the bowl yet, so crossing the table leaves no rice.
    player.slide({700, 250});
    EXPECT_EQ(countOnTable("ricePaste"), 0);
    // Dips into the bowl, which loads the spoon; the same way back now leaves rice.
    player.slide(bowl + Vec2(40, -60));
    player.slide({700, 250});
    player.wiggle(0.5f, {10, 0});
    const int dabs = countOnTable("ricePaste");
    EXPECT_GT(dabs, 0);
    // Twice as long on the same spot adds nothing, because the places there are already covered.
    player.wiggle(1, {10, 0});
    EXPECT_EQ(countOnTable("ricePaste"), dabs);
    EXPECT_EQ(player.node("rice_bowl")->worldPosition(), bowl) << "the hand's leaving moved the bowl";

    player.scrub({500, 80, 420, 300}, 50);
    EXPECT_EQ(countOnTable("ricePaste"), 30);
    EXPECT_EQ(player.timesHeard("P010:0015"), 1);
    EXPECT_NE(player.menu(), nullptr) << "with the finger still down";
}

TEST_F(Sushi, AFillingMustLandOnItsOwnRow) {
    walkUntil("sushi", "fillings");
    EXPECT_EQ(player.stars(), 1);
    // Item 3 belongs on "peicai_tips3", so the first row is a wrong target. Afterwards neither the
    // filling nor the marker of its row may be left over.
    player.dragItem(3, "peicai_tips1");
    player.wait(0.5f);
    EXPECT_EQ(countOnTable("peicai/004"), 0);
    EXPECT_EQ(player.find("peicai_tips3"), nullptr);

    player.tapItem(3);
    // A second tap at the same spot, straight after the first, tries to take one more filling.
    // Three pictures must remain the total, and the star count must not move.
    player.tap(player.finger());
    player.wait(1);
    EXPECT_EQ(countOnTable("peicai/004"), 3) << "a fourth filling was taken";
    EXPECT_EQ(player.stars(), 1);
}

TEST_F(Sushi, TheMenuAlsoLeavesWhenTheLastFillingIsDragged) {
    walkUntil("sushi", "fillings");
    // Held from before the drag, because the test ends by asking how far this very menu has moved.
    const Node* menu = player.menu();
    player.dragItem(3, "peicai_tips3");
    player.wait(3);
    // Goes through all the nodes of the player and compares the end of the full path, so a dragged
    // copy that stayed behind would make a fourth.
    const auto isFilling = [](Node* node) { return Player::pictureOf(node).ends_with("peicai/004.png"); };
    EXPECT_EQ(std::ranges::count_if(player.nodes(), isFilling), 3) << "the dragged copy must not show";
    // The menu has left to the right once its position lies beyond the width of the window.
    EXPECT_GT(menu->worldPosition().x, player.options().width);
    EXPECT_TRUE(player.find("up"));
}

TEST_F(Sushi, OnlyAClearSwipeRollsAndOnlyOneAtATime) {
    walkUntil("sushi", "up");
    const Node* area = player.node("rolltouch_area");
    const float start = area->position().y;
    // A swipe down, one to the side and one that goes 150 sideways but only 40 up: none of them is
    // a clear swipe upwards, so the area stays where it was.
    for (Vec2 way : {Vec2(0, -80), Vec2(120, 0), Vec2(150, 40)}) player.swipe(Vec2(680, 350), way);
    EXPECT_EQ(area->position().y, start);
    player.swipe(Vec2(680, 400), {0, 80}, 0.1f);
    // Comes while the first roll is still under way and must be ignored: the area ends 102 higher,
    // not 204.
    player.swipe(Vec2(680, 400), {0, 80}, 0.1f);
    EXPECT_FLOAT_EQ(area->position().y, start + 102);
}

// Cuts are counted by their sound. The four strokes that fail each break one condition, and the
// fifth keeps them all.
TEST_F(Sushi, TheKnifeCutsOnlyDownwardsUnderTheArrow) {
    walkUntil("sushi", "knife");
    const auto cuts = [&] { return player.timesHeard("Common:0058"); };
    // Long enough, but 45 beside the arrow. The last stroke is 25 beside it and cuts, so the limit
    // lies between the two.
    stroke({{45, 0}, {45, -220}});
    // Right under the arrow, but only 140 down, where 220 is enough.
    stroke({{0, 0}, {0, -140}});
    // Comes in from the side, already 300 below the arrow, and goes down just 80 from there.
    stroke({{200, -300}, {0, -300}, {0, -380}});
    // Passes under the arrow over the full length, but upwards.
    stroke({{200, -300}, {0, -300}, {0, 0}});
    EXPECT_EQ(cuts(), 0);
    stroke({{25, 0}, {25, -220}});
    EXPECT_EQ(cuts(), 1);
}

TEST_F(Sushi, APhotoBringsBackNoArrowThatHasHadItsTurn) {
    walkUntil("sushi", "pieces");
    ASSERT_TRUE(player.tryCamera());
    // All three arrows belong to stages that are over by now, so bringing things back after the
    // photo must not bring them back as well.
    for (const char* arrow : {"up", "down", "sushiarrowdown.png"})
        EXPECT_EQ(player.find(arrow), nullptr) << arrow;
}

TEST_F(Sushi, TheThirdStarNeedsEveryPieceDecorated) {
    walkUntil("sushi", "plate");
    player.tapNext();
    // Lands beside the pieces, so the star count stays at 1.
    player.dragItem(0, Vec2(300, 100));
    EXPECT_EQ(player.stars(), 1);
    const Vec2 piece = player.pointOf("cutSushi.png");
    player.dragItem(0, piece);
    // The second decoration goes onto the piece that already has one and takes its place: deco/002
    // is there, deco/001 is gone.
    player.dragItem(1, piece);
    EXPECT_EQ(player.stars(), 2);
    EXPECT_THAT(picturesOf(player.node("dish")), AllOf(Contains("deco/002"), Not(Contains("deco/001"))));

    // One piece has its decoration from the drags, and four taps make it five of six. The star has
    // to wait for the fifth tap, which fills the last piece.
    for (int more = 0; more < 4; ++more) player.tapItem(2);
    EXPECT_EQ(player.stars(), 2);
    player.tapItem(2);
    EXPECT_EQ(player.stars(), 3);
    // No bare piece is left, so this tap must not add a seventh decoration.
    player.tapItem(3);
    EXPECT_THAT(picturesOf(player.node("dish")), Contains(testing::StartsWith("deco/")).Times(6));
}

TEST_F(Sushi, ChopsticksAreOnePairThatMustLandOnTheMarker) {
    walkUntil("sushi", "decorations");
    player.tapNext();
    // Dropped on the dish and not on the marker: no chopsticks stay, the marker goes, and there is
    // no way on yet.
    player.dragItem(0, "dish");
    player.wait(0.5f);
    EXPECT_EQ(player.find("chopsticks"), nullptr);
    EXPECT_EQ(player.find("chopstickMarker"), nullptr);
    EXPECT_EQ(player.find("nextButton"), nullptr);

    player.tapItem(0);
    // Choosing the other pair changes the picture of the chopsticks that already lie there. The
    // layer keeps three children, and under the chopsticks there is one shadow and one picture.
    player.tapItem(1);
    EXPECT_EQ(player.node("dishLayer")->children().size(), 3u);
    EXPECT_THAT(picturesOf(player.node("chopsticks")), ElementsAre("kuaizi/kuaizishadow", "kuaizi/002"));
}

TEST_F(Sushi, GoingHomeDuringTheHandOverLetsGoOfTheDish) {
    walkUntil("sushi", "chopsticks");
    // Tells later whether the dish layer is still alive, without keeping it alive itself as an
    // owning pointer would.
    const Weak<Node> dish = player.node("dishLayer");
    player.tapNext();
    // Puts the tap on the home button into the middle of the hand-over. Once the map is reached
    // nothing may hold on to the dish any more.
    player.wait(1.7f);
    player.tap(player.pointOf("homeButton"));
    EXPECT_TRUE(player.reaches(GameNumber::WorldMap));
    EXPECT_FALSE(dish);
}

} // namespace
} // namespace kovra
