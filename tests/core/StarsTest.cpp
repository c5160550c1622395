/*
 * Checks how earned stars get from a scene into the stored total and onto the counter on the
 * screen. Commands wait in the queue of the shared GameManager until runGameCommands plays them on
 * a blocked layer, which is freed when the chain has run through. The two numbers may differ
 * meanwhile: Star::getTotalStar tells what is counted, counterText what the player sees. Many
 * waits are set to end just before or just after a step of an animation.
 */
#include "core/SceneTest.h"

#include "core/scene/Star.h"
#include "core/state/GameManager.h"
#include "core/state/StarCommands.h"
#include "engine/text/Label.h"

namespace kovra {
namespace {

class Stars : public SceneTest {
protected:
    // As the map does on arrival.
    void runOnBlockedScene(PBase* layer, std::initializer_list<GameCommand*> commands) {
        // Adds to whatever an earlier scene left in the queue, so an empty list runs just those
        // commands.
        for (GameCommand* command : commands) manager.pushGameCommandIntoGame(command, false);
        layer->setEnabled(false, true);
        manager.runGameCommands(layer);
    }

    std::string counterText() const { return static_cast<Label*>(find("starTotal"))->text(); }

    GameManager& manager = *GameManager::sharedGameManager();
};

TEST_F(Stars, ProgressOnlyRisesAndPraisesTheNewestStar) {
    PBase* layer = open();
    layer->setProgressStarNum(1, false);
    EXPECT_TRUE(find("star1")->isVisible());
    EXPECT_FALSE(find("star2")->isVisible());
    layer->setProgressStarNum(3, true);
    // Two is less than the three already reached, so this call changes nothing. The star that
    // jumped from 1 to 3 is praised once, as the third and not as the second.
    layer->setProgressStarNum(2, true);
    wait(2);
    EXPECT_EQ(layer->getProgressStarNum(), 3);
    EXPECT_TRUE(find("star2")->isVisible());
    EXPECT_EQ(timesHeard("Common:0073"), 1);
    EXPECT_EQ(timesHeard("Common:0049_princess"), 1);
    EXPECT_EQ(timesHeard("Common:0048_princess"), 0);
}

TEST_F(Stars, TheResultShowsTheStarsEarnedAndLeavesWithThem) {
    open()->delayShowThreeStarAni(2, true, spareNumber, 0.5f);
    // The back key does not cut the result short: the scene is still there after 3.5 seconds and
    // leaves within the next one.
    pressBack();
    wait(3.5f);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_FLOAT_EQ(find("star02")->scale(), 1);
    EXPECT_FLOAT_EQ(find("star03")->scale(), 0);
    EXPECT_EQ(timesHeard("Common:0018"), 2);
    wait(1);
    EXPECT_TRUE(Loading::isLoading());
    finishLoading();

    // The result has queued its two stars itself, so nothing is pushed here. They reach the
    // counter one by one, and the layer is freed after the second.
    runOnBlockedScene(current(), {});
    wait(0.7f);
    EXPECT_EQ(counterText(), "1");
    wait(0.3f);
    EXPECT_EQ(counterText(), "2");
    EXPECT_FALSE(current()->isEnabled());
    wait(0.3f);
    EXPECT_TRUE(current()->isEnabled());
    // Opens the store on its folder again, so that the total has to come from what was written
    // there.
    store.open(folder.path());
    EXPECT_EQ(Star::getTotalStar(), 2);
}

TEST_F(Stars, AResultWithNothingToCarryStillLeaves) {
    // No stars with queueing, then a star without it: neither may leave a command behind.
    for (const auto& [stars, queue] : {std::pair(0, true), std::pair(1, false)}) {
        open()->showThreeStarAni(stars, queue, spareNumber);
        wait(4);
        EXPECT_TRUE(Loading::isLoading());
        EXPECT_FALSE(manager.isExistGameCommand());
        finishLoading();
    }
}

TEST_F(Stars, ThoseStillFlyingCountWhenTheSceneIsLeft) {
    PBase* layer = open();
    // Held weakly, so that the test does not keep the command alive; at the end it must be gone.
    const Weak<GameCommand> command = make<GameStarCommand>(3);
    runOnBlockedScene(layer, {command});
    wait(0.7f);
    EXPECT_EQ(Star::getTotalStar(), 1);
    open();
    wait(2);
    EXPECT_EQ(Star::getTotalStar(), 3);
    EXPECT_EQ(counterText(), "3");
    EXPECT_EQ(command.get(), nullptr);
}

TEST_F(Stars, ThoseNotYetFlyingGoAlongToTheMap) {
    const PLoader map(GameNumber::WorldMap, sceneOf<BareScene<GameNumber::WorldMap>>);
    PBase* layer = open();
    manager.pushGameCommandIntoGame(make<GameStarCommand>(3), true);
    layer->onClickHomeButton();
    finishLoading();
    // The command was pushed but not run in the first scene; it stays in the queue through the
    // change and runs here.
    manager.runGameCommands(current());
    wait(2);
    EXPECT_EQ(Star::getTotalStar(), 3);
}

TEST_F(Stars, KeptStarsAreStoredAtOnceAndShownOnceEach) {
    open()->keepResultStars(2);
    EXPECT_EQ(Star::getTotalStar(), 2);
    EXPECT_EQ(counterText(), "0");
    // A scene that leaves before its result has shown queues the stars itself.
    open()->keepResultStars(1);
    EXPECT_EQ(counterText(), "0");
    // The newer result takes the older one's place in the queue, and the older one's stars show at once.
    open();
    EXPECT_EQ(counterText(), "2");
    // By now 2 + 1 = 3 stars are stored and 2 are shown; running the queue brings in the last one.
    runOnBlockedScene(current(), {});
    wait(1);
    EXPECT_EQ(counterText(), "3");
    EXPECT_EQ(Star::getTotalStar(), 3);
}

TEST_F(Stars, SavedStarsEndTheChainAndAClearingPushDropsIt) {
    PBase* layer = open();
    manager.pushGameCommandIntoGame(make<GameStarCommand>(1), false);
    manager.pushGameCommandIntoGame(make<GameMakePrincessCommand>(), true);
    // The clearing push has dropped the single star queued first. The save then ends the chain, so
    // the three stars behind it never fly: the total stays 0 and the layer stays blocked.
    runOnBlockedScene(layer, {make<GameSaveStarCommand>(2), make<GameStarCommand>(3)});
    wait(2);
    EXPECT_EQ(layer->getProgressStarNum(), 2);
    EXPECT_EQ(Star::getTotalStar(), 0);
    EXPECT_FALSE(layer->isEnabled());
}

TEST_F(Stars, AGiftUnwrapsItselfOncePerHome) {
    PBase* layer = open();
    GameManager::setCurrentHome(CoffeeHome);
    runOnBlockedScene(layer, {make<GameStarCommand>(1), make<GameGaveClothsCommand>()});
    wait(1);
    const Weak<Node> dress = find("cloth");
    ASSERT_NE(dress.get(), nullptr);
    EXPECT_THAT(static_cast<HXSprite*>(dress.get())->getSpriteFileName(),
                testing::EndsWith("giftdress/015.png"));
    pressBack();
    // Without a tap the gift is still on show 5.8 seconds after the commands were started, and
    // over at 6.2.
    wait(4.8f);
    EXPECT_FALSE(layer->isEnabled());
    wait(0.4f);
    EXPECT_TRUE(layer->isEnabled());
    wait(2);
    EXPECT_EQ(dress.get(), nullptr);
    EXPECT_EQ(find("popgift02"), nullptr);

    // The first home has had its gift and the second gives none, so the command ends within the
    // call, before any tick.
    for (int home : {CoffeeHome, PalaceHome}) {
        GameManager::setCurrentHome(home);
        runOnBlockedScene(layer, {make<GameGaveClothsCommand>()});
        EXPECT_TRUE(layer->isEnabled());
    }
}

TEST_F(Stars, TapsUnwrapAGiftSoonerAndOnlyOnce) {
    PBase* layer = open();
    GameManager::setCurrentHome(GardenHome);
    runOnBlockedScene(layer, {make<GameGaveClothsCommand>()});
    // Each part is tapped twice, 0.4 seconds apart, and the second tap must count for nothing. The
    // long wait afterwards outlasts the unaided unwrapping, so a sound started late would be heard
    // too.
    for (const char* part : {"popgift02", "popgift02", "cloth", "cloth"}) {
        wait(0.4f);
        tap(find(part));
    }
    EXPECT_TRUE(layer->isEnabled());
    wait(7);
    EXPECT_EQ(timesHeard("Common:0061"), 1);
    EXPECT_EQ(timesHeard("Common:0065"), 1);
}

} // namespace
} // namespace kovra
