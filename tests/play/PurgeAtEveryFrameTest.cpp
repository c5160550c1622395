// A purge of what nothing shows may come at any moment: a tap on a menu makes one, and so does a scene just
// after it opens. What a scene holds for what it will show is spared, so that its walk still decodes no
// picture in play, whatever the order of its purges and its steps.
#include "core/state/GameManager.h"
#include "engine/render/PlayDecodes.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

struct APurgeAtEveryFrame : testing::TestWithParam<const char*> {};

TEST_P(APurgeAtEveryFrame, LeavesNothingToDecodeInPlay) {
    Player player({.seed = 6});
    player.onTick = [](double) { GameManager::removeUnusedDataAndTexture(); };
    Walk::named(GetParam()).play(player);
    EXPECT_THAT(PlayDecodes::soFar(), testing::IsEmpty()) << "decoded in play";
    EXPECT_THAT(missingSoFar(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, APurgeAtEveryFrame,
                         testing::Values("orderSushi", "sushi", "orderNoodles", "noodles", "orderKungPao",
                                         "kungPao", "doctor", "groupPhoto", "photoWall"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace kovra
