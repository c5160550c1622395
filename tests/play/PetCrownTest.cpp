/*
 * Plays the choice of a pet and the making of its crown: first a shape, then gems in their places,
 * then decorations, and at last the photo or the group photo. A place in the crown is a child node
 * that is visible while empty and hidden once filled, and the tests read it to learn what a drop
 * did. The crown is looked up as the topmost one in the tree, so the same helpers work wherever it
 * has been moved. Stars rise from one at the start to three, one for the gems and one for the
 * decorations.
 */
#include "core/crown/PetCrown.h"
#include "core/characters/AnimalBulk.h"
#include "core/menus/ScrollLayer.h"
#include "core/photos/PhotoCommands.h"
#include "core/state/GameManager.h"
#include "engine/scene/Director.h"
#include "play/PlayTest.h"

#include <set>

namespace kovra {
namespace {

using PetChoice = PlayTest;

TEST_F(PetChoice, OnlyTheFirstTapCounts) {
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"catframe", "dogframe", Cat, "P005:0004"}, {"dogframe", "catframe", Dog, "P005:0005"}};
    for (const auto& [first, second, pet, voice] : cases) {
        player.open(GameNumber::PetChoice);
        player.tap(player.pointOf(first));
        // Follows the first tap at once, while both frames are still on screen. The frame that
        // loses must keep its unmarked picture.
        player.tap(player.pointOf(second));
        EXPECT_THAT(Player::pictureOf(player.find(first)), testing::EndsWith("_l.png"));
        EXPECT_THAT(Player::pictureOf(player.find(second)), testing::EndsWith("frame.png"));
        ASSERT_TRUE(player.reaches(GameNumber::PetCrown));
        EXPECT_EQ(player.top<AnimalBulk>()->getModelNo(), pet);
        EXPECT_EQ(player.timesHeard(voice), 1);
    }
}

class PetCrownGame : public PlayTest {
protected:
    PetCrown* crown() { return player.top<PetCrown>(); }
    Node* place(int number) {
        // Places count from 1: number 2 is the child "fit_002".
        return crown()->getCrownSprite()->childNamed("fit_00" + std::to_string(number));
    }

    bool hintsWithin(float seconds) {
        return player.waitUntil(
            [&] {
                const Node* finger = player.find("finger_001.png");
                // The finger may be in the tree while fully transparent, which does not count as a
                // hint.
                return finger && finger->opacity() > 0;
            },
            seconds);
    }

    std::string petDoes() {
        return player.top<AnimalBulk>()->getSkeleton()->getPlayingAnimationName(ModelBase::mainTrack);
    }

    std::vector<HXSprite*> decorations() {
        std::vector<HXSprite*> found;
        for (Node* child : crown()->getDecorLayer()->children()) {
            // Other kinds of nodes in the layer are passed over. The sprites keep the layer's
            // order, so the newest is last.
            if (auto* sprite = dynamic_cast<HXSprite*>(child)) found.push_back(sprite);
        }
        return found;
    }

    ScrollItem* cellFor(const Node* gem) {
        const std::string picture = Player::pictureOf(gem);
        // The last seven characters of a path are like "003.png". The conversion reads 3 and stops
        // at the dot, and less 1 that is the cell's index, 2.
        return player.menu()->getItemFromIndex(std::stoi(picture.substr(picture.size() - 7)) - 1);
    }

    void beginGemsOf(int shape) {
        player.open(GameNumber::PetCrown);
        player.tapItem(shape);
        // The camera has to make way for Next.
        player.wait(1);
        player.tapNext();
        player.menu();
    }

    // Takes a gem that belongs to the first place and lets go of it over the second. Any gem of
    // that look will do, as the cell is found by its picture.
    void dropGem(int forPlace, int onPlace) {
        player.down(player.reachItem(cellFor(place(forPlace))->getItemIndex())->getItemIconSprite());
        player.slide(player.finger() - Vec2(60, 0), 0.15f);
        // Lets go 30 to the right of the middle, so a gem has to be accepted when it is only near
        // its place.
        player.slide(place(onPlace)->worldPosition() + Vec2(30, 0));
        // The gem lags a frame behind the finger.
        player.wiggle(0.2f, {1, 0});
        player.up();
    }
};

