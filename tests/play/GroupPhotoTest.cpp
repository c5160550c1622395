/*
 * Drives the group photo scene through its portrait list and reads the result back from the node
 * tree. A test either opens the scene plainly or first queues a command as if coming from the
 * doctor, and both ways wait three seconds, because on a first visit the list rolls in disabled.
 * Guests are compared as a list from back to front, so the expected order is also the drawing
 * order. A tap on a portrait brings its guest or sends them away, and a marked portrait shows that
 * its guest is present.
 */
#include "play/PlayTest.h"

#include "core/dialogs/ShowStar.h"
#include "core/photos/PhotoCommands.h"
#include "core/state/GameManager.h"
#include "framework/scroll/HXScrollLayer.h"
#include "games/homes4to6/group_photo/P013_Photo.h"

namespace kovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GroupPhoto : PlayTest {
    void arrive() {
        player.open(GameNumber::GroupPhoto);
        player.wait(3);
    }

    // The command has to be queued before the scene opens, since the scene takes it up on entry:
    // the cured pet's test finds the queue empty afterwards.
    void arriveFromDoctor(int patient, ProgressStar stars) {
        auto* command = make<GameHealthCommand>();
        command->setStarNum(stars);
        command->setHealthModelNo(patient);
        command->setFileName("game/03_minigame/bg/bgshot009.png");
        GameManager::sharedGameManager()->pushGameCommandIntoGame(command, true);
        arrive();
    }

    // Model numbers, from the back of the picture to its front.
    std::vector<int> guests() {
        std::vector<int> numbers;
        for (const GuestModel* guest : player.all<GuestModel>()) numbers.push_back(guest->getModelNo());
        return numbers;
    }

    HXScrollLayer* list() { return player.top<HXScrollLayer>(); }

    // Counted from 1.
    Node* portrait(int number) {
        // Brings the portrait into reach before it is touched: 1 to 4 with the list at its minimum
        // position, 5 to 7 at its maximum. So even a mere look through isMarked moves the list.
        list()->setPositionY(number > 4 ? list()->getMaxPosition() : list()->getMinPosition());
        // Padded to three digits, so portrait 3 is "ch003".
        return player.node(fmt::format("ch{:03}", number));
    }

    // The mark is not on the portrait itself but on its parent's picture.
    bool isMarked(int number) { return Player::pictureOf(portrait(number)->parent()).ends_with("_l.png"); }

    void tapPortrait(int number) {
        player.tap(portrait(number));
        player.wait(1);
    }

    void dragPortrait(int number, Vec2 to) {
        player.down(portrait(number));
        // Begins sideways, at an unchanged height, because the list itself moves along y.
        player.slide(player.finger() - Vec2(80, 0), 0.1f);
        player.slide(to);
        player.up();
        player.wait(1);
    }
};

TEST_F(GroupPhoto, SavesAPhotoOfTheWholeGroup) {
    walkUntil("groupPhoto", "saved");
    EXPECT_THAT(guests(), ElementsAre(PrinceB, PrinceA));
    EXPECT_EQ(GameManager::getSavePhotosFileNum(), 1);
    EXPECT_TRUE(player.find("frame002"));
    EXPECT_TRUE(player.tryCamera());
}

TEST_F(GroupPhoto, ShowsTheCuredPetWithHerHostAndHandsTheStarsOn) {
    arriveFromDoctor(Cat, 2);
    EXPECT_THAT(guests(), ElementsAre(PrincessB, Cat));
    // Portrait 3 belongs to the host PrincessB and 7 to the Cat, so both guests who came without a
    // tap are marked as well.
    EXPECT_TRUE(isMarked(3));
    EXPECT_TRUE(isMarked(7));
    EXPECT_TRUE(player.find("bgshot009.png"));
    EXPECT_FALSE(GameManager::sharedGameManager()->isExistGameCommand());

    player.tapNext();
    EXPECT_TRUE(player.top<ShowStar>());
    player.arriveAt(GameNumber::WorldMap);
    // The total is awaited because the stars are not in the store at once on arrival.
    EXPECT_TRUE(player.waitUntil([] { return store().getInt("star") == 2; }));
}

TEST_F(GroupPhoto, BringsNoPetWhenTheHeroineWasThePatient) {
    arriveFromDoctor(Heroine, 3);
    EXPECT_THAT(guests(), ElementsAre(PrincessB));
    tapPortrait(3);
    EXPECT_THAT(guests(), IsEmpty());
    EXPECT_FALSE(isMarked(3));
}

