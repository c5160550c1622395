// What must hold for every scene: it is won, asks for no asset in vain, and neither decodes a picture nor
// waits for the disk on the game's thread while it is on show, where the frame would show it. With
// KOVRA_SHOTS set to a folder, the winning tests leave a screenshot of each stage there.
#include "engine/files/PlayWrites.h"
#include "engine/render/PlayDecodes.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

using testing::IsEmpty;

struct EveryWalk : testing::TestWithParam<const Walk*> {
    const Walk& walk = *GetParam();

    static void expectNothingAmiss() {
        EXPECT_THAT(missingSoFar(), IsEmpty());
        EXPECT_THAT(PlayDecodes::soFar(), IsEmpty()) << "decoded in play";
        EXPECT_THAT(PlayWrites::soFar(), IsEmpty()) << "waited for the disk in play";
    }

    void win(Player::Options options) const {
        Player player(options);
        int count = 0;
        if (const char* folder = std::getenv("KOVRA_SHOTS")) {
            player.onStage = [&, folder](const std::string& stage) {
                player.shot(
                    fmt::format("{}/{}-{}-{:02}-{}.png", folder, walk.name, options.width, ++count, stage));
            };
        }
        try {
            walk.play(player);
        } catch (const Stuck& stuck) {
            player.stage("stuck");
            FAIL() << stuck.what();
        }
        expectNothingAmiss();
    }
};

TEST_P(EveryWalk, Wins) {
    win({});
}

TEST_P(EveryWalk, WinsInANarrowWindow) {
    win({.seed = 2, .width = 1024});
}

TEST_P(EveryWalk, WinsInAWideWindow) {
    win({.seed = 3, .width = 1792});
}

TEST_P(EveryWalk, WinsWithAPhotoAtEveryStage) {
    Player player({.seed = 4});
    player.onStage = [&](const std::string&) { player.tryCamera(); };
    walk.play(player);
    expectNothingAmiss();
}

TEST_P(EveryWalk, CanBeLeftAtEveryStage) {
    walk.leaveAtEveryStage({.seed = 5}, [](Player& player, const std::string& stage) {
        EXPECT_NO_THROW(player.returnToMap()) << "from the stage " << stage;
        // Whatever the scene left behind gets its chance to run.
        player.wait(5);
        expectNothingAmiss();
    });
}

INSTANTIATE_TEST_SUITE_P(, EveryWalk, testing::ValuesIn(Walk::all()),
                         [](const auto& test) { return test.param->name; });

} // namespace
} // namespace kovra
