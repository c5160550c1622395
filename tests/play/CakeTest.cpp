/*
 * Plays the three cake games, batter, baking and decorating, through the player's finger and
 * checks what the scene shows afterwards. Walks bring a game to a named stage, either whole or
 * with walkUntil, and a test then does something unusual there: a drop beside the target, a tap on
 * a part that is leaving, a choice made twice. Results are read from stars, sounds, node positions
 * and, for the cream, from the pixels of the render texture. The waits matter, since many checks
 * hold only after a return or a fade has ended.
 */
#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"
#include "engine/render/RenderTexture.h"
#include "games/homes1to3/CoverageGrid.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

using testing::EndsWith;

struct Cake : PlayTest {
    // Finds a part by its key even when it is hidden or off the screen, where the player could not
    // point at it.
    Node* part(const std::string& key) { return player.scene()->getSceneJson()->getSubNode(key); }
    bool shows(const std::string& name) { return player.find(name) != nullptr; }
};

using CakeBatter = Cake;
using CakeBake = Cake;

TEST_F(Cake, KeepsItsChocolateAndStarsAllTheWayToTheTeaParty) {
    walk("whiteBatter");
    EXPECT_EQ(player.stars(), 1);
    EXPECT_THAT(Player::pictureOf(part("002")), EndsWith("bakeW_002.png"));
    // Plays on in the running game, so the batter made above decides which cake comes out of the
    // oven.
    Walk::named("cakeBaking").steps(player);
    EXPECT_EQ(player.stars(), 1);
    EXPECT_TRUE(shows("cakeDone002"));
    Walk::named("cakeDecorating").steps(player);
    EXPECT_EQ(player.stars(), 3);

    walk("darkBatter");
    EXPECT_THAT(Player::pictureOf(part("002")), EndsWith("bakeB_002.png"));
    Walk::named("cakeBaking").steps(player);
    EXPECT_FALSE(shows("cakeDone002"));
}

TEST_F(CakeBatter, AToolDroppedBesideItsTargetGoesBackAndCanBeTakenAgain) {
    // A multimap, because three tools share the stage "ingredients" and each of them has to be
    // tried there.
    const std::multimap<std::string, std::string> toolsAtStage{
        {"flour", "flour"},     {"ingredients", "milkBottle"}, {"ingredients", "sugarSpoon"},
        {"ingredients", "egg"}, {"chocolate", "dish002"},      {"moulds", "mixBowl002"}};
    // Runs in the midst of the walk at each stage. The walk then uses the same tools properly,
    // which proves that they can be taken again.
    player.onStage = [&](const std::string& stage) {
        for (auto [row, end] = toolsAtStage.equal_range(stage); row != end; ++row) {
            Node* tool = player.node(row->second);
            const Vec2 home = tool->worldPosition();
            player.drag(tool, Vec2(home.x + 60, 600));
            player.wait(0.6f);
            EXPECT_LT(distance(tool->worldPosition(), home), 1) << row->second;
        }
    };
    walk("whiteBatter");
}

TEST_F(CakeBatter, TheChocolateComesAfterTheThirdIngredientInAnyOrder) {
    walkUntil("whiteBatter", "ingredients");
    player.drag("egg", "eggHit");
    player.wait(4);
    player.drag("sugarSpoon", "mixBowl");
    player.wait(6);
    // Two of the three ingredients are in, and the chocolate must still be waiting beyond the
    // right edge.
    EXPECT_GT(part("dish001")->worldPosition().x, 1500);
    player.drag("milkBottle", "mixBowl");
    player.wait(6);
    EXPECT_LT(part("dish001")->worldPosition().x, 1193);
    // What went in later lies higher: milk over sugar over egg, the order of the drags above.
    EXPECT_GT(part("milk_inBowl")->z(), part("sugar_inBowl")->z());
    EXPECT_GT(part("sugar_inBowl")->z(), player.node("eggSkeleton")->z());
}

