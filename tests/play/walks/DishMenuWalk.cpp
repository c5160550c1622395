/*
 * Orders three dishes, one walk each: all start in DishMenu, skip the greeting, tap their own
 * button and end in the game behind it, which for kung pao is MeatCutting, its first step.
 */
#include "drive/Walk.h"

namespace kovra {
namespace {

void order(Player& player, const char* button, GameNumber game) {
    player.wait(2);
    player.stage("greeting");
    player.skipDialogue();
    player.node(button);
    player.stage("menu");
    player.tap(button);
    player.arriveAt(game);
}

const Walk sushi("orderSushi", GameNumber::DishMenu,
                 [](Player& player) { order(player, "sushif", GameNumber::Sushi); });
const Walk noodles("orderNoodles", GameNumber::DishMenu,
                   [](Player& player) { order(player, "chaomianf", GameNumber::Noodles); });
const Walk kungPao("orderKungPao", GameNumber::DishMenu,
                   [](Player& player) { order(player, "jidingf", GameNumber::MeatCutting); });

} // namespace
} // namespace kovra
