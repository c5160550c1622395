/*
 * Cooks the kung pao dish with a simulated finger. Most tests let the named walk play up to a
 * stage and then act by hand, so a stage's name decides which things are on offer. The food is the
 * set of children under the "kungpao" node, and the helpers read their places or count their
 * opaque pictures. Sounds are counted to tell how often an action really took effect.
 */
#include "core/scene/PBase.h"
#include "play/PlayTest.h"
#include "play/walks/KungPaoWalk.h"

namespace kovra {
namespace {

class KungPao : public PlayTest {
protected:
    // Lets go of the thing far from where it belongs, and expects it back, ready for another try.
    void expectReturnAfterMiss(const std::string& name) {
        // The thing must be on offer before its place is read, or a point on its way in would be
        // taken for its home.
        awaitOffer(player, name);
        Node* thing = player.node(name);
        const Vec2 home = thing->worldPosition();
        // The number of sprites is compared before and after, so a miss may neither leave a stray
        // copy behind nor use one up.
        const size_t shown = player.all<HXSprite>().size();
        player.drag(name, Vec2(1100, 150));
        player.wait(0.4f);
        EXPECT_LT(distance(thing->worldPosition(), home), 0.5f) << name;
        EXPECT_TRUE(thing->isVisible() && Player::isTouchable(thing)) << name;
        EXPECT_EQ(player.all<HXSprite>().size(), shown) << name;
    }

    std::vector<Vec2> piecePlaces() {
        std::vector<Vec2> places;
        for (const Node* piece : player.node("kungpao")->children()) places.push_back(piece->worldPosition());
        return places;
    }

    // Of the pictures whose paths hold the text, how many are fully opaque.
    int solid(const Node* food, const std::string& text) {
        return std::ranges::count_if(food->children(), [&](const Node* piece) {
            // Only full opacity counts: a picture that is still fading, or has faded out, is left
            // out even though its node is there.
            return piece->opacity() == 255 && Player::pictureOf(piece).find(text) != std::string::npos;
        });
    }
};

TEST_F(KungPao, MissedThingsGoBack) {
    // From the stage of the walk to the node that is picked up there. The names do not match: at
    // stage "chicken" the node is "meat", while at stage "meat" it is "meatsmallicon".
    const std::map<std::string, std::string> thingAt = {
        {"meat", "meatsmallicon"}, {"knife", "knife_layer"}, {"bowl", "cutMeat"},     {"oil", "oil"},
        {"spices", "bowlflavor"},  {"chicken", "meat"},      {"sauce", "bowl_layer"}, {"cooked", "kungpao"}};
    player.onStage = [&](const std::string& stage) {
        if (!thingAt.contains(stage)) return;
        // The knife is tried with a stroke that does not cut instead of a drop. Its entry in the
        // map is still needed, as the check above would otherwise pass the stage over.
        if (stage == "knife") return strokeKnife(player, 280);
        if (stage == "cooked") player.wait(1.5f);
        expectReturnAfterMiss(thingAt.at(stage));
    };
    // The walk goes on to its end after each miss, which shows that the stage could still be
    // played.
    walk("kungPao");
}

TEST_F(KungPao, TheKnifeSetsOffOnlyOnceTheHandWithTheMeatHasGone) {
    walkUntil("kungPao", "meat");
    const HXLayerJson* layout = player.scene()->getSceneJson();
    const Node* hand = layout->getSubNode("meatHand");
    const Node* knife = layout->getSubNode("knifeHolder");
    // Ticks are counted from 1, which leaves 0 free to mean "has not moved yet".
    int tick = 0;
    int handLastMoved = 0;
    int knifeFirstMoved = 0;
    Vec2 handWas = hand->position();
    Vec2 knifeWas = knife->position();
    player.onTick = [&](double) {
        ++tick;
        // The exchange stores the new position and hands back the old one, so the two differ just
        // when the hand moved since the last tick. The hand's tick is overwritten each time, the
        // knife's is kept from its first move.
        if (std::exchange(handWas, hand->position()) != handWas) handLastMoved = tick;
        if (std::exchange(knifeWas, knife->position()) != knifeWas && !knifeFirstMoved)
            knifeFirstMoved = tick;
    };
    player.carry("meatsmallicon", "caiban");
    awaitOffer(player, "knife_layer");
    player.onTick = {};
    // Without this, a hand that never moved would leave 0 and the comparison below would prove
    // nothing.
    ASSERT_GT(handLastMoved, 0);
    // Strictly later: if the hand last moves in tick 40, the knife may start in tick 41 at the
    // earliest.
    EXPECT_GT(knifeFirstMoved, handLastMoved);
}

TEST_F(KungPao, OnlyAStraightStrokeFromAboveCuts) {
    walkUntil("kungPao", "knife");
    strokeKnife(player, 280);
    strokeKnife(player, 390, 90);
    // This sound goes with a cut: it is still unheard after both poor strokes and heard once after
    // the good one.
    EXPECT_EQ(player.timesHeard("Common:0058"), 0);

    const Node* cutOff = player.node("rawmeat005");
    const Node* rest = player.node("rawmeat006");
    strokeKnife(player);
    EXPECT_EQ(player.timesHeard("Common:0058"), 1);
    // The cut piece ends up 90 to the right of what remains of the meat.
    EXPECT_NEAR(cutOff->position().x - rest->position().x, 90, 0.5);
}

TEST_F(KungPao, TheKnifeIsHeldEdgeDownAndLiesFlatOnceLetGo) {
    const auto showing = [&](const std::string& picture) {
        return std::ranges::count_if(player.nodes(), [&](const Node* node) {
            // The folder is part of the match, and the two names differ at their end, so
            // "knife.png" does not count "knife_icon.png".
            return Player::pictureOf(node).ends_with("p012/" + picture);
        });
    };
    walkUntil("kungPao", "knife");
    player.down("knife_layer");
    player.slide(player.finger() + Vec2(-80, 0));
    EXPECT_EQ(showing("knife.png"), 1);
    player.up();
    // One tick is all the knife gets to change its picture.
    player.tick();
    EXPECT_EQ(showing("knife.png"), 0);
    EXPECT_EQ(showing("knife_icon.png"), 1);
    for (int cut = 1; cut <= 5; ++cut) strokeKnife(player);
    EXPECT_EQ(showing("knife.png"), 0);
}

TEST_F(KungPao, GoingHomeFromTheFullBowlSkipsTheWok) {
    walkUntil("kungPao", "bowl");
    player.carry("cutMeat", "meatbigblow");
    EXPECT_EQ(player.stars(), 1);
    player.wait(1.1f);
    player.scene()->onClickHomeButton();
    EXPECT_TRUE(player.reaches(GameNumber::WorldMap));
    player.open(GameNumber::MeatCutting);
}

TEST_F(KungPao, TheOilIsPouredOnceHoweverQuickTheTaps) {
    walkUntil("kungPao", "oil");
    const Node* oil = player.node("oil");
    dragIntoWok(player, "oil");
    // Aims at where the bottle is now, straight after the pour, to try for a second one.
    player.tap(oil->worldPosition());
    awaitOffer(player, "bowlflavor");
    EXPECT_EQ(player.timesHeard("P012:0003"), 1);
}

TEST_F(KungPao, EachDifferentSideDishEarnsAStar) {
    // Three picks and the stars they should bring, which is the number of different items: 3, 3, 5
    // gives 2, and so does 6, 7, 6, where the repeat does not follow directly.
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{2, 2, 2}, 1}, {{3, 3, 5}, 2}, {{6, 7, 6}, 2}, {{0, 1, 4}, 3}};
    for (const auto& [picks, stars] : cases) {
        walkUntil("kungPao", "sideDishes");
        for (int item : picks) player.tapItem(item);
        // The menu is still within reach as it begins to leave.
        player.tap(player.finger());
        EXPECT_EQ(player.stars(), stars);
        // Each pick adds 18 pieces, so three make 54. Had the extra tap been taken, there would be
        // 72.
        EXPECT_EQ(solid(player.node("kungpao"), "peicai/"), 54);
    }
}

