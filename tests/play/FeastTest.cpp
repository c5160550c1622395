/*
 * Serves ready dishes at the feast and watches the guests eat them, bite by bite and portion by
 * portion. serve builds the dish by hand and opens the scene with it, so the plating need not be
 * played first.
 */
#include "play/TableTest.h"

namespace kovra {
namespace {

using testing::EndsWith;

struct Feast : TableTest {
    // A dish as the plating leaves it.
    void serve(FoodType type) {
        HXLayer* layer = HXLayer::create();
        layer->setContentSize({});
        HXSprite* dish = HXSprite::create("game/03_minigame/p010/dish/002.png");
        // The food is a child of the dish, so the tests can follow its opacity apart from the
        // dish's own.
        dish->addChild(HXSprite::create("game/03_minigame/p014/sushif.png"));
        HXSprite* chopsticks = HXSprite::create("game/03_minigame/p010/kuaizi/kuaizishadow.png");
        chopsticks->addChild(HXSprite::create("game/03_minigame/p010/kuaizi/003.png"));
        layer->addChild(dish, 65);
        layer->addChild(chopsticks, 50);
        player.open(GameNumber::Feast, Food(type, layer, 0));
    }
};

TEST_F(Feast, EachDishIsEatenBiteByBiteWithTheChosenChopsticks) {
    struct Meal {
        FoodType type;
        int chair;
        const char* stickSlot;
        const char* bite;
    };
    // Each food goes with another chair, so the three guests and their own slots for the
    // chopsticks are covered.
    for (const Meal& meal : {Meal{FoodType::Sushi, left, "kuaizi01", "sushif.png"},
                             Meal{FoodType::FriedNoodles, middle, "kuaizi02", "chaomianf.png"},
                             Meal{FoodType::KungPao, right, "kuai01", "chickenf.png"}}) {
        SCOPED_TRACE(meal.bite);
        serve(meal.type);
        player.tap("s001");
        const Node* chopsticks = table().foodPieceAt(meal.chair)->parent()->children().front();
        feed(player, meal.chair);
        player.await("a bite", [&] { return !pictureInSlot("food01").empty(); });
        EXPECT_THAT(pictureInSlot("food01"), EndsWith(meal.bite));
        EXPECT_THAT(pictureInSlot(meal.stickSlot), EndsWith("kuaizi/003_s.png"));
        // While the guest holds the chopsticks, those on the table are hidden; they must be back
        // once the guest is free.
        EXPECT_FALSE(chopsticks->isVisible());
        EXPECT_TRUE(player.waitUntil([&] { return pictureInSlot("food01").empty(); }, 1));

        awaitFreeGuest(player, meal.chair);
        EXPECT_TRUE(chopsticks->isVisible());
        EXPECT_EQ(player.all<ModelBase>(true).size(), 3u);
    }
}

TEST_F(Feast, FoodFadesWithItsDishAndComesBackAfterTheLastPortion) {
    serve(FoodType::Sushi);
    EXPECT_EQ(table().foodPieceAt(right)->children().front()->displayedOpacity(), 0);

    const Node* food = table().foodPieceAt(left)->children().front();
    while (table().portionsAt(left) > 0) dine(left);
    player.wait(1);
    EXPECT_EQ(food->displayedOpacity(), 0);
    EXPECT_EQ(table().foodPieceAt(left)->displayedOpacity(), 255);
    // One second after the last portion the food is gone but the dish still shows. By 3.1 seconds
    // the food is back, with three portions.
    player.wait(2.1f);
    EXPECT_EQ(food->displayedOpacity(), 255);
    EXPECT_EQ(table().portionsAt(left), 3);
}

} // namespace
} // namespace kovra
