/*
 * Cooks the noodles with a simulated finger and checks the outcome by the pictures in the node
 * tree, the stars and the sounds. Most tests use the walk to reach a stage and then take over with
 * taps and drags of their own. Several tap a second time at the same spot, to show that a step
 * already under way is not started again.
 */
#include "core/menus/ScrollLayer.h"
#include "engine/render/TextureCache.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

struct Noodles : PlayTest {
    // Matches any part of the path, so a folder such as "p011/deco/" counts all its pictures
    // together.
    int shown(const std::string& picture) {
        return std::ranges::count_if(player.nodes(), [&](Node* node) {
            return Player::pictureOf(node).find(picture) != std::string::npos;
        });
    }

    void expectMissGoesBack(const char* thing) {
        const Vec2 home = player.pointOf(thing);
        player.drag(thing, {1100, 60});
        player.wait(0.5f);
        EXPECT_NEAR(distance(player.pointOf(thing), home), 0, 1) << thing;
    }
};

TEST_F(Noodles, TheFeastServesWhatThePlayerMade) {
    walk("noodles");
    for (const char* picture :
         {"p011/deco/001", "p011/deco/003", "p010/dish/003", "p010/kuaizi/004", "p011/peicai/004"})
        EXPECT_GT(shown(picture), 0) << picture;
}

TEST_F(Noodles, DifferentSideDishesEarnTheStarsAndAFourthAddsNothing) {
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{0, 0, 0}, 1}, {{0, 0, 1}, 2}, {{0, 1, 0}, 2}, {{0, 1, 2}, 3}};
    for (const auto& [picks, stars] : cases) {
        walkUntil("noodles", "pasta_icon");
        EXPECT_EQ(player.stars(), 1);
        player.drag("pasta_icon", "oilpull");
        // The place of the third item is noted before the picks and tapped as a bare point
        // afterwards, since the menu may no longer offer its items by then.
        const Vec2 other = player.reachItem(2)->worldPosition();
        for (const int pick : picks) player.tapItem(pick);
        player.tap(other);
        EXPECT_EQ(player.stars(), stars);
        // Each pick adds 20 pieces, so three make 60 and a fourth would show as more.
        EXPECT_EQ(shown("p011/peicai/"), 60);
    }
}

TEST_F(Noodles, NothingIsTakenOnItsWayInAndMissesGoBack) {
    player.open(GameNumber::Noodles);
    player.tap("switch");
    player.wait(2);
    // A quick grab while the bottle is still coming in. If it were taken, the bottle would not end
    // up at its mark, "oil", which is checked below.
    player.drag(player.pointOf("bottle"), {1100, 60}, 0.05f);
    player.wait(1);
    expectMissGoesBack("bottle");
    EXPECT_NEAR(distance(player.pointOf("bottle"), player.pointOf("oil")), 0, 1);
    player.drag("bottle", "oilpull");
    player.tap(player.finger());
    player.await("the packet", [&] { return Player::isTouchable(player.node("pasta_icon")); });
    EXPECT_EQ(player.timesHeard("P011:0003"), 1);
    expectMissGoesBack("pasta_icon");
    walkUntil("noodles", "pasta_nried");
    expectMissGoesBack("pasta_nried");
}

// The scene's preload decodes it too, but the menu's choices let go of it again before the toss.
TEST_F(Noodles, TheTossIsDecodedByTheTimeTheArrowIsOffered) {
    walkUntil("noodles", "sideDishes");
    player.tapItem(3);
    ASSERT_TRUE(player.node("arrow")->isVisible());
    EXPECT_TRUE(TextureCache::instance().find("game/skeleton/p011/potwave/potwave.png"));
}

TEST_F(Noodles, ATossMovesThePiecesAndIsRefusedWhileOneRuns) {
    walkUntil("noodles", "sideDishes");
    player.tapItem(2);
    // Items count from 0 but pictures from 1, so item 2 shows as 003.
    const Node* piece = player.node("p011/peicai/003.png");
    const Vec2 before = piece->position();
    player.tap("arrow");
    player.wait(0.5f);
    // The toss is half a second old here, and the finger is still on the arrow.
    player.tap(player.finger());
    player.wait(3);
    EXPECT_NE(piece->position(), before);
    EXPECT_TRUE(player.find("diancilu")) << "still cooking";
}

TEST_F(Noodles, AnUntouchedDishPulsesAndATouchOfTheMenuPutsThatOff) {
    walkUntil("noodles", "plate");
    const Node* dish = player.node("dish");
    const auto pulses = [dish] { return dish->scaleX() > 1.25f; };
    // Three seconds pass untouched before the menu is tapped. If the tap did not start the wait
    // anew, the pulse would come that much sooner and fall into the quiet time.
    player.wait(3);
    player.tapItem(1);
    // After the touch nothing may pulse for 1.2 + 3.5 = 4.7 seconds, and a pulse must follow
    // within 1.5 more. In the second round the 1.2 seconds let that pulse die down, and the quiet
    // lasts 6.
    for (float quiet : {3.5f, 6.0f}) {
        player.wait(1.2f);
        EXPECT_FALSE(player.waitUntil(pulses, quiet));
        EXPECT_TRUE(player.waitUntil(pulses, 1.5f));
    }
}

TEST_F(Noodles, DecorationsReplaceLeaveAndAreCancelled) {
    walkUntil("noodles", "decorations");
    player.tapItem(1);
    EXPECT_EQ(shown("p011/deco/001"), 1);
    player.drag("p011/deco/003.png", {200, 100});
    EXPECT_EQ(shown("p011/deco/"), 2);
    // Item 0 takes one decoration away. Only two are there, so the last two taps find nothing and
    // must do no harm.
    for (int i = 0; i < 4; ++i) player.tapItem(0);
    EXPECT_EQ(shown("p011/deco/"), 0);
    EXPECT_EQ(player.node("dish")->children().size(), 1u);
    for (int i = 0; i < 55; ++i) player.tapItem(2);
    // One child is the dish's own, as seen above, so 51 decorations fit. The other four of the 55
    // taps do not raise the number.
    EXPECT_EQ(player.node("dish")->children().size(), 52u);
}

} // namespace
} // namespace kovra