TEST_F(KungPao, StirringMovesTheFoodButNeverOutOfTheWok) {
    walkUntil("kungPao", "shovel");
    const std::vector<Vec2> start = piecePlaces();
    player.down("shovel_moving");
    // Half a second of wiggling on the spot is not yet stirring, so the sound must stay unheard.
    player.wiggle(0.5f);
    EXPECT_EQ(player.timesHeard("P012:0005"), 0);
    player.up();

    const Vec2 middle = player.pointOf("oilpull");
    float furthest = 0;
    const Node* food = player.node("kungpao");
    // Measured in every tick, because a piece might leave the wok during the stirring and be back
    // by its end.
    player.onTick = [&](double) {
        for (const Node* piece : food->children())
            furthest = std::max(furthest, distance(piece->worldPosition(), middle));
    };
    stirWok(player);
    player.onTick = {};
    EXPECT_GT(player.timesHeard("P012:0005"), 0);
    // The pieces are kept within 200 of the middle. The extra hundredth allows for float rounding.
    EXPECT_LE(furthest, 200.01f);

    const std::vector<Vec2> stirred = piecePlaces();
    int moved = 0;
    // Adds 1 for each piece that lies more than 40 from its start. Both lists follow the order of
    // the children, so equal indices mean the same piece.
    for (size_t index = 0; index < stirred.size(); ++index)
        moved += distance(start[index], stirred[index]) > 40;
    EXPECT_GT(moved, 20);
}

TEST_F(KungPao, LeftAloneTheFoodLiesStill) {
    walkUntil("kungPao", "shovel");
    // Pieces may still settle at first, so the second that is measured begins after five seconds.
    player.wait(5);
    const std::vector<Vec2> before = piecePlaces();
    player.wait(1);
    const std::vector<Vec2> later = piecePlaces();
    for (size_t index = 0; index < later.size(); ++index) EXPECT_LT(distance(before[index], later[index]), 5);
}

TEST_F(KungPao, WhatWasCookedLiesOnTheDish) {
    walkUntil("kungPao", "plate");
    EXPECT_EQ(player.stars(), 3);
    const Node* food = player.node("kungpao");
    // The food node itself is moved under the dish, so these are the pieces that were cooked, with
    // their places.
    EXPECT_EQ(food->parent(), player.node("dish"));
    // Raw must count 0 among the opaque pictures: every piece has to have turned fully into its
    // cooked one.
    const std::pair<const char*, int> counts[] = {{"flavour", 22},    {"cooked", 30},     {"p012/raw", 0},
                                                  {"peicai/001", 18}, {"peicai/002", 18}, {"peicai/005", 18}};
    for (const auto& [picture, count] : counts) EXPECT_EQ(solid(food, picture), count) << picture;
}

} // namespace
} // namespace kovra