TEST_F(PetCrownGame, BeginsWithTheCatOneStarAndAHint) {
    player.open(GameNumber::PetCrown);
    EXPECT_EQ(player.top<AnimalBulk>()->getModelNo(), Cat);
    EXPECT_EQ(player.stars(), 1);
    EXPECT_FALSE(player.find("nextButton"));
    EXPECT_TRUE(hintsWithin(2));
}

TEST_F(PetCrownGame, EveryShapeHasItsPlacesAndIsTakenWhereverItIsDropped) {
    player.open(GameNumber::PetCrown);
    int shape = 0;
    // The number of places for each of the eight shapes. The index goes up as it is passed on, so
    // after dragging item 0 the shape is 1, which is also the number of its picture.
    for (size_t places : {3, 3, 4, 5, 5, 3, 3, 3}) {
        player.dragItem(shape++, {250, 100});
        player.wait(0.5f);
        EXPECT_THAT(Player::pictureOf(crown()->getCrownSprite()),
                    testing::EndsWith(std::to_string(shape) + ".png"));
        EXPECT_EQ(crown()->getCrownSprite()->children().size(), places) << shape;
        for (Node* gem : crown()->getCrownSprite()->children())
            EXPECT_LT(glm::distance(gem->worldPosition(), crown()->worldPosition()), 140) << shape;
    }
    EXPECT_TRUE(player.find("nextButton"));
}

TEST_F(PetCrownGame, AGemFitsOnlyAnEmptyPlaceOfItsOwn) {
    // In every set of the sixth shape the outer gems are alike and the middle one differs.
    beginGemsOf(5);
    EXPECT_TRUE(hintsWithin(1));
    // The cell shows how many of its gems are still needed: two for the outer places, one for the
    // middle.
    EXPECT_EQ(cellFor(place(1))->getParticleNum(), 2);
    EXPECT_EQ(cellFor(place(2))->getParticleNum(), 1);

    player.top<AnimalBulk>()->stopStandbyAnimation();
    // The pet has to be idle first, or a sad animation from earlier could pass for the answer to
    // this drop.
    player.await("the pet to idle", [&] { return petDoes() == "aniIdle"; });
    dropGem(2, 1);
    EXPECT_EQ(petDoes(), "aniSad");
    EXPECT_TRUE(place(1)->isVisible() && place(2)->isVisible());

    // The gem is fetched by way of the first place but fits the third just as well, since the two
    // are alike.
    dropGem(1, 3);
    EXPECT_FALSE(place(3)->isVisible());
    // The third place is full now. The gem is refused and must not slip into the first place,
    // though that one is empty and would suit it.
    dropGem(1, 3);
    EXPECT_TRUE(place(1)->isVisible());
    EXPECT_EQ(cellFor(place(1))->getParticleNum(), 1);
    // One gem has fitted and two were refused, so this sound goes with a fit.
    EXPECT_EQ(player.timesHeard("P005:0002"), 1);

    dropGem(2, 2);
    EXPECT_EQ(player.stars(), 1);
    EXPECT_FALSE(player.find("nextButton"));
    dropGem(1, 1);
    EXPECT_EQ(player.stars(), 2);

    player.wait(3);
    std::vector<Vec2> gems;
    for (Node* child : crown()->getCrownSprite()->children()) {
        // Filled places are hidden, so the visible sprites are the gems, in the order in which
        // they were placed.
        if (child->isVisible() && dynamic_cast<HXSprite*>(child)) gems.push_back(child->position());
    }
    ASSERT_EQ(gems.size(), 3u);
    int gem = 0;
    // Third, second, first is the order of the drops that fitted. Each gem was let go 30 off and
    // must have settled on the middle of its place.
    for (int number : {3, 2, 1}) EXPECT_LT(glm::distance(gems[gem++], place(number)->position()), 0.1f);
}