TEST_F(GroupPhoto, PutsEachNewcomerInFrontAndTakesThemOutAgain) {
    arrive();
    // Tapped from 7 down to 1, so 1 comes last and stands in front: the expected list is the
    // portrait numbers in reverse.
    for (int number = 7; number >= 1; --number) tapPortrait(number);
    EXPECT_THAT(guests(), ElementsAre(Cat, Dog, PrincessA, PrincessC, PrincessB, PrinceA, PrinceB));
    // Dog (6) leaves, PrinceA (2) leaves, then Dog returns. He comes back at the very front, not
    // to his old place behind PrincessA.
    tapPortrait(6);
    tapPortrait(2);
    tapPortrait(6);
    EXPECT_THAT(guests(), ElementsAre(Cat, PrincessA, PrincessC, PrincessB, PrinceB, Dog));
    EXPECT_FALSE(isMarked(2));
    EXPECT_TRUE(isMarked(6));
}

TEST_F(GroupPhoto, StandsTheFirstTwoBesideTheHeroineAndTheRestWhereThereIsRoom) {
    arrive();
    const PrincessModel* heroine = player.top<PrincessModel>();
    // The search for a place begins at a random point, a new one for each newcomer of each round.
    for (int round = 1; round <= 50; ++round) {
        SCOPED_TRACE(round);
        std::vector<float> places{heroine->position().x};
        for (int number = 1; number <= 4; ++number) {
            tapPortrait(number);
            // The topmost guest is the one just tapped, because newcomers are put in front.
            const GuestModel* newcomer = player.top<GuestModel>();
            if (number <= 2) {
                EXPECT_LE(glm::distance(newcomer->position(), heroine->position()), 250) << number;
            }
            places.push_back(newcomer->position().x);
        }
        // Once sorted, it is enough to compare neighbours: if each gap is over 150, so is the
        // distance between any two of the five. The heroine's own place is among them.
        std::ranges::sort(places);
        for (size_t i = 1; i < places.size(); ++i) EXPECT_GT(places[i] - places[i - 1], 150) << i;
        // A second tap on the same four sends them away, so the next round starts with the heroine
        // alone.
        for (int number = 1; number <= 4; ++number) tapPortrait(number);
    }
}

TEST_F(GroupPhoto, KeepsOnlyPortraitsThatAreDroppedOnTheFloor) {
    arrive();
    const Vec2 home = player.pointOf(portrait(3));
    dragPortrait(3, {500, 650});
    EXPECT_THAT(guests(), IsEmpty());
    EXPECT_LT(glm::distance(player.pointOf(portrait(3)), home), 0.5f);

    dragPortrait(3, {400, 200});
    // Asserted, not just expected, because the lines below use the topmost guest without a check
    // for null.
    ASSERT_THAT(guests(), ElementsAre(PrincessB));
    EXPECT_FLOAT_EQ(player.top<GuestModel>()->scale(), 0.9f);
    EXPECT_NEAR(player.top<GuestModel>()->position().y, 200, 30);
    // She was dropped near x 400. Had this second drag moved her or added another guest in front,
    // the topmost one would stand near 900.
    dragPortrait(3, {900, 200});
    EXPECT_LT(player.top<GuestModel>()->position().x, 500) << "she is there already";
}

TEST_F(GroupPhoto, BringsWhoeverIsDraggedToTheFrontAndKeepsThemInThePicture) {
    arriveFromDoctor(Dog, 3);
    const Vec2 host = player.all<GuestModel>().front()->worldPosition();
    // She is grabbed 150 above her position. The finger goes on to x 10, but she stops near 120,
    // which keeps her in the picture.
    player.drag(host + Vec2(0, 150), Vec2(10, 300));
    EXPECT_THAT(guests(), ElementsAre(Dog, PrincessB));
    EXPECT_NEAR(player.top<GuestModel>()->worldPosition().x, 120, 1);
}

TEST_F(GroupPhoto, RollsTheListInOnlyOnTheFirstVisit) {
    player.open(GameNumber::GroupPhoto);
    EXPECT_EQ(list()->position().y, list()->getMaxPosition());
    EXPECT_FALSE(list()->isEnabled());
    player.wait(3);
    EXPECT_NEAR(list()->position().y, list()->getMinPosition(), 0.1f);
    EXPECT_TRUE(list()->isEnabled());
    // Opened again within the same game, the list is at its resting place at once, without the
    // roll.
    player.open(GameNumber::GroupPhoto);
    EXPECT_EQ(list()->position().y, list()->getMinPosition());
}

TEST_F(GroupPhoto, SlidesThePanelAwayAndBack) {
    arrive();
    // The same button serves both ways: the first tap leaves the panel at 1413, the second at
    // 1291. Were the extra tap in between obeyed, the panel would turn round and miss these
    // places.
    for (float x : {1363 + 50, 1363 - 72}) {
        player.tap("off");
        player.wait(0.2f);
        // Ignored while the panel slides.
        player.tap(player.pointOf("off"));
        player.wait(1);
        EXPECT_NEAR(player.node("frame002")->worldPosition().x, x, 0.1f);
    }
}

} // namespace
} // namespace kovra
