/*
 * Takes the heroine through the hair salon by touch and checks her style, glitter and stars, and
 * that the menus' pictures are decoded before play. A walk brings each test to a named stage, and
 * most go on from there by hand.
 */
#include "core/characters/PrincessHairModel.h"
#include "core/menus/ScrollLayer.h"
#include "core/state/GameManager.h"
#include "engine/render/PlayDecodes.h"
#include "engine/scene/ParticleSystem.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

struct Salon : PlayTest {
    PrincessHairModel* heroine() { return player.top<PrincessHairModel>(); }

    int glitter(const std::string& file) {
        // The file is compared with its folder, so callers give the bare name; two systems make up
        // one tin's glitter.
        return std::ranges::count(player.all<ParticleSystem>(), "particles/" + file, &ParticleSystem::file);
    }

    void next() {
        player.tapNext();
        player.wait(2.1f);
    }
};

TEST_F(Salon, TheChosenHairStandsInTheGroupPhoto) {
    walk("salon");
    player.wait(4);
    ASSERT_TRUE(heroine());
    EXPECT_EQ(player.all<PrincessModel>().size(), 1u);
    EXPECT_EQ(heroine()->getSkinIndex(), 5);
    EXPECT_THAT(heroine()->getSkeleton()->getPlayingAnimationName(1), testing::EndsWith("03"));
    EXPECT_EQ(glitter("magic002.plist"), 2);
    EXPECT_EQ(player.stars(), 3);
}

TEST_F(Salon, OnlyThePhasesToolWorksAndAMissGoesBack) {
    walkUntil("salon", "tool1");
    player.tap(player.pointOf("tool002"));
    EXPECT_FALSE(player.find("tool2"));
    const Vec2 home = player.node("tool1")->position();
    player.drag("tool1", {1000, 100});
    player.wait(0.5f);
    EXPECT_NEAR(distance(player.node("tool1")->position(), home), 0, 20);
    // Long enough for the phase to finish, had the miss counted as use of the tool.
    player.wait(4);
    EXPECT_FALSE(player.find("complete1"));

    player.down("tool1");
    player.slide("layer");
    player.wiggle(3);
    EXPECT_TRUE(player.find("complete1")) << "with the finger still down";
    EXPECT_FALSE(player.find("tool1"));
    EXPECT_EQ(player.stars(), 0);
}

TEST_F(Salon, EveryStyleCanBeAppliedAndAHeldToolStopsByItself) {
    walkUntil("salon", "style");
    EXPECT_EQ(player.stars(), 1);
    for (int item = 0; item < 8; ++item) {
        player.tapItem(item);
        player.down("stylelayer");
        // Rubbing for 2.2 seconds outlasts the tool, so the style is in place before the finger
        // lifts: item 0 gives skin 2 and item 7 gives skin 9.
        player.wiggle(2.2f);
        EXPECT_EQ(heroine()->getSkinIndex(), item + 2);
        player.up();
    }
    EXPECT_EQ(player.stars(), 2);
    next();
    // Item 7 was applied last, which is style 8, so its own dyes fill the menu.
    EXPECT_EQ(player.menu()->getItemFromIndex(0)->getItemKey(), "P008_style8_dye001");
    next();
    player.tapNext();
    player.arriveAt(GameNumber::GroupPhoto);
    // Both menus were passed without a choice: 0 stands for no lights and -1 for no tin.
    EXPECT_EQ(heroine()->getLightsIndex(), 0);
    EXPECT_EQ(heroine()->getTinIndex(), -1);
    EXPECT_TRUE(player.waitUntil([&] { return player.stars() == 2; }));
}

TEST_F(Salon, ANewTinReplacesTheGlitterEvenIfTheOldHasGone) {
    walkUntil("salon", "glitter");
    // Removes one system by hand, so that the change of tin meets an old glitter already partly
    // gone.
    player.top<ParticleSystem>()->removeFromParent();
    player.tapItem(3);
    player.drag("spraytool", "layer");
    EXPECT_EQ(glitter("magic002.plist"), 0);
    EXPECT_EQ(glitter("magic004.plist"), 2);
}

// The change of hair lets go of the pictures that nothing shows, and so may any tap; each menu's are held.
TEST_F(Salon, APurgeBeforeAMenuOpensLeavesItsPicturesReady) {
    walkUntil("salon", "tool3");
    player.drag("tool3", "layer");
    player.wait(1.5f);
    GameManager::removeUnusedDataAndTexture();
    player.tapItem(3);
    player.drag("style003", "layer");
    next();
    GameManager::removeUnusedDataAndTexture();
    player.tapItem(0);
    player.tap("lightstool");
    EXPECT_THAT(PlayDecodes::soFar(), testing::IsEmpty()) << "decoded in play";
}

} // namespace
} // namespace kovra
