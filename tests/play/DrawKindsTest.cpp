// The shipped list of kinds of draw against the game. Each walk, with the photo that the list's recording
// takes at its first stage, draws only kinds on it; it is read as the game reads it, and every program on it
// is one that the game still draws with.
#include "core/title/Welcome.h"
#include "play/PlayTest.h"
#include "play/ShippedDrawKinds.h"

namespace kovra {
namespace {

struct EveryWalkDraws : testing::TestWithParam<const Walk*> {};

TEST_P(EveryWalkDraws, OnlyKindsOnTheShippedList) {
    DrawKinds::instance().setRecording(true);
    {
        Player player;
        drawEveryTick(player);
        player.onStage = [&, photographed = false](const std::string&) mutable {
            if (!std::exchange(photographed, true)) player.tryCamera();
        };
        GetParam()->play(player);
    }
    expectOnTheShippedList(DrawKinds::instance().record(), "the walk " + GetParam()->name);
}

INSTANTIATE_TEST_SUITE_P(, EveryWalkDraws, testing::ValuesIn(Walk::all()),
                         [](const auto& test) { return test.param->name; });

TEST(ShippedDrawKinds, AreReadAsTheGameReadsThemAndNameOnlyProgramsThatItDrawsWith) {
    const DrawKindList shipped = shippedDrawKinds();
    ASSERT_FALSE(shipped.kinds.empty())
        << shippedDrawKindsFile << " cannot be read. Record the list again: " << recordDrawKinds;

    std::vector<DrawKindList::Program> unused = shipped.programs;
    DrawKinds& kinds = DrawKinds::instance();
    const auto drawnWith = [&] {
        std::erase_if(unused, [&](const auto& program) {
            return std::ranges::find(kinds.record().programs, program) != kinds.record().programs.end();
        });
    };
    kinds.setRecording(true);
    {
        // The title is no walk's, and its kinds are the first that the splash prepares.
        Player player;
        drawEveryTick(player);
        player.await("the title", [&] { return player.top<Welcome>() && !player.isChangingScene(); });
        player.wait(3);
    }
    drawnWith();
    expectOnTheShippedList(kinds.record(), "the title");
    // Then the walks, until each program has been drawn with.
    kinds.setRecording(true);
    for (const Walk* walk : Walk::all()) {
        if (unused.empty()) break;
        Player player;
        drawEveryTick(player);
        walk->play(player);
        drawnWith();
    }
    kinds.setRecording(false);
    std::string names;
    for (const auto& program : unused) names += "\n  " + beginningOf(program);
    EXPECT_EQ(names, "") << shippedDrawKindsFile
                         << " names programs that neither the title nor any walk draws with. "
                         << "Record the list again: " << recordDrawKinds;
}

} // namespace
} // namespace kovra
