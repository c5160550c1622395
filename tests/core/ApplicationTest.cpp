#include "core/app/GameApplication.h"

#include "core/SceneTest.h"
#include "core/app/TestGameMenu.h"
#include "core/scene/CircleBy.h"
#include "core/scene/PUtils.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/ParticleSystem.h"
#include "support/FreshProcess.h"

namespace kovra {
namespace {

class Application : public SceneTest {
protected:
    // The answer has to be in place before the launch, which may already ask for it.
    void launchFrom(const std::string& storeName) {
        host.answers[BridgeAction::StoreName] = storeName;
        application.launch();
        wait(2.1f);
    }

    // The clock moves while the game is in the background, so the whole time counts as absence.
    // The frames run after the return let its effects happen before they are counted.
    void stayAway(double seconds) {
        application.enterBackground();
        EXPECT_FALSE(director().isAnimating());
        clock.advance(seconds);
        application.enterForeground();
        wait(2.1f);
    }

    // Sessions are counted by a request that the tests expect once for each session, the launch
    // included.
    int sessions() const { return host.count(BridgeAction::CheckRating); }
    int interstitials() const { return host.count(BridgeAction::ShowInterstitial); }

    GameApplication application;
};

TEST_F(Application, LaunchesInChineseAndStartsANewSessionAfterHalfAMinuteAway) {
    launchFrom("Desktop");
    EXPECT_EQ(store.getInt("LanguageType"), ConfigLanguageSetting::chineseId);
    EXPECT_THAT(Files::searchPaths().front(), testing::EndsWith("zh-cn/"));
    EXPECT_EQ(sessions(), 1);
    EXPECT_EQ(host.count(BridgeAction::UpdateMoreGames), 1);

    // The limit itself counts as long enough: 29.999 s away changes nothing, and exactly 30 s
    // starts a session and shows an interstitial.
    stayAway(29.999);
    EXPECT_EQ(std::pair(sessions(), interstitials()), std::pair(1, 0));
    stayAway(30);
    EXPECT_EQ(std::pair(sessions(), interstitials()), std::pair(2, 1));
}

TEST_F(Application, KeepsTheParticlesPicturesFromTheLaunchOnThroughEveryPurge) {
    launchFrom("Desktop");
    std::vector<std::string> read;
    // Notes each file that is read and still serves it from disk, so the effects load as usual.
    Files::setReader([&](const std::string& path) {
        read.push_back(path);
        return Files::readFromDisk(path);
    });
    TextureCache::instance().removeUnused();
    // A new star's sparkle, and the result's bursts.
    for (const char* file :
         {"particles/starRank001.plist", "particles/starEnd001.plist", "particles/commonFirework.plist"})
        EXPECT_TRUE(ParticleSystem::create(file)) << file;
    // The reader refers to a local list, so it must be taken away before that list ends.
    Files::setReader({});
    // Reading descriptions is fine; a picture among the files would mean that the purge had
    // dropped it.
    EXPECT_THAT(read, testing::Each(testing::EndsWith(".plist"))) << "a picture decoded in play";
}

// What a store should have led to after one launch and one absence of 60 s, counted together.
struct StoreRule {
    const char* store;
    int sessions;
    int interstitials;
};

class StoreRules : public Application, public testing::WithParamInterface<StoreRule> {};

// The store's name is asked once in a process.
TEST_P(StoreRules, DecideWhatAResumeDoes) {
    const auto checks = [this] {
        launchFrom(GetParam().store);
        stayAway(60);
        EXPECT_EQ(sessions(), GetParam().sessions);
        EXPECT_EQ(interstitials(), GetParam().interstitials);
    };
    // In a shared process the first store's name would stay in force for the rows after it.
    EXPECT_IN_FRESH_PROCESS(checks);
}

// The two effects are independent: one store has an interstitial without any session, another a
// second session without an interstitial.
INSTANTIATE_TEST_SUITE_P(Stores, StoreRules,
                         testing::Values(StoreRule{"YunOS", 1, 0}, StoreRule{"Huawei_InTouch", 0, 1},
                                         StoreRule{"China_Telecom", 2, 0}),
                         [](const auto& rule) { return rule.param.store; });

TEST_F(Application, TakesTheWindowsShapeAndIsWideOnlyBeyond16To9) {
    const auto launchIn = [this](int width, int height) {
        ASSERT_TRUE(Window::instance().open({.width = width, .height = height, .offscreen = true}));
        application.launch();
    };
    // Exactly 16 to 9 is not yet wide, and the whole window is visible.
    launchIn(1920, 1080);
    EXPECT_FALSE(Common::isWideScreenDevice());
    EXPECT_EQ(Common::visibleArea(), Rect(Vec2(), windowSize()));
    launchIn(2160, 1080);
    EXPECT_EQ(windowSize(), Size(1536, 768));
    // The visible part is centred: (1536 - 1363) / 2 = 86.5 on either side.
    EXPECT_EQ(Common::visibleArea(), Rect(86.5f, 0, 1363, 768));
}

TEST(GameNumbers, CodesGoBothWays) {
    EXPECT_EQ(Common::getGameName(GameNumber::Puzzle), "P002");
    EXPECT_EQ(Common::getGameName(GameNumber::Wok), "P019");
    EXPECT_EQ(Common::getGameName(GameNumber::WorldMap), "P017");
    EXPECT_EQ(Common::getGameNumber("P010"), GameNumber::Sushi);
    // A code without a game still gives its number instead of failing.
    EXPECT_EQ(Common::getGameNumber("P099"), GameNumber{99});
    for (int home = PalaceHome; home <= ForestHome; ++home) EXPECT_EQ(gameInfo(firstGameOf(home)).home, home);
}

TEST_F(Application, TheFirstRegistrationOfANumberHolds) {
    {
        // The second loader for the number is ignored while it lives, and its end must not remove
        // the first one's registration.
        const PLoader second(spareNumber, sceneOf<BareScene<GameNumber::Room>>);
        EXPECT_EQ(PLoader::getLoader(spareNumber), &spareLoader);
    }
    EXPECT_EQ(PLoader::getLoader(spareNumber), &spareLoader);
}

TEST_F(Application, DeveloperMenuOpensRegisteredScenesOnly) {
    // Has to outlive the taps below, since a loader registers its scene for the menu to find.
    const PLoader loader(GameNumber::PuzzleChoice, sceneOf<BareScene<GameNumber::PuzzleChoice>>);
    TestGameMenu::show();
    wait(0.6f);
    // This entry has no registered scene, so the tap must start no loading; the next one belongs
    // to the loader above.
    tap({981, 609});
    EXPECT_FALSE(Loading::isLoading());
    tap({681, 609});
    finishLoading();
    EXPECT_EQ(current()->getGameNumber(), GameNumber::PuzzleChoice);
}

TEST_F(Application, CircleByGoesClockwiseRoundItsEllipse) {
    Node* node = Node::create();
    CircleBy* circle = CircleBy::createWithDuration(1, {{100, 100}, 50, 40});
    circle->start(node);
    // A quarter of the way round is the lowest point, 30 below the centre. As 30 is the root of
    // 50² - 40², the 40 acts as the distance from centre to focus and not as the half height.
    for (const auto& [progress, place] : {std::pair(0.0f, Vec2(150, 100)), std::pair(0.25f, Vec2(100, 70))}) {
        circle->apply(progress);
        EXPECT_LT(glm::distance(node->position(), place), 0.01f);
    }
}

TEST_F(Application, PermutationDrawsEachNumberOnce) {
    // Asking for 9 out of 4 gives just the 4 there are, without repeats.
    EXPECT_THAT(PUtils::permutation(4, 9), testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(PUtils::permutation(9, 2).size(), 2u);
}

} // namespace
} // namespace kovra
