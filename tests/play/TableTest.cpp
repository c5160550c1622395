// What the feast and the tea party have in common, tried at both with the dish of the house.
#include "play/TableTest.h"

namespace kovra {
namespace {

// Runs every test once at the feast and once at the tea party. SetUp opens the one given by the
// parameter, so a test starts with guests on the left and middle chairs and the right chair free.
struct Table : TableTest, testing::WithParamInterface<GameNumber> {
    void SetUp() override { player.open(GetParam()); }

    // From left to right, as they are seen.
    std::vector<std::string> avatars() {
        std::vector<Node*> shown;
        for (Node* avatar : player.node("listview")->children()) {
            if (avatar->isVisible()) shown.push_back(avatar);
        }
        // The order of the children need not be the order on the screen, so the position decides.
        // Hidden avatars, such as that of a seated guest, are left out before.
        std::ranges::sort(shown, {}, [](Node* avatar) { return avatar->position().x; });
        std::vector<std::string> names;
        for (Node* avatar : shown) names.push_back(Player::nameOf(avatar));
        return names;
    }
    int awaitBird() {
        // The bird comes in its own time, hence the long limit of 600 seconds. Its perch is read
        // without letting another tick pass, since it may leave again.
        player.await(
            "the bird", [&] { return table().birdPerch().has_value(); }, 600);
        return *table().birdPerch();
    }
};

TEST_P(Table, OffersNextOnlyWhenSomebodyHasEatenAndTheRightChairIsTaken) {
    EXPECT_EQ(player.stars(), 0);
    // One of the two conditions is met now, but the right chair is still empty: no button, and the
    // food there can be neither touched nor seen.
    dine(middle);
    EXPECT_FALSE(player.find("nextButton"));
    EXPECT_FALSE(table().foodPieceAt(right)->isEnabled());
    EXPECT_EQ(table().foodPieceAt(right)->displayedOpacity(), 0);

    player.tap("s003");
    player.wait(1);
    EXPECT_TRUE(player.find("nextButton"));
    EXPECT_TRUE(table().foodPieceAt(right)->isEnabled());
    EXPECT_EQ(table().foodPieceAt(right)->displayedOpacity(), 255);
}

// Seats one guest after another on the right chair. Each newcomer sends the one before back, so
// exactly one avatar is missing from the full list at any time.
TEST_P(Table, ASwappedGuestReturnsToTheSamePlaceInTheList) {
    const std::vector<std::string> all = avatars();
    // Positions in the full list, with no number twice in a row, so the one tapped is always still
    // in the list. After 1 and then 3, the guest from position 1 must be back between 0 and 2.
    for (const int index : {1, 3, 0, 2, 1}) {
        player.tap(all[index]);
        player.wait(1);
        std::vector<std::string> rest = all;
        rest.erase(rest.begin() + index);
        EXPECT_EQ(avatars(), rest);
        EXPECT_EQ(Player::nameOf(table().guestAt(right)->getAvatar()), all[index]);
        // The two who sat there from the start and one guest; the model of the one sent back must
        // be gone.
        EXPECT_EQ(player.all<ModelBase>().size(), 3u);
    }
    // The right chair is taken, but nobody has eaten.
    EXPECT_FALSE(player.find("nextButton"));
}

TEST_P(Table, AGuestWhoFindsNoSeatFliesBack) {
    const std::vector<std::string> all = avatars();
    const Vec2 home = player.pointOf("s003");
    for (const auto& [target, refusals] :
         {std::pair{"leftc_col", 1}, {"middlec_col", 2}, {"homeButton", 2}}) {
        dragGuest(player, "s003", target);
        player.wait(1.5f);
        EXPECT_EQ(player.timesHeard("Common:0009"), refusals) << target;
        EXPECT_EQ(avatars(), all);
        EXPECT_LT(glm::distance(player.pointOf("s003"), home), 1);
        EXPECT_EQ(player.all<ModelBase>().size(), 2u);
    }
    // A short sideways swipe over the list is no attempt to seat anybody.
    player.swipe("s003", {-120, 0});
    EXPECT_FALSE(table().guestAt(right));
}

TEST_P(Table, ABusyGuestIsNeitherFedNorSwapped) {
    player.tap("s003");
    player.wait(1);
    const Character* guest = table().guestAt(right);
    // The next touches follow without a wait, so they meet the guest while the tap still keeps it
    // busy. Neither the food nor the swap may get through.
    player.tap(table().mouthAt(right));
    player.carry(table().foodPieceAt(right), table().mouthAt(right));
    player.tap("s004");
    EXPECT_EQ(table().guestAt(right), guest);
    EXPECT_TRUE(table().foodPieceAt(right)->isEnabled());
    awaitFreeGuest(player, right);
    // Still three portions, so the carried food was not eaten.
    EXPECT_EQ(table().portionsAt(right), 3);
}

TEST_P(Table, FoodThatMissesItsOwnGuestsMouthGoesBack) {
    Node* piece = table().foodPieceAt(left);
    const Vec2 home = piece->position();
    // The order in depth is checked along with the position: a piece that kept the depth it had in
    // the hand would cover other things.
    const int z = piece->z();
    // First the mouth of the neighbour, then a point 130 to the right of the right mouth, which is
    // too far away to count.
    for (const Vec2& target : {table().mouthAt(middle), table().mouthAt(left) + Vec2(130, 0)}) {
        player.carry(piece, target);
        player.wait(0.5f);
        EXPECT_FALSE(table().guestAt(left)->getBusying() || table().guestAt(middle)->getBusying());
        EXPECT_EQ(piece->position(), home);
        EXPECT_EQ(piece->z(), z);
    }
}

TEST_P(Table, TheBirdEmptiesAPlateWhichRefills) {
    const int chair = awaitBird();
    // Nobody sits on the right chair yet, so there is no food in sight for the bird.
    EXPECT_NE(chair, right);
    player.await("an empty plate", [&] { return table().portionsAt(chair) == 0; });
    EXPECT_FALSE(table().birdPerch());
    EXPECT_FALSE(table().foodPieceAt(chair)->isEnabled());
    // A little over three seconds is what the refill may take; only after that do the three
    // portions have to be back.
    player.wait(3.1f);
    EXPECT_EQ(table().portionsAt(chair), 3);
    EXPECT_TRUE(table().foodPieceAt(chair)->isEnabled());
}

TEST_P(Table, TheBirdFliesOffWhenItsPlateIsReachedFor) {
    const int chair = awaitBird();
    const int portions = table().portionsAt(chair);
    const int wingBeats = player.timesHeard("Common:0056");
    // Touching the food is enough, without a drag: the bird leaves its perch within the touch,
    // with one beat of its wings.
    player.down(table().foodPieceAt(chair));
    EXPECT_FALSE(table().birdPerch());
    EXPECT_EQ(player.timesHeard("Common:0056"), wingBeats + 1);
    player.up();
    player.wait(3);
    // Three seconds later nothing more is missing, so the bird did not go on eating after it had
    // left.
    EXPECT_EQ(table().portionsAt(chair), portions);
}

TEST_P(Table, AMealFromAPlateThatTheBirdEmptiedRefillsIt) {
    dine(left);
    dine(middle);
    int chair = 0;
    do {
        // Waits for the bird to leave first, because otherwise awaitBird would return the same
        // visit again. The loop ends when the bird sits at a plate with fewer than three portions.
        player.await("the bird to leave", [&] { return !table().birdPerch(); });
        chair = awaitBird();
    } while (table().portionsAt(chair) == 3);
    player.await("an empty plate", [&] { return table().portionsAt(chair) == 0; });
    // Finds the bird by its flying animation, as it has no name to go by here, and taps it so that
    // it is off the plate before the meal.
    for (HXSkeletonAnimation* skeleton : player.all<HXSkeletonAnimation>()) {
        if (skeleton->getAnimation("aniFly")) player.tap(player.pointOf(skeleton));
    }
    ASSERT_FALSE(table().birdPerch());

    dine(chair);
    EXPECT_EQ(table().portionsAt(chair), 0);
    player.wait(3.1f);
    EXPECT_EQ(table().portionsAt(chair), 3);
    EXPECT_TRUE(table().foodPieceAt(chair)->isEnabled());
}

TEST_P(Table, ThePhotoLeavesTheListOut) {
    player.tap("photoButton");
    player.wait(1);
    // Both have to be absent from the picture, and closing the photo with "no" must bring both
    // back.
    EXPECT_FALSE(player.find("listview") || player.find("framebg"));
    player.tap("no");
    player.wait(1);
    EXPECT_TRUE(player.find("listview") && player.find("framebg"));
}

// The names from the function end each test in "feast" or "teaParty"; without it they would end in
// bare numbers.
INSTANTIATE_TEST_SUITE_P(, Table, testing::Values(GameNumber::Feast, GameNumber::TeaParty),
                         [](const auto& test) {
                             return test.param == GameNumber::Feast ? "feast" : "teaParty";
                         });

} // namespace
} // namespace kovra
