/*
 * Plays the choice of a treat and the making of the coffee, from the beans to the decorated cup.
 * walkWith plays the whole game and adds checks or mistakes at named stages, while other tests
 * stop at one stage with walkUntil and go on by hand. Most tests guard the order of the stations:
 * a tool works only in its turn, goes home when it misses, and cannot be disturbed while it moves.
 * Stars, sounds and positions tell how far the game has come.
 */
#include "core/characters/GuestModel.h"
#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

using testing::EndsWith;

struct CoffeeChoice : PlayTest {};

TEST_F(CoffeeChoice, ThePrinceIsNoChoiceAndOnlyTheFirstChoiceCounts) {
    walkUntil("chooseCoffee", "choice");
    GuestModel* prince = player.top<GuestModel>();
    player.tap(prince->getSkeleton());
    // The prince reacts to the tap with a movement of his own, but the game does not start.
    EXPECT_FALSE(prince->isIdling());
    EXPECT_FALSE(player.reaches(GameNumber::Coffee, 3));

    // The place is noted before the first choice, so that the second tap lands there whatever the
    // choice has changed on the screen.
    const Vec2 cake = player.pointOf("cakeframe");
    player.tap("coffeeframe");
    player.tap(cake);
    EXPECT_THAT(Player::pictureOf(player.find("coffeeframe")), EndsWith("coffeeframe_l.png"));
    EXPECT_THAT(Player::pictureOf(player.find("cakeframe")), EndsWith("cakeframe.png"));
    EXPECT_TRUE(player.reaches(GameNumber::Coffee));
}

struct Coffee : PlayTest {
    // Plays the whole walk, and does something more at some of its stages.
    void walkWith(const std::map<std::string, std::function<void()>>& extras) {
        size_t done = 0;
        // The callback refers to the local count and to the extras, so it is taken off again below
        // before they go out of scope.
        player.onStage = [&](const std::string& stage) {
            if (!extras.contains(stage)) return;
            SCOPED_TRACE(stage);
            extras.at(stage)();
            ++done;
        };
        walk("coffee");
        player.onStage = nullptr;
        // A stage that is misspelt or never reached would skip its checks in silence; the count
        // turns that into a failure.
        EXPECT_EQ(done, extras.size());
    }

    bool canTake(const std::string& tool) { return Player::isTouchable(player.node(tool)); }
    bool shows(const std::string& name) const { return player.find(name); }

    void turnCrank(Vec2 pull, float seconds) {
        player.down("coffeeA_001");
        // The pull gives the direction, and the finger then stays down at that spot for the given
        // time, which is what turns the mill.
        player.slide(player.finger() + pull, 0.05f);
        player.wait(seconds);
        player.up();
    }

    void stir(float seconds) {
        player.down(player.node("coffee004")->worldPosition());
        player.wiggle(seconds);
        player.up();
    }
};

TEST_F(Coffee, EarnsAStarAtEachStationAndServesTheDecoratedCup) {
    const auto hasStars = [this](int stars) { return [=, this] { EXPECT_EQ(player.stars(), stars); }; };
    walkWith({{"water", hasStars(0)},
              {"stirred", hasStars(1)},
              {"decorations", hasStars(2)},
              {"decorated", hasStars(3)}});

    EXPECT_EQ(player.stars(), 3);
    std::map<std::string, int> served;
    for (Node* node : player.nodes()) ++served[Player::pictureOf(node)];
    // The tea party shows the chosen drawing and treat on more than one node. Pictures that were
    // not chosen must not appear at all; asking the map for a missing one yields 0.
    EXPECT_GE(served["game/03_minigame/p006/art/004.png"], 2);
    EXPECT_GE(served["game/03_minigame/p006/cup/deco002.png"], 2);
    EXPECT_EQ(served["game/03_minigame/p006/cup/deco003.png"], 0);
    EXPECT_EQ(served["game/03_minigame/p006/cup/art002.png"], 0);
}

