// Each dish, cooked by touches, is the one that stands before the three chairs, and its stars reach the map.
#include "play/TableTest.h"

namespace kovra {
namespace {

struct Recipe {
    const char* walk;
    // The node that the cooking builds the dish in; the cake is served in slices, which are the table's own.
    const char* dish;
    const char* tableWalk;
};

struct ServedDish : TableTest, testing::WithParamInterface<Recipe> {};

TEST_P(ServedDish, IsTheOneThatWasMade) {
    const Recipe& recipe = GetParam();
    Ref<Node> made;
    player.onStage = [&](const std::string&) {
        if (Node* dish = recipe.dish ? player.find(recipe.dish) : nullptr) made = dish;
    };
    walk(recipe.walk);
    player.onStage = {};

    if (recipe.dish) {
        ASSERT_TRUE(made);
        ASSERT_GT(picturesIn(made).size(), 1u);
        for (const char* place : {"dish01", "dish02", "dish03"})
            EXPECT_THAT(picturesIn(player.node(place)), testing::IsSupersetOf(picturesIn(made))) << place;
    }
    const int stars = player.stars();
    EXPECT_GT(stars, 0);
    Walk::named(recipe.tableWalk).steps(player);
    player.wait(8);
    EXPECT_EQ(store().getInt("star"), stars);
}

const Recipe recipes[] = {
    {"coffee", "coffeeCup", "teaParty"}, {"cakeDecorating", nullptr, "teaParty"},
    {"sushi", "dish", "feast"},          {"noodles", "dish", "feast"},
    {"kungPao", "dish", "feast"},
};

INSTANTIATE_TEST_SUITE_P(, ServedDish, testing::ValuesIn(recipes),
                         [](const auto& test) { return test.param.walk; });

} // namespace
} // namespace kovra
