/*
 * Packs a trunk in a room, with a make-up box among the things that opens a dialog of its own, and
 * checks stars, wrong drops and warnings. The helpers of the trunk walk find the wanted thing and
 * the loose make-up, and the fixture adds the mistakes: a wrong thing for the trunk, or make-up on
 * the place of another piece. Mistakes in the room are heard as a sound, those in the box are
 * counted by the dialog, and both together decide the stars. The dialog exists only while the box
 * is open.
 */
#include "core/scene/PBase.h"
#include "games/homes1to3/trunk/P003_MakeupDialog.h"
#include "play/PlayTest.h"
#include "play/walks/TrunkWalk.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {
namespace {

constexpr char wrongInTheRoom[] = "P003:0004_princess";

struct Trunk : PlayTest {
    // Null as long as the box is not open, which some tests use as their condition.
    P003_MakeupDialog* dialog() const { return player.top<P003_MakeupDialog>(); }

    void dropAWrongThing() {
        // Whichever thing is wanted, the other of these two is wrong: with itemlayer001 wanted it
        // takes itemlayer002, otherwise itemlayer001.
        Node* thing = player.node(Player::nameOf(wantedThing(player)) == "itemlayer001" ? "itemlayer002"
                                                                                        : "itemlayer001");
        dropIntoTrunk(player, thing);
    }

    void dropOnAnotherPlace() {
        const std::vector<Node*> loose = looseMakeUp(player);
        // Needs at least two loose pieces, as the first is carried to the place of the second.
        player.carry(loose[0], placeOfMakeUp(loose[1]));
        player.wait(0.5f);
    }

