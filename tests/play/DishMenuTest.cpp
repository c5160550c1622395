/*
 * Orders from the hostess's menu and checks that early, second and repeated taps have no effect.
 */
#include "play/PlayTest.h"

#include "core/characters/GuestModel.h"

namespace kovra {
namespace {

using DishMenu = PlayTest;

TEST_F(DishMenu, TheMenuWaitsForTheGreeting) {
    walkUntil("orderSushi", "greeting");
    EXPECT_EQ(player.find("sushif"), nullptr);
    // The frame cannot be found yet, but its place is known, so the tap goes where it will appear.
    player.tap(player.pointOf("sushif"));
    EXPECT_FALSE(player.reaches(GameNumber::Sushi, 6));
}

TEST_F(DishMenu, TheFirstChoiceHolds) {
    walkUntil("orderSushi", "menu");
    player.tap("sushif");
    player.tap(player.pointOf("jidingf"));
    EXPECT_EQ(player.timesHeard("Common:0021"), 1);
    EXPECT_TRUE(player.reaches(GameNumber::Sushi));
}

TEST_F(DishMenu, TheHostessAnswersOneTapAtATime) {
    constexpr int gestureTrack = 100;
    walkUntil("orderSushi", "menu");
    GuestModel* hostess = player.top<GuestModel>();
    const auto gesture = [&] { return hostess->getSkeleton()->getPlayingAnimationName(gestureTrack); };
    const Vec2 face = hostess->getSkeleton()->getBoneWorldPosition("mouth");
    for (int round = 0; round < 2; ++round) {
        player.tap(face);
        const std::string first = gesture();
        EXPECT_NE(first, "");
        for (int tap = 0; tap < 5; ++tap) {
            // Taps during a gesture must not start another. The second round shows that she
            // answers again once the track is empty.
            player.tap(face);
            EXPECT_EQ(gesture(), first);
        }
        EXPECT_TRUE(player.waitUntil([&] { return gesture().empty(); }, 6));
    }
}

} // namespace
} // namespace kovra