TEST_F(CakeBatter, TheSugarAndTheEggPourWhereTheirToolsWent) {
    walkUntil("whiteBatter", "ingredients");
    for (auto [tool, target, skeleton] :
         {std::tuple{"sugarSpoon", "mixBowl", "sugarSkeleton"}, std::tuple{"egg", "eggHit", "eggSkeleton"}}) {
        Node* held = player.node(tool);
        player.drag(held, target);
        // The tool is hidden when its pouring animation takes over. Both must then be at the same
        // place, or the picture would jump.
        player.await(tool + std::string(" to pour"), [&] { return !held->isVisible(); });
        EXPECT_LT(distance(player.node(skeleton)->worldPosition(), held->worldPosition()), 1) << tool;
        player.wait(6);
    }
}

TEST_F(CakeBatter, TheOtherDishCannotBeCaughtOnItsWayOut) {
    walkUntil("whiteBatter", "chocolate");
    player.down("dish001");
    // Pulls the dish to the left in steps of 20 until its chocolate is in the bowl or it no longer
    // takes touches. The finger has to go up before the other dish can be tapped.
    while (!shows("chocoMix_w") && Player::isTouchable(part("dish001")))
        player.move(player.finger() - Vec2(20, 0));
    player.up();
    player.tap(part("dish002")->worldPosition());
    player.wait(1);
    EXPECT_GT(part("dish002")->worldPosition().x, 1500);
}

TEST_F(CakeBatter, TheWhiskRestsWhenLetGoAndNeedsAFourthStart) {
    walkUntil("darkBatter", "whisk");
    Node* whisk = player.node("mixtrue_a");
    player.down(whisk);
    player.wiggle(3.5f);
    player.up();
    const Vec2 rest = whisk->position();
    // Long enough for any leftover movement to show: a whisk that was let go must not go on by
    // itself.
    player.wait(8);
    EXPECT_EQ(whisk->position(), rest);
    EXPECT_TRUE(shows("mixB_003"));
    EXPECT_FALSE(shows("mixW_001"));

    player.down(whisk);
    player.wiggle(1.2f);
    player.up();
    EXPECT_FALSE(whisk->isVisible());
}

TEST_F(CakeBatter, AFullMouldTakesNoMore) {
    walkUntil("darkBatter", "secondMould");
    // The walk stops where the large mould is the one left to fill. Pouring over the small one
    // must bring no star, whereas the next test earns it with bigArea.
    player.drag("mixBowl002", "smallArea");
    player.wait(8);
    EXPECT_EQ(player.timesHeard("P007:0019"), 1);
    EXPECT_EQ(player.stars(), 0);
}

TEST_F(CakeBatter, HomeJustBeforeTheBakingLeavesSceneChangesWorking) {
    walkUntil("darkBatter", "secondMould");
    player.drag("mixBowl002", "bigArea");
    player.await("the star", [&] { return player.stars() == 1; });
    // Home is tapped in the moment between the star and the change of scene. The change to the
    // baking wins, and returnToMap proves that scenes can still be changed after it.
    player.tap(player.node("homeButton")->worldPosition());
    player.arriveAt(GameNumber::CakeBake);
    player.returnToMap();
}

TEST_F(CakeBake, OnlyAnUpwardFlickPutsATinIn) {
    walkUntil("cakeBaking", "smallTin");
    // In turn: sideways, too short, downwards, and more sideways than up. After each of them the
    // tin has to stand at its old height.
    for (Vec2 swipe : {Vec2(200, 0), Vec2(0, 8), Vec2(0, -40), Vec2(150, 40)}) {
        player.swipe("die002_b", swipe);
        player.wait(1);
        EXPECT_NEAR(part("die002_b")->position().y, 0, 1) << swipe.x << ", " << swipe.y;
    }
    EXPECT_LT(Player::boxOf(part("die001_b")).maxY(), 0) << "the big tin could be flicked first";
}

