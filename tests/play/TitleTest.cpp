/*
 * Follows the game from the splash to the title and on to the map, and checks what the title tells
 * the host on the way. Messages are counted by the recording host and sounds by the player, so a
 * button that works twice is noticed. Most tests start with reachTitle, since the title exists
 * before it can be used; those that begin on the map call startFromTitle. The splash with a
 * missing layout stands apart, because it needs its own file reader before there is a player.
 */
#include "play/PlayTest.h"

#include "core/characters/PrincessModel.h"
#include "core/dialogs/InfoDialog.h"
#include "core/title/Splash.h"
#include "core/title/Welcome.h"
#include "engine/files/Files.h"
#include "engine/render/PlayDecodes.h"
#include "framework/bridge/BridgeAction.h"
#include "support/RecordingHost.h"

namespace kovra {
namespace {

class Title : public PlayTest {
protected:
    void reachTitle() {
        // Both conditions are needed: the title is there while the scene is still changing, and
        // touches at that time would come too early.
        player.await("the title", [&] { return player.top<Welcome>() && !player.isChangingScene(); });
    }
    int sent(int action) { return player.host().count(action); }
};

TEST_F(Title, FollowsThreeSecondsOfSplashAndTellsTheHost) {
    // A home other than the first is stored on purpose, so that the check for 1 further down
    // proves that the title has reset it.
    store().setInt("saveBoatHome", 4);
    // 2.9 seconds are too early and 3.1 are enough, which pins the length of the splash down to
    // 0.2 seconds.
    player.wait(2.9f);
    EXPECT_FALSE(player.top<Welcome>());
    EXPECT_EQ(sent(BridgeAction::SplashFinished), 0);
    player.wait(0.2f);
    EXPECT_TRUE(player.top<Welcome>());
    EXPECT_EQ(sent(BridgeAction::SplashFinished), 1);
    // Built behind the splash, where nothing that it decodes shows.
    EXPECT_THAT(PlayDecodes::soFar(), testing::IsEmpty());
    EXPECT_EQ(store().getInt("saveBoatHome"), 1);
    // On the bare title the back key asks the host to quit, and does so once.
    player.pressBack();
    EXPECT_EQ(sent(BridgeAction::Quit), 1);
}

// A plain test with a player of its own, because the reader has to be changed before the player
// starts loading.
TEST(Splash, EndsAllTheSameWhenTheTitleCannotBeBuilt) {
    constexpr char layout[] = "game/json/welcome.json";
    // Leaves out this one layout and reads all other files from the disk as usual.
    Files::setReader([&](const std::string& path) {
        return path.ends_with(layout) ? std::nullopt : Files::readFromDisk(path);
    });
    Player player;
    player.wait(3.1f);
    // Put back before the checks, since the ASSERT below can end the test early and later tests
    // need their files.
    Files::setReader({});
    EXPECT_EQ(player.host().count(BridgeAction::SplashFinished), 1);
    const Splash* splash = player.top<Splash>();
    ASSERT_TRUE(splash);
    // The splash stays on top, but does not go on trying to show the title.
    EXPECT_FALSE(splash->isScheduled("showTitle"));
    EXPECT_THAT(missingSoFar(), testing::ElementsAre(testing::HasSubstr(layout)));
    // The list of missing files outlives this test, so what was expected here is cleared away.
    forgetMissing();
}

TEST_F(Title, PlayWorksOnceEvenWhenTappedAtTheFirstMoment) {
    reachTitle();
    Node* play = player.node("play");
    // Taken while the button cannot be touched yet, so that the taps can start in the first moment
    // it can.
    const Vec2 button = play->worldPosition();
    EXPECT_FALSE(Player::isTouchable(play));
    player.await("the play button", [&] { return Player::isTouchable(play); });
    // Twelve taps over 1.8 seconds. Only the first counts: the sound comes once, and the scene
    // changes between 1.8 and 2.2 seconds after it.
    for (int taps = 0; taps < 12; ++taps) {
        player.tap(button);
        player.wait(0.15f);
    }
    EXPECT_EQ(player.timesHeard("Common:0075"), 1);
    EXPECT_FALSE(player.isChangingScene());
    player.wait(0.4f);
    EXPECT_TRUE(player.isChangingScene());
    player.arriveAt(GameNumber::WorldMap);
    EXPECT_EQ(sent(BridgeAction::HideSignInButton), 1);
}

TEST_F(Title, TheHeroineAnswersATapOnlyWhileSheIdles) {
    reachTitle();
    player.wait(3);
    PrincessModel* heroine = player.top<PrincessModel>();
    // A point 450 above the origin of the skeleton, turned into a place on the screen, so it
    // follows her size and position.
    const Vec2 face = heroine->getSkeleton()->toWorld({0, 450});
    player.tap(face);
    EXPECT_FALSE(heroine->isIdling());
    // She is still answering the first tap, so this one must not start the sound again.
    player.tap(face);
    EXPECT_EQ(player.timesHeard("Home:0006_princess"), 1);
}

TEST_F(Title, TheArrowSlidesTheToolbarAndIgnoresTapsMeanwhile) {
    reachTitle();
    const Node* info = player.node("uiButton014.png");
    const float shown = info->worldPosition().y;
    const Vec2 arrow = player.pointOf("toolBarArrow");
    player.tap(arrow);
    // Comes while the toolbar is sliding. If it counted, the bar would turn back and be in sight
    // after the second.
    player.tap(arrow);
    player.wait(1);
    // The upper edge lies below the window, so the whole button is out of sight.
    EXPECT_LT(info->worldBox().maxY(), 0);
    player.tap(arrow);
    player.wait(1);
    EXPECT_NEAR(info->worldPosition().y, shown, 0.01f);

    player.tap("uiButton015.png");
    EXPECT_TRUE(player.find("uiButton016.png"));
}

TEST_F(Title, TheInfoDialogHoldsTheOtherButtonsUntilItCloses) {
    reachTitle();
    player.tap("uiButton014.png");
    ASSERT_TRUE(player.top<InfoDialog>());
    EXPECT_FALSE(Player::isTouchable(player.node("forParents.png")));
    EXPECT_FALSE(Player::isTouchable(player.node("toolBarArrow")));
    player.wait(1);
    // With the dialog open the back key closes it and must not reach the title, where it would
    // quit the game.
    player.pressBack();
    player.await("the dialog to close", [&] { return !player.top<InfoDialog>(); });
    EXPECT_EQ(sent(BridgeAction::Quit), 0);
    EXPECT_EQ(sent(BridgeAction::ShowMoreGamesButton), 2);
    player.tap("forParents.png");
    // A second tap right after the first must not ask the host for a second dialog.
    player.tap("forParents.png");
    EXPECT_EQ(sent(BridgeAction::ParentsDialog), 1);
}

TEST_F(Title, TheMapsMenuLeadsBackToItAndPlayStillWorks) {
    player.startFromTitle();
    player.tap("button/menu.png");
    player.tap("button/home.png");
    reachTitle();
    // The play button has to work again on a title that was reached from the map and not from the
    // splash.
    player.startFromTitle();
}

// The back key of the title ends the game, so the way on from there is the play button, also past a dialog.
TEST_F(Title, FromTheMapsMenuTheWayHomeLeadsOnThroughPlay) {
    player.startFromTitle();
    for (const char* opened : {"", "uiButton014.png"}) {
        player.tap("button/menu.png");
        player.tap("button/home.png");
        reachTitle();
        if (*opened) player.tap(opened);
        player.returnToMap();
        // The messages are counted over the whole test, so a quit in an earlier round would show
        // here too.
        EXPECT_EQ(sent(BridgeAction::Quit), 0) << opened;
    }
}

} // namespace
} // namespace kovra
