/*
 * Tests what sets the tea party apart from the feast: cake that is eaten with a fork, and cups
 * that go from full over drinking to empty and are filled again from the pot. The cake test opens
 * the game with its food given directly, while the coffee tests come in through walk("coffee").
 * From there feed, pourInto and awaitFreeGuest drive guests and pot, and the fixture reads the
 * state of a cup from the scene or its pictures from the tree. Feeding and dining come from the
 * base that is shared with the feast.
 */
#include "games/homes1to3/tea_party/P015.h"
#include "play/TableTest.h"

namespace kovra {
namespace {

using testing::EndsWith;
using CupState = P015::CupState;

struct TeaParty : TableTest {
    // The cast is to a reference and throws when the table is not a tea party, so a test has to
    // open that game first.
    CupState cupAt(int chair) { return dynamic_cast<P015&>(table()).cupStateAt(chair); }
    // Found by its place among the children of the cup, as is the art below. Adding or reordering
    // parts of the cup shifts both numbers.
    Node* coffeeAt(int chair) { return table().foodPieceAt(chair)->parent()->children()[3]; }
    Node* artAt(int chair) { return table().foodPieceAt(chair)->parent()->children()[4]; }

    std::vector<Vec2> placesIn(const Node* cup) {
        std::vector<Vec2> places;
        // Rounded, so that a tiny remainder from a movement does not make two equal places differ.
        for (const Node* part : cup->children()) places.push_back(glm::round(part->position()));
        return places;
    }
};

TEST_F(TeaParty, CakeIsEatenWithTheFork) {
    player.open(GameNumber::TeaParty, Food(FoodType::Cake, HXLayer::create(), 2));
    // The 2 stars handed over with the cake are the ones the counter starts with.
    EXPECT_EQ(player.stars(), 2);
    EXPECT_FALSE(player.find("coffee"));
    feed(player, left);
    // The slot stays empty until the scene puts a piece of cake into it, so this waits for the
    // bite itself.
    player.await("a bite", [&] { return !pictureInSlot("food02").empty(); });
    EXPECT_THAT(pictureInSlot("food02"), EndsWith("cake_f.png"));
    // Fork and knife are in use during the bite and so must be missing from the table; once the
    // guest is free they lie there again.
    EXPECT_FALSE(player.find("forka") || player.find("knifea"));
    awaitFreeGuest(player, left);
    EXPECT_TRUE(player.find("forka") && player.find("knifea"));
    EXPECT_EQ(table().portionsAt(left), 2);
}

TEST_F(TeaParty, ACupIsDrunkEmptyAndOnlyThePotFillsIt) {
    walk("coffee");
    EXPECT_FALSE(player.find("cakea"));
    const Vec2 potHome = player.node("coffee")->position();
    for (const int chair : {left, middle}) {
        feed(player, chair);
        player.wait(1);
        // The guest holds a cup with the same art as the one that was taken from the table.
        EXPECT_THAT(pictureInSlot("art"), EndsWith(Player::pictureOf(artAt(chair))));
        // Pouring while the guest drinks must change nothing: the cup goes on being drunk and ends
        // empty.
        pourInto(player, chair);
        EXPECT_EQ(cupAt(chair), CupState::Drinking);
        awaitFreeGuest(player, chair);
        EXPECT_EQ(coffeeAt(chair)->opacity(), 0);

        // An empty cup at the mouth starts no second drink.
        player.carry(table().foodPieceAt(chair), table().mouthAt(chair));
        EXPECT_EQ(cupAt(chair), CupState::Empty);

        pourInto(player, chair);
        EXPECT_EQ(cupAt(chair), CupState::Filling);
        // Filling takes time, and the cup counts as full only at the end of it. By then the pot
        // has to be back at its place as well.
        player.wait(3.5f);
        EXPECT_EQ(cupAt(chair), CupState::Full);
        EXPECT_EQ(coffeeAt(chair)->opacity(), 255);
        EXPECT_LT(glm::distance(player.node("coffee")->position(), potHome), 1);
    }
    // This cup was never drunk from, so pouring leaves it full.
    pourInto(player, right);
    EXPECT_EQ(cupAt(right), CupState::Full) << "nobody sits there";
    // No bird comes for coffee, which is watched for 200 seconds.
    EXPECT_FALSE(player.waitUntil([&] { return table().birdPerch().has_value(); }, 200));
}

TEST_F(TeaParty, ThePotBeckonsOnlyWhileACupStandsEmpty) {
    walk("coffee");
    // The same sound may already have been heard on the way here, so beckoning is counted from
    // this point on.
    const int beforeParty = player.timesHeard("Common:cute");
    const auto beckons = [&] { return player.timesHeard("Common:cute") - beforeParty; };
    pourInto(player, right);
    player.wait(13);
    EXPECT_EQ(beckons(), 0) << "every cup is full";

    dine(left);
    EXPECT_TRUE(player.waitUntil([&] { return beckons() > 0; }, 7));
    pourInto(player, left);
    // Counted anew after the pouring has begun, since the pot may have beckoned more than once
    // before.
    const int beforeFilling = beckons();
    player.wait(13);
    EXPECT_EQ(beckons(), beforeFilling) << "a cup that is being filled, or full, needs no pot";
}

TEST_F(TeaParty, ACupThatIsTappedOrDroppedComesBackWhole) {
    walk("coffee");
    Node* cup = table().foodPieceAt(left);
    const auto places = placesIn(cup->parent());
    const auto pictures = picturesIn(player.scene()->getSceneJson());
    // The first round is a mere tap, the second a drag towards an avatar that takes 0.4 seconds
    // and ends in a drop.
    for (const float seconds : {0.0f, 0.4f}) {
        player.down(cup);
        if (seconds > 0) player.slide("s003", seconds);
        player.up();
        player.wait(0.5f);
        EXPECT_EQ(placesIn(cup->parent()), places);
        // Nothing that was there before may be missing; pictures that have been added are allowed.
        EXPECT_THAT(pictures, testing::IsSubsetOf(picturesIn(player.scene()->getSceneJson())));
        // Counts the picture of the cup in the whole scene and not just in the layout, so a
        // dragged copy left anywhere would show up.
        EXPECT_EQ(picturesIn(player.scene()).count(Player::pictureOf(cup)),
                  pictures.count(Player::pictureOf(cup)));
    }
}

} // namespace
} // namespace kovra