TEST_F(Coffee, AToolLetGoElsewhereGoesBackAndStillWorks) {
    const auto misses = [this](const char* name, Vec2 astray, const char* pouringSound) {
        return [=, this] {
            Node* tool = player.node(name);
            // Home is the saved position, not the present one, since the tool may still be on its
            // way in when the stage begins.
            const Vec2 home = HXBase::convertToHXBase(tool)->getSavedPosition();
            const int pours = player.timesHeard(pouringSound);
            player.swipe(tool, astray, 0.4f);
            player.wait(0.7f);
            EXPECT_LT(distance(tool->position(), home), 1);
            player.wait(3);
            // Counts only sounds since the swipe, because earlier stations may have made the same
            // one. The walk then goes on and needs the tool again.
            EXPECT_EQ(player.timesHeard(pouringSound), pours);
        };
    };
    walkWith({{"beans", misses("pocket", {-60, 200}, "P006:0011")},
              {"crank", misses("coffeeB", {60, 250}, "P006:0012")},
              {"second spoonful", misses("Spoon", {-100, 150}, "P006:0015")},
              {"sugar", misses("sugarSpoon", {100, 150}, "P006:0015")},
              {"water", misses("kettle001", {100, 200}, "P006:0014")},
              {"pouring", misses("pot", {-60, 250}, "P006:0025")}});
}

TEST_F(Coffee, EachToolWaitsForItsTurn) {
    walkUntil("coffee", "beans");
    EXPECT_FALSE(canTake("coffeeB"));
    player.drag("pocket", "coffeeA_001");
    player.wait(4);
    EXPECT_TRUE(canTake("coffeeB"));
    EXPECT_FALSE(canTake("pocket"));
}

TEST_F(Coffee, TheSpoonRestsOverThePotForHalfASecondBeforeItTips) {
    walkUntil("coffee", "first spoonful");
    Node* spoon = player.node("Spoon");
    player.drag(spoon, "coffeepot");
    const int pours = player.timesHeard("P006:0015");
    float resting = 0;
    // At most two seconds of ticks. Time at rest is added up and falls back to zero with any
    // movement, so at the pouring sound it holds just the last unbroken rest.
    for (int tick = 0; tick < 120 && player.timesHeard("P006:0015") == pours; ++tick) {
        const Vec2 before = spoon->position();
        player.tick();
        resting = spoon->position() == before ? resting + 1 / 60.0f : 0;
    }
    // Tells a loop that ended with the sound from one that ran out of ticks.
    EXPECT_GT(player.timesHeard("P006:0015"), pours);
    // The tolerance is three ticks.
    EXPECT_NEAR(resting, 0.5f, 0.05f);
}

TEST_F(Coffee, TheMillTurnsOnlyDuringSidewaysDragsAndAddsThemUp) {
    walkUntil("coffee", "grinding");
    turnCrank({0, 80}, 4);
    EXPECT_GT(player.timesHeard("P006:0013"), 0) << "the mill sounds under any drag";
    // A sideways pull of 8 is too small to grind, just as the upward pull was, although both last
    // four seconds.
    turnCrank({8, 0}, 4);
    turnCrank({-60, 0}, 2);
    player.wait(4);
    EXPECT_FALSE(shows("coffee002"));
    // Neither turn is enough alone, but 2 + 1.5 seconds are. The direction does not matter, and
    // the pause in between neither adds nor takes away.
    turnCrank({60, 0}, 1.5f);
    EXPECT_TRUE(shows("coffee002"));
}

