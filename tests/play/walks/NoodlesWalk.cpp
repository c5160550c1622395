/*
 * Fries the noodles and lays the plate in one walk, from the stove to Feast. Here awaitOffer also
 * marks a stage under the name of the thing it waited for, so the bottle and the pasta need no
 * stage of their own.
 */
#include "drive/Walk.h"

namespace kovra {
namespace {

void awaitOffer(Player& player, const char* thing) {
    player.await(thing, [&] { return Player::isTouchable(player.node(thing)); });
    player.stage(thing);
}

void fryNoodles(Player& player) {
    player.stage("stove");
    player.tap("switch");
    awaitOffer(player, "bottle");
    player.drag("bottle", "oilpull");
    awaitOffer(player, "pasta_icon");
    player.drag("pasta_icon", "oilpull");

    player.dragItem(0, "oilpull");
    player.tapItem(1);
    player.stage("sideDishes");
    player.tapItem(3);
    for (int toss = 1; toss <= 2; ++toss) {
        // The stage shows the state after one toss, as it is marked before the second tap.
        if (toss == 2) player.stage("tossed");
        player.tap("arrow");
        player.wait(1.5f);
    }
    awaitOffer(player, "pasta_nried");
    player.carry("pasta_nried", "dish");

    player.tapItem(2);
    player.stage("plate");
    player.tapNext();
    for (int decoration : {1, 2, 3}) player.tapItem(decoration);
    player.stage("decorations");
    player.tapNext();
    player.tapItem(3);
    player.stage("chopsticks");
    player.tapNext();
    player.arriveAt(GameNumber::Feast);
}

const Walk walk("noodles", GameNumber::Noodles, fryNoodles);

} // namespace
} // namespace kovra