TEST_F(PetCrownGame, AGemOverTwoOfItsPlacesTakesTheFirst) {
    // Here the second and the fourth place are alike.
    beginGemsOf(3);
    // Dropped by the third place, the gem reaches both the second and the fourth. The lower number
    // gets it.
    dropGem(4, 3);
    EXPECT_FALSE(place(2)->isVisible());
    EXPECT_TRUE(place(4)->isVisible());
}

TEST_F(PetCrownGame, FiveDecorationsEarnAStarThatCancellingLeaves) {
    walkUntil("petCrown", "decorations");
    // Below the crown nothing sticks, so this drop must not count towards the five.
    player.dragItem(1, crown()->worldPosition() - Vec2(0, 100));
    EXPECT_THAT(decorations(), testing::IsEmpty());
    for (int cell : {1, 2, 3, 4}) player.tapItem(cell);
    EXPECT_EQ(player.stars(), 2);
    // Where the finger hint points.
    player.dragItem(1, windowSize().center() + Vec2(0, 5));
    EXPECT_EQ(player.stars(), 3);

    // Held weakly, because cancelling may destroy the sprite that is looked at again afterwards.
    const Weak<HXSprite> newest = decorations().back();
    player.drag(newest->worldPosition() + Vec2(0, 150), {300, 50});
    // The finger goes beyond the area's lower left, and the decoration stops exactly at its
    // corner.
    EXPECT_EQ(newest->position(), PetCrown::decorArea.origin());
    EXPECT_EQ(newest->z(), 5);

    player.tapItem(0);
    EXPECT_EQ(decorations().size(), 4u);
    EXPECT_FALSE(newest && newest->parent());
    EXPECT_EQ(player.stars(), 3);
}

TEST_F(PetCrownGame, EveryTappedDecorationShowsAboveTheCrown) {
    walkUntil("petCrown", "decorations");
    std::set<std::string> pictures;
    // Cell 0 cancels, so the 32 decorations are cells 1 to 32.
    for (int cell = 1; cell < 33; ++cell) player.tapItem(cell);
    for (HXSprite* decoration : decorations()) {
        pictures.insert(decoration->getSpriteFileName());
        EXPECT_TRUE(PetCrown::decorArea.contains(decoration->position()));
        EXPECT_GT(decoration->getPositionInNode(crown()).y, crown()->getCrownSprite()->position().y + 60);
    }
    // A set keeps each name once, so 32 names mean that no two cells give the same picture.
    EXPECT_EQ(pictures.size(), 32u);
}

TEST_F(PetCrownGame, TheVeryCrownSitsOnThePetInThePhoto) {
    player.open(GameNumber::PetCrown, Dog);
    // This command decides where Next leads after the decorations: with it the pet gets its photo,
    // without it the group photo opens, as the last test shows.
    GameManager::sharedGameManager()->pushGameCommandIntoGame(make<GameMakeFaceCommand>(), true);
    const Weak<PetCrown> made = crown();
    Walk::named("petCrown").steps(player);
    player.wait(3);

    EXPECT_EQ(player.stars(), 3);
    ASSERT_TRUE(made);
    // The same object, not another crown that looks like it: it has been moved from its own scene
    // onto the pet.
    ASSERT_EQ(crown(), made.get());
    EXPECT_EQ(decorations().size(), 5u);
    const auto* pet = dynamic_cast<ModelBase*>(made->parent());
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->getModelNo(), Dog);
    EXPECT_LT(glm::distance(made->worldPosition(), pet->getSkeleton()->getBoneWorldPosition("touguan")), 2);
}

TEST_F(PetCrownGame, WithoutAPaintedFaceOnlyTheStarsGoOn) {
    walkUntil("petCrown", "decorations");
    // Noted before the tap, so that the second tap can go to the same point even if the button is
    // gone by then.
    const Vec2 next = player.pointOf("nextButton");
    player.tapNext();
    player.tap(next);
    ASSERT_TRUE(player.reaches(GameNumber::GroupPhoto));
    EXPECT_EQ(player.stars(), 2);
    // Two quick taps, but the sound must be heard only once.
    EXPECT_EQ(player.timesHeard("Common:0054"), 1);
    EXPECT_FALSE(crown());
}

} // namespace
} // namespace kovra
