/*
 * Pinches the map twice one way and three times the other, then sails to the coffee home.
 */
#include "drive/Walk.h"

namespace kovra {
namespace {

void exploreAndSail(Player& player) {
    player.stage("castles");
    for (int i = 0; i < 2; ++i) player.pinch(900, 100);
    player.stage("far");
    for (int i = 0; i < 3; ++i) player.pinch(100, 900);
    player.stage("near");
    player.sailTo(CoffeeHome);
}

const Walk walk("worldMap", GameNumber::WorldMap, exploreAndSail);

} // namespace
} // namespace kovra