    // A warning is a particle node among the things, known by the tag that particles have by
    // default. The things must be in the scene when this is called.
    int warnings() const {
        return static_cast<int>(
            std::ranges::count(player.find("things")->children(), defaultParticleTag, &Node::tag));
    }
};

TEST_F(Trunk, ThreeStarsFlyIntoTheCounterInTheRoom) {
    std::vector<int> stars;
    // Noted at the start of each stage. The last star is given after the last stage, so the list
    // ends with 2 and the stored total of 3 is waited for.
    player.onStage = [&](const std::string&) { stars.push_back(player.stars()); };
    walk("trunk");
    EXPECT_THAT(stars, testing::ElementsAre(0, 1, 1, 1, 2));
    EXPECT_TRUE(player.waitUntil([&] { return store().getInt("star") == 3; }));
}

TEST_F(Trunk, WrongDropsInTheRoomAndInTheBoxAddUp) {
    // Three mistakes are forgiven and the fourth costs a star, wherever they happen: 2 + 1 keeps
    // all three stars, while 3 + 1 and 0 + 4 both leave two.
    const struct { int inTheRoom, inTheBox, stars; } games[] = {{3, 0, 3}, {2, 1, 3}, {3, 1, 2}, {0, 4, 2}};
    for (const auto& game : games) {
        // Opened anew for each row, so that mistakes from the row before do not count.
        player.open(GameNumber::Trunk);
        for (int drop = 0; drop < game.inTheRoom; ++drop) dropAWrongThing();
        packUntilTheBoxOpens(player);
        for (int drop = 0; drop < game.inTheBox; ++drop) dropOnAnotherPlace();
        tidyMakeUpBox(player);
        packTheRest(player);
        EXPECT_EQ(player.stars(), game.stars) << game.inTheRoom << " + " << game.inTheBox;
    }
}

TEST_F(Trunk, ATapOrADropElsewhereCostsNothingAndTheThingGoesBack) {
    const auto expectHarmless = [&](Node* thing) {
        const Vec2 home = thing->position();
        player.tap(thing);
        player.wait(0.5f);
        player.carry(thing, Vec2(300, 500));
        // Home again, it is held above the rest a moment longer before its shadow comes back.
        player.wait(0.3f);
        EXPECT_LT(glm::distance(thing->position(), home), 0.1f) << Player::nameOf(thing);
        // The shadow is the first child of a thing. It is still hidden at this moment and has to
        // be back 0.2 seconds later.
        EXPECT_FALSE(thing->children().front()->isVisible()) << Player::nameOf(thing);
        player.wait(0.2f);
        EXPECT_TRUE(thing->isVisible() && thing->children().front()->isVisible()) << Player::nameOf(thing);
    };
    player.open(GameNumber::Trunk);
    // Goes through a copy of the list, because handling the things may change the order of the
    // children during the loop.
    for (Node* thing : std::vector(player.node("things")->children())) expectHarmless(thing);
    EXPECT_EQ(player.timesHeard(wrongInTheRoom), 0);
    packUntilTheBoxOpens(player);
    for (Node* thing : looseMakeUp(player)) expectHarmless(thing);
    EXPECT_EQ(dialog()->getWrongCnt(), 0);
}

TEST_F(Trunk, ABoxClosedUnfinishedComesBackAndIsAskedForAgain) {
    player.open(GameNumber::Trunk);
    Node* box = player.node("itemlayerbox");
    const Vec2 home = box->position();
    // The first round closes the box with its button, the second with the back key; both must
    // leave the room in the same state.
    for (const bool byKey : {false, true}) {
        packUntilTheBoxOpens(player);
        // In the second round this shows that the wrong drop from the first is not carried over
        // into the new dialog.
        EXPECT_EQ(dialog()->getWrongCnt(), 0);
        dropOnAnotherPlace();
        byKey ? player.pressBack() : player.tap("close");
        player.await("the dialog to close", [&] { return !player.top<KRModalDialog>(); });
        // An unfinished box counts as not packed: it is the wanted thing again, lies at its old
        // place and has brought no star.
        EXPECT_EQ(wantedThing(player), box);
        EXPECT_EQ(box->position(), home);
        EXPECT_FALSE(player.find("tbox"));
        EXPECT_EQ(player.stars(), 1);
    }
}

TEST_F(Trunk, TheBoxHoldsItsThingsAtFirstAndCannotBeLeftOnceTidy) {
    player.open(GameNumber::Trunk);
    while (!dialog()) dropIntoTrunk(player, wantedThing(player));
    // Checked as soon as the dialog is there, while its things are still held back from the touch.
    EXPECT_FALSE(Player::isTouchable(looseMakeUp(player).front()));
    for (Node* thing : looseMakeUp(player)) player.carry(thing, placeOfMakeUp(thing));
    // With everything in place the box is about to close by itself, so neither the key nor the
    // button may cut that short. The star comes with it, within 1.1 seconds.
    player.pressBack();
    player.tap(player.pointOf("close"));
    EXPECT_FALSE(player.isChangingScene());
    EXPECT_EQ(player.stars(), 1);
    player.wait(1.1f);
    EXPECT_EQ(player.stars(), 2);
}

TEST_F(Trunk, TheFingerShowsOnlyTheFirstThingAndOneWarningSparklesAtATime) {
    const auto fingerShows = [&] {
        const Node* finger = player.find("finger_001.png");
        return finger && finger->opacity() > 0;
    };
    player.open(GameNumber::Trunk);
    EXPECT_TRUE(player.waitUntil(fingerShows, 7));
    // Long enough for several warnings, which must not pile up: one sparkles at a time.
    player.wait(26);
    EXPECT_EQ(warnings(), 1);
    dropIntoTrunk(player, wantedThing(player));
    player.wait(2);
    // The warning belonged to the thing that was wanted before, so it has to go once that thing is
    // packed.
    EXPECT_EQ(warnings(), 0);
    // From the second thing on there is only the sparkle to help, and no finger.
    EXPECT_FALSE(player.waitUntil(fingerShows, 14));
    EXPECT_EQ(warnings(), 1);
}

} // namespace
} // namespace kovra