TEST_F(Coffee, TheFireBurnsFromTheFirstTapUntilThreeStirsHaveBegun) {
    walkUntil("coffee", "stove");
    Node* spoon = player.node("spoon");
    const Vec2 atRest = spoon->position();
    // Before the fire is lit, stirring has no effect on the spoon.
    stir(1);
    EXPECT_EQ(spoon->position(), atRest);
    EXPECT_FALSE(shows("fire"));

    player.tap("switch_on");
    stir(2);
    const Vec2 frozen = spoon->position();
    EXPECT_NE(frozen, atRest);
    const Vec2 switchPlace = player.pointOf("switch_on");
    // Touching the switch too early neither moves it nor puts the fire out.
    player.swipe("switch_on", {-100, 100});
    player.wait(2);
    EXPECT_EQ(spoon->position(), frozen);
    EXPECT_LT(distance(player.pointOf("switch_on"), switchPlace), 1);
    EXPECT_TRUE(shows("fire"));

    stir(1.3f);
    // After 2 + 1.3 seconds of stirring the same switch puts the fire out, and the spoon then no
    // longer follows the finger.
    player.tap("switch_on");
    EXPECT_FALSE(shows("fire"));
    player.wait(0.6f);
    const Vec2 last = spoon->position();
    stir(0.5f);
    EXPECT_EQ(spoon->position(), last);
    EXPECT_EQ(player.stars(), 2);
}

TEST_F(Coffee, ThePotIgnoresTapsWhileItSlidesInAndItsHintLeadsToTheCup) {
    walkUntil("coffee", "stirred");
    player.tap("switch_on");
    Node* pot = player.node("pot");
    // Catches the pot while it is still sliding in from the left. The tap must not stop it, so a
    // second later it has to be well past that point.
    player.await("the pot to enter", [&] { return pot->worldPosition().x > 100; });
    player.tap(pot->worldPosition());
    player.wait(1);
    EXPECT_GT(pot->worldPosition().x, 400);
    EXPECT_GT(player.node("finger_001.png")->worldPosition().x, pot->worldPosition().x);
    player.drag(pot, "cup");
    EXPECT_NO_THROW(player.menu());
}

TEST_F(Coffee, ADrawingIsFinishedBeforeAnotherBeginsOrTheTreatsCome) {
    walkUntil("coffee", "art drawn");
    // Kept to tell the two menus apart later by comparing pointers.
    ScrollLayer* artMenu = player.menu();
    player.dragItem(0, "cup");
    player.wait(0.5f);
    player.tapItem(1);
    player.tapNext();
    player.wait(2);
    // Both the second drawing and the next button were tapped during the first drawing, and
    // neither may have taken effect.
    EXPECT_TRUE(artMenu->getScrollIsShowed());

    player.wait(5);
    EXPECT_NE(player.menu(), artMenu);
    EXPECT_FALSE(shows("nextButton"));
    // Item 0 stands for picture 001, which shows that the tap on item 1 did not replace the
    // drawing.
    EXPECT_THAT(Player::pictureOf(player.node("art001")), EndsWith("art/001.png"));
    EXPECT_EQ(player.node("art001")->opacity(), 255);
}

TEST_F(Coffee, OneTreatIsEnoughForTwoStarsAndAMissedDropIsNone) {
    walkUntil("coffee", "decorations");
    player.dragItem(1, Vec2(1050, 100));
    player.wait(1);
    EXPECT_FALSE(shows("nextButton"));
    player.tapItem(7);
    // Items count from 0 and pictures from 1, so item 7 is deco008.
    EXPECT_TRUE(shows("deco008"));
    player.tapNext();
    ASSERT_TRUE(player.reaches(GameNumber::TeaParty));
    EXPECT_EQ(player.stars(), 2);
}

TEST_F(Coffee, LeadsFromTheMapBackToTheMapWithItsStars) {
    player.startFromTitle();
    player.sailTo(CoffeeHome);
    for (const char* name : {"chooseCoffee", "coffee", "teaParty"}) Walk::named(name).steps(player);
    EXPECT_EQ(player.gameNumber(), GameNumber::WorldMap);
    // The stored number may follow the return to the map a little later, so it is waited for
    // instead of read at once.
    EXPECT_TRUE(player.waitUntil([] { return store().getInt("star") == 3; }));
}

} // namespace
} // namespace kovra
