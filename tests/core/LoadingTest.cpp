/*
 * Runs changes from one scene to the next under the two covers, Loading and LoadingCloud. A change
 * starts with gotoScene, which finds the target's factory by its number, and is over once
 * finishLoading returns. In between, the tests check what the player can do, what is heard and
 * drawn, and which objects survive. Scenes under further numbers are registered with a PLoader
 * inside the test that needs them.
 */
#include "core/SceneTest.h"

#include "services/toolbar/KRToolbar.h"

namespace kovra {
namespace {

using SceneChange = SceneTest;

// Has no scene unless a test registers one. The test of unregistered numbers depends on that and
// looks for this number in the log.
constexpr GameNumber otherNumber{102};

TEST_F(SceneChange, HandsADishToTheNextSceneAndFreesTheOldOne) {
    // Both references are weak, so the test itself keeps neither the scene nor the dish alive.
    const Weak<PBase> old = open();
    const Weak<Node> dish = Node::create();
    old->addChild(dish);
    ASSERT_NE(Loading::gotoScene(spareNumber, Food(FoodType::Cake, dish, 2)), nullptr);
    finishLoading();

    EXPECT_EQ(old.get(), nullptr);
    const SceneData& data = current<Spare>()->sceneData_;
    ASSERT_NE(data.food(), nullptr);
    EXPECT_EQ(data.food()->getFood(), dish.get());
    EXPECT_EQ(data.food()->getProgressStar(), 2);
    // No number was handed over, so the argument comes back as the default.
    EXPECT_EQ(data.number(8), 8);
    EXPECT_EQ(scene()->children().size(), 1u) << "the cover has gone";

    // The dish now lives only through the second scene's data and has to go when that scene is
    // replaced.
    open();
    EXPECT_EQ(dish.get(), nullptr);
}

TEST_F(SceneChange, RefusesTouchesKeysAndFurtherChangesUntilTheCoverHasOpened) {
    // Static, because the member function of a local class can't use the ordinary variables of the
    // function around it.
    static int taps = 0;
    struct Counting : Spare {
        void onClickHomeButton() override { ++taps; }
    };
    const PLoader loader(otherNumber, sceneOf<Counting>);
    open<Counting>();
    const Vec2 home = find("homeButton")->worldPosition();
    LoadingCloud::gotoScene(otherNumber, 7);
    // The limit of 200 rounds ends the loop even if loading never does; the checks after it would
    // then fail.
    for (int i = 0; Loading::isLoading() && i < 200; ++i) {
        EXPECT_EQ(Loading::gotoScene(spareNumber), nullptr);
        EXPECT_FALSE(PBase::goToNextScene(sceneOf<Spare>));
        input().keyReleased(Key::Back);
        tap(home);
    }
    EXPECT_EQ(taps, 0);
    ASSERT_NE(current<Counting>(), nullptr);
    EXPECT_EQ(current<Counting>()->sceneData_.number(), 7);
    // The same key that was ignored during loading works again, so the refusal did not outlast the
    // cover.
    pressBack();
    EXPECT_EQ(taps, 1);
}

TEST_F(SceneChange, OnlyThePlainCoverStopsTheMusic) {
    open();
    const auto musicStarts = [this] { return timesHeard(gameInfo(spareNumber).music); };
    LoadingCloud::gotoScene(spareNumber);
    finishLoading();
    // The scene behind the clouds has the same music, which plays on instead of starting a second
    // time.
    EXPECT_EQ(musicStarts(), 1);
    Loading::gotoScene(spareNumber);
    finishLoading();
    EXPECT_EQ(musicStarts(), 2);
    EXPECT_EQ(timesHeard("Common:0017"), 1);
}

TEST_F(SceneChange, BuildsTheSceneOnceAfterAllItsPreloads) {
    static int preloaded = 0;
    static std::vector<int> preloadedAtBuild;
    const SceneFactory build = [](SceneData) {
        preloadedAtBuild.push_back(preloaded);
        return sceneOf<Spare>();
    };
    const PLoader loader(otherNumber, build, [] {
        for (const char* file : {"game/json/stars.json", "game/json/giftbox.json"})
            HXLayerJsonPreload::getInstance()->asyncPreload(file, {}, [](auto&&...) { ++preloaded; });
    });
    Loading::gotoScene(otherNumber);
    finishLoading();
    // A single element means the scene was built once, and its value 2 that both preloads had
    // reported by then.
    EXPECT_THAT(preloadedAtBuild, testing::ElementsAre(2));
}

TEST_F(SceneChange, RefusesAnUnregisteredNumberBeforeCoveringAnything) {
    open();
    EXPECT_EQ(Loading::gotoScene(otherNumber), nullptr);
    EXPECT_EQ(LoadingCloud::gotoScene(otherNumber), nullptr);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(scene()->children().size(), 1u);
    EXPECT_TRUE(logged("102"));
}

TEST_F(SceneChange, EndsWhenItsCoverGoesDownWithTheScene) {
    open();
    Loading::gotoScene(spareNumber);
    wait(0.1f);
    // Replaces the scene 0.1 seconds into the change, while the cover is still on it. The loading
    // state and the back key must not stay locked without a cover to release them.
    open();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(KRToolbar::isBackKeyEnabled());
}

TEST_F(SceneChange, FallsBackToTheMapWhenTheSceneCannotBeBuilt) {
    const PLoader map(GameNumber::WorldMap, sceneOf<BareScene<GameNumber::WorldMap>>);
    // The number is registered, so the change does begin, and the failure shows only when the
    // factory gives null.
    const PLoader broken(otherNumber, [](SceneData) -> Scene* { return nullptr; });
    Loading::gotoScene(otherNumber);
    finishLoading();
    EXPECT_EQ(current()->getGameNumber(), GameNumber::WorldMap);
}

TEST_F(SceneChange, BothCoversHideTheWholeWindowWhileLoading) {
    for (bool clouds : {false, true}) {
        open();
        clouds ? LoadingCloud::gotoScene(spareNumber) : Loading::gotoScene(spareNumber);
        // Runs frames until no game scene is current, which is when the cover has the window to
        // itself.
        for (int frames = 0; current() && frames < 60; ++frames) tick();
        ASSERT_EQ(current(), nullptr) << "a cover closes within a second";
        const Image frame = drawFrame();
        EXPECT_EQ(
            std::ranges::count_if(frame.pixels(), [](Rgba pixel) { return pixel.rgb() == Rgb::black(); }), 0);
        finishLoading();
    }
}

} // namespace
} // namespace kovra