TEST_F(CakeBake, TheSwitchWaitsForBothTinsAndTakesOneTap) {
    player.onStage = [&](const std::string& stage) {
        // Taps the switch too early and again afterwards, leaving out only the stage at which the
        // walk taps it itself. One sound in all means that one tap counted.
        if (stage != "switch") player.tap("light_on");
    };
    walk("cakeBaking");
    EXPECT_EQ(player.timesHeard("P007:0022"), 1);
}

struct CakeDeco : Cake {
    // One stroke with the blade, along that height above the cake's middle.
    void spread(float height) {
        // The blade lies up and to the left of the finger, so the finger goes 110 below the wanted
        // height and 80 to the right.
        const Vec2 finger = player.pointOf("cream") + Vec2(80, height - 110);
        player.down("knife");
        player.slide(finger + Vec2(300, 0));
        player.slide(finger - Vec2(300, 0));
        player.up();
        player.wait(0.7f);
    }

    Rgba creamAt(float height) {
        const Image image = player.top<RenderTexture>()->image();
        // Picture rows count downwards from the top, hence the minus: a height of 100 is 100 rows
        // above the middle.
        return image.at(image.width() / 2 - 40, image.height() / 2 - static_cast<int>(height));
    }

    int sweetsOnCake() {
        return std::ranges::count_if(player.scene()->getSceneJson()->children(), [](Node* node) {
            // A sweet that has faded out may still be a child of the scene, so its opacity is
            // asked as well.
            return Player::pictureOf(node).find("/decoB/") != std::string::npos && node->opacity() > 0;
        });
    }
};

TEST_F(CakeDeco, CreamStaysWhereItWasSpreadAndFillsTheGapsOnceItIsEnough) {
    walkUntil("cakeDecorating", "knife");
    spread(100);
    const Rgba strawberry = creamAt(100);
    EXPECT_EQ(strawberry.a, 255);
    EXPECT_EQ(creamAt(-165).a, 0);
    EXPECT_EQ(player.top<RenderTexture>()->image().at(20, 60).a, 0) << "cream beside the cake";
    EXPECT_EQ(player.stars(), 1);
    EXPECT_FALSE(shows("nextButton"));

    player.tapItem(3);
    spread(-60);
    EXPECT_EQ(player.stars(), 2);
    EXPECT_TRUE(shows("nextButton"));
    EXPECT_EQ(creamAt(100).g, strawberry.g);
    EXPECT_LT(creamAt(-60).g, 150) << "chocolate";
    // No stroke went over this height. It is filled because the second stroke brought the cream to
    // the amount that counts as enough.
    EXPECT_EQ(creamAt(-165).a, 255);

    player.tapItem(0);
    player.wait(1.2f);
    EXPECT_EQ(creamAt(100).a, 0);
    EXPECT_FALSE(shows("nextButton"));
    // Wiping the cake clean takes the next button away but not the stars already earned.
    EXPECT_EQ(player.stars(), 2);
}

TEST_F(CakeDeco, TheKnifeCannotBeCaughtOnItsWayOut) {
    walkUntil("cakeDecorating", "knife");
    spread(100);
    spread(-60);
    player.tapNext();
    player.tap(part("knife")->worldPosition());
    player.wait(2);
    EXPECT_FALSE(shows("knife"));
    EXPECT_FALSE(shows("nextButton"));
}

TEST_F(CakeDeco, GarlandsGoToTheTierThatTheyAreDroppedOn) {
    walkUntil("cakeDecorating", "garlands");
    player.dragItem(1, Vec2(950, 650));
    player.wait(0.5f);
    EXPECT_FALSE(shows("decoA_a") || shows("decoA_b"));
    player.dragItem(2, "decoAerea_b");
    player.wait(0.5f);
    EXPECT_THAT(Player::pictureOf(player.node("decoA_b")), EndsWith("003.png"));
    // One tier is not enough for the next button; it comes once both have a garland.
    EXPECT_FALSE(shows("decoA_a") || shows("nextButton"));
    player.dragItem(3, "decoAerea_a");
    player.wait(0.5f);
    EXPECT_TRUE(shows("decoA_a") && shows("nextButton"));
    player.tapItem(0);
    EXPECT_FALSE(shows("decoA_a") || shows("decoA_b"));
}

