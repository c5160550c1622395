/*
 * Solves the jigsaws by touch and checks snapping, hints, stars and how pictures are opened.
 * Pieces and their places are found by number from 1, and a loop over them ends at the first
 * number without a node, so a puzzle must be open by then. A piece is home once it lies on its
 * place at full scale. Stars and opened pictures are also read back from the store.
 */
#include "core/state/GameManager.h"
#include "framework/nodes/HXSprite.h"
#include "play/PlayTest.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {
namespace {

struct Puzzle : PlayTest {
    void openJigsaw(const char* picture = "sailing") {
        player.open(GameNumber::PuzzleChoice);
        player.tap(picture);
        player.arriveAt(GameNumber::Puzzle);
    }

    Node* piece(int k) { return player.find(fmt::format("puzzleTouch_{}", k)); }
    Node* place(int k) { return player.find(fmt::format("puzzleBG_{}", k)); }
    bool isHome(int k) {
        // Position alone is not enough: a piece over its place but at another scale has not
        // settled yet.
        return distance(piece(k)->position(), place(k)->position()) < 0.01f && piece(k)->scale() == 1;
    }
    bool isGrey(const char* name) { return dynamic_cast<HXSprite*>(player.node(name))->shader() != nullptr; }

    int piecesHome() {
        int count = 0;
        for (int k = 1; piece(k); ++k) count += isHome(k);
        return count;
    }

    void placeTheRest() {
        for (int k = 1; piece(k); ++k) {
            if (!isHome(k)) player.carry(piece(k), place(k));
        }
        player.wait(1);
    }

    // The default wait lets the hinted piece reach its place; a shorter one leaves it in flight
    // for the next tap.
    void hint(float wait = 1.2f) {
        player.tap(player.pointOf("hint"));
        player.wait(wait);
    }
};

TEST_F(Puzzle, AllSevenCanBeSolvedAndHintsCostStars) {
    // Home n opens picture n + 1, so 2 to 6 open the five that start locked.
    for (int home = 2; home <= 6; ++home) GameManager::setClothGiven(home);
    const struct {
        const char* picture;
        int hints, stars;
    } cases[] = {{"sailing", 0, 3}, {"picnic", 1, 3},   {"garden", 2, 2}, {"treats", 3, 1},
                 {"aurora", 4, 1},  {"lanterns", 0, 3}, {"forest", 0, 3}};
    int total = 0;
    for (const auto& [picture, hints, stars] : cases) {
        SCOPED_TRACE(picture);
        openJigsaw(picture);
        for (int i = 0; i < hints; ++i) hint();
        // A fourth hint brings no further piece home: aurora takes four and still has three.
        EXPECT_EQ(piecesHome(), std::min(hints, 3));
        placeTheRest();
        EXPECT_EQ(player.stars(), stars);
        player.arriveAt(GameNumber::Room);
        total += stars;
        // The store holds the running sum, 3, 6, 8 and so on up to 16, and may get it after the
        // room has opened.
        EXPECT_TRUE(player.waitUntil([&] { return store().getInt("star") == total; }));
    }
}

TEST_F(Puzzle, APieceSnapsOnlyNearItsOwnPlace) {
    openJigsaw();
    const Vec2 start = piece(1)->position();
    for (const Vec2& miss : {place(1)->worldPosition() - Vec2(0, 32), place(6)->worldPosition()}) {
        player.carry(piece(1), miss);
        player.wait(0.6f);
        EXPECT_NEAR(distance(piece(1)->position(), start), 0, 0.01);
    }
    EXPECT_EQ(player.timesHeard("P002:0011"), 2);
    // Picked up in the middle of its idle pulse.
    int pulsing = 0;
    const float rest = piece(1)->scale();
    // Looks at one piece per check, going from 1 to 6 and round again, and stops with pulsing at
    // the number whose scale has left its rest.
    player.await("a pulse", [&] { return pulsing = pulsing % 6 + 1, piece(pulsing)->scale() != rest; });
    player.down(player.pointOf(piece(pulsing)));
    // At 10 below its place it snaps, where 32 was too far.
    player.slide(place(pulsing)->worldPosition() - Vec2(0, 10), 1);
    player.wait(2);
    EXPECT_TRUE(isHome(pulsing)) << "before the finger is lifted";
}

TEST_F(Puzzle, AHintedPieceStaysPutAndNoHintIsWasted) {
    openJigsaw();
    hint(0.2f);
    hint();
    ASSERT_EQ(piecesHome(), 1) << "two quick taps are one hint";
    int hinted = 1;
    while (!isHome(hinted)) ++hinted;
    const int last = hinted % 6 + 1;
    player.swipe(piece(last), {0, 10});
    player.wait(0.6f);
    player.drag(player.pointOf(piece(hinted)), {100, 100});
    player.wait(0.6f);
    EXPECT_TRUE(isHome(hinted));

    for (int k = 1; k <= 6; ++k) {
        if (k != hinted) player.carry(piece(k), place(k));
    }
    // There is no wait after the last carry. A second counted hint would have cost a star, as
    // garden shows with two hints for 2 stars.
    hint();
    EXPECT_EQ(player.stars(), 3) << "the last piece was already on its way";
}

TEST_F(Puzzle, ALockedPictureLeadsToTheHomeThatOpensIt) {
    player.open(GameNumber::PuzzleChoice);
    EXPECT_TRUE(player.tryCamera());
    player.tap("garden");
    player.tap("no");
    EXPECT_FALSE(player.reaches(GameNumber::FacePainting, 4));
    const std::pair<const char*, GameNumber> ways[] = {{"garden", GameNumber::FacePainting},
                                                       {"treats", GameNumber::CoffeeOrCake},
                                                       {"aurora", GameNumber::HairSalon},
                                                       {"lanterns", GameNumber::DishMenu},
                                                       {"forest", GameNumber::Doctor}};
    for (const auto& [picture, game] : ways) {
        player.open(GameNumber::PuzzleChoice);
        player.tap(picture);
        player.tap("yes");
        EXPECT_TRUE(player.reaches(game)) << picture;
    }
}

TEST_F(Puzzle, AnEarnedPictureTurnsToColourOnceAndIsNewUntilOpened) {
    const auto badges = [&] {
        player.wait(3.5f);
        return std::ranges::count_if(
            player.nodes(), [](Node* node) { return Player::pictureOf(node).ends_with("/new.png"); });
    };
    GameManager::setClothGiven(3);
    player.open(GameNumber::PuzzleChoice);
    EXPECT_TRUE(isGrey("picture4"));
    // The count waits first, which gives picture4 the time to turn to colour. New are the two that
    // are open from the start and picture4.
    EXPECT_EQ(badges(), 3);
    EXPECT_FALSE(isGrey("picture4"));
    EXPECT_TRUE(isGrey("picture3"));
    EXPECT_TRUE(store().getBool("playPuzzleAni3"));

    openJigsaw("treats");
    EXPECT_TRUE(store().getBool("clickPuzzleIcon4"));
    player.open(GameNumber::PuzzleChoice);
    EXPECT_FALSE(isGrey("picture4"));
    EXPECT_EQ(badges(), 2);
}

} // namespace
} // namespace kovra
