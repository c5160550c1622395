// Every stage of every scene, tried as a small child would. KOVRA_CHILD_EVENTS sets the number of events at
// each stage and KOVRA_CHILD_SEED the seed, for long runs under the sanitizers.
#include "drive/Monkey.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

int setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

struct SmallChild : testing::TestWithParam<const Walk*> {};

TEST_P(SmallChild, BreaksNothingAndCanStillGoHome) {
    const unsigned seed = setting("KOVRA_CHILD_SEED", 1);
    int events = 0;
    GetParam()->leaveAtEveryStage({.seed = seed}, [&](Player& player, const std::string& stage) {
        events += Monkey(player, seed + events).play(setting("KOVRA_CHILD_EVENTS", 300));
        EXPECT_NO_THROW(player.returnToMap()) << "from the stage " << stage;
        EXPECT_THAT(missingSoFar(), testing::IsEmpty());
    });
    fmt::print("{} events\n", events);
}

INSTANTIATE_TEST_SUITE_P(, SmallChild, testing::ValuesIn(Walk::all()),
                         [](const auto& test) { return test.param->name; });

} // namespace
} // namespace kovra
