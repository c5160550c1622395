/*
 * Cooks the kung pao as one walk through three games: it starts in MeatCutting, passes Wok and
 * KungPao and ends at Feast. Each part finishes by arriving at the game the next one needs, so
 * their order is fixed. The moves declared in the header can also be played singly, and
 * strokeKnife and stirWok both press and lift the finger themselves.
 */
#include "play/walks/KungPaoWalk.h"

namespace kovra {

void awaitOffer(Player& player, const std::string& name) {
    player.await(name, [&] { return player.find(name) && Player::isTouchable(player.find(name)); });
}

void strokeKnife(Player& player, float fromHeight, float drift) {
    awaitOffer(player, "knife_layer");
    Node* knife = player.node("knife_layer");
    player.down(knife);
    // The grip is the finger's offset from the knife. Added to each goal, it makes the knife
    // arrive there and not the finger: with the finger at (620, 300) and the knife at (600, 250)
    // it is (20, 50), so a height of 390 puts the finger at 440.
    const Vec2 grip = player.finger() - knife->worldPosition();
    const float x = player.pointOf("sushiarrowdown.png").x;
    // The knife is raised straight up first, then moved under the arrow, and only then drawn down
    // to 150.
    player.slide(Vec2(player.finger().x, fromHeight + grip.y), 0.1f);
    player.slide(Vec2(x, fromHeight) + grip);
    player.slide(Vec2(x + drift, 150) + grip);
    player.up();
    player.wait(0.7f);
}

void dragIntoWok(Player& player, const std::string& name) {
    awaitOffer(player, name);
    player.drag(name, "oilpull");
}

void stirWok(Player& player) {
    const Vec2 middle = player.pointOf("oilpull");
    player.down("shovel_moving");
    // The corners form a ring around a point up and to the right of oilpull's centre. The first is
    // repeated at the end to close the round.
    for (const Vec2& corner : {Vec2(150, 110), Vec2(40, 220), Vec2(-60, 110), Vec2(40, 0), Vec2(150, 110)})
        player.slide(middle + corner);
    player.up();
}

namespace {

void cutMeat(Player& player) {
    awaitOffer(player, "meatsmallicon");
    player.stage("meat");
    player.carry("meatsmallicon", "caiban");
    awaitOffer(player, "knife_layer");
    player.stage("knife");
    for (int cut = 1; cut <= 5; ++cut) {
        strokeKnife(player);
        // This stage falls between the fourth and the fifth cut, so one stroke is still to come.
        if (cut == 4) player.stage("cubes");
    }
    player.wait(0.3f);
    player.stage("bowl");
    player.carry("cutMeat", "meatbigblow");
    player.arriveAt(GameNumber::Wok);
}

void stirFry(Player& player) {
    player.stage("stove");
    player.tap("switch");
    const std::pair<const char*, const char*> ingredients[] = {
        {"oil", "oil"}, {"bowlflavor", "spices"}, {"meat", "chicken"}};
    // Each ingredient must be on offer before the stage is marked and the drag begins, so the next
    // is not touched while the one before is still at work.
    for (const auto& [name, stage] : ingredients) {
        awaitOffer(player, name);
        player.stage(stage);
        dragIntoWok(player, name);
    }
    player.menu();
    player.stage("sideDishes");
    player.dragItem(0, "oilpull");
    player.tapItem(1);
    player.tapItem(4);
    awaitOffer(player, "bowl_layer");
    player.stage("sauce");
    dragIntoWok(player, "bowl_layer");
    awaitOffer(player, "shovel_moving");
    player.stage("shovel");
    stirWok(player);
    player.tapNext();
    player.arriveAt(GameNumber::KungPao);
}

void plate(Player& player) {
    player.stage("cooked");
    player.drag("kungpao", "dish");
    player.tapItem(2);
    player.stage("plate");
    player.tapNext();
    player.dragItem(1, "chopstickMarker");
    player.stage("chopsticks");
    player.tapNext();
    player.arriveAt(GameNumber::Feast);
}

const Walk walk("kungPao", GameNumber::MeatCutting, [](Player& player) {
    cutMeat(player);
    stirFry(player);
    plate(player);
});

} // namespace
} // namespace kovra