TEST_F(CakeDeco, SweetsStayOnlyOnTheCreamAndTheThirdGivesAStar) {
    walkUntil("cakeDecorating", "sweets");
    const Vec2 onCream = player.pointOf("cream") + Vec2(5, 5);
    player.dragItem(1, Vec2(950, 650));
    player.wait(0.5f);
    EXPECT_EQ(sweetsOnCake(), 0);
    player.dragItem(1, onCream);
    EXPECT_EQ(sweetsOnCake(), 1);
    player.drag(onCream, Vec2(950, 650));
    player.wait(0.6f);
    EXPECT_EQ(sweetsOnCake(), 0);

    // The sweet dragged off the cake still counts, so these two are the second and the third to
    // land, while the one that missed the cream does not count at all.
    for (int stars : {2, 3}) {
        player.tapItem(2);
        player.wait(0.7f);
        EXPECT_EQ(player.stars(), stars);
    }
    player.tapItem(0);
    // Item 0 takes back a single sweet, leaving one of two, unlike the garlands, which it removes
    // together.
    EXPECT_EQ(sweetsOnCake(), 1);
}

TEST_F(CakeDeco, ASweetThatHasFadedAwayCatchesNoTouches) {
    walkUntil("cakeDecorating", "sweets");
    const Vec2 onCream = player.pointOf("cream") + Vec2(5, 5);
    player.dragItem(1, onCream);
    // Drops the sweet right over item 2 in the menu. If it still caught touches after fading, the
    // tap below would not reach the item.
    player.drag(onCream, player.pointOf(player.reachItem(2)));
    player.wait(0.6f);
    player.tapItem(2);
    player.wait(0.7f);
    EXPECT_EQ(sweetsOnCake(), 1);
}

TEST_F(CakeDeco, APhotoBetweenTwoStepsDoesNotLeaveNextOnOffer) {
    walkUntil("cakeDecorating", "garlands");
    for (int garland : {1, 2}) {
        player.tapItem(garland);
        player.wait(1);
    }
    player.tapNext();
    player.tap(player.node("photoButton")->worldPosition());
    player.wait(3);
    player.tap("button/snapshot/close.png");
    player.wait(2);
    EXPECT_TRUE(player.find("photoButton"));
    EXPECT_FALSE(player.find("nextButton"));
}

TEST_F(CakeDeco, ASweetThatLandsAfterNextDoesNotBringItsStepBack) {
    walkUntil("cakeDecorating", "sweets");
    for (int sweet = 0; sweet < 5; ++sweet) player.tapItem(1);
    player.wait(2);
    // There is no wait after this tap, so the sweet is still on its way when the next step begins.
    player.tapItem(1);
    player.tap(player.node("nextButton")->worldPosition());
    player.wait(3);
    player.dragItem(2, "cream");
    player.tapItem(3);
    player.wait(0.5f);
    EXPECT_FALSE(part("003")->isVisible());
    EXPECT_TRUE(part("004")->isVisible());
    player.tapNext();
    EXPECT_TRUE(player.reaches(GameNumber::TeaParty));
}

TEST(CoverageGrid, HasNoCellOnTheEdgeOfAPictureWhoseWidthEndsInFive) {
    CoverageGrid grid(0.2f);
    // The picture is opaque all over, so no cell can be missing for want of colour.
    grid.separRect(Image(25, 20, {255, 255, 255, 255}));
    EXPECT_EQ(grid.allCells().size(), 4);
}

} // namespace
} // namespace kovra
