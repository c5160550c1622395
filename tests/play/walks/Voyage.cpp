/*
 * Runs the named walks home by home in the order of the table, then hangs a print in the album and
 * returns to the map. A home comes up again when it has another dish to offer.
 */
#include "play/walks/Voyage.h"

#include "drive/Walk.h"

namespace kovra {

namespace {

struct Visit {
    HomeType home;
    std::vector<const char*> walks;
};

const Visit visits[] = {
    {GardenHome, {"facePainting", "petChoice", "petCrown", "groupPhoto"}},
    {CoffeeHome, {"chooseCoffee", "coffee", "teaParty"}},
    {IceHome, {"salon", "groupPhoto"}},
    {LanternHome, {"orderSushi", "sushi", "feast"}},
    {ForestHome, {"doctor", "groupPhoto"}},
    {CoffeeHome, {"chooseCake", "darkBatter", "cakeBaking", "cakeDecorating", "teaParty"}},
    {LanternHome, {"orderNoodles", "noodles", "feast"}},
    {LanternHome, {"orderKungPao", "kungPao", "feast"}},
    {PalaceHome, {"dressUp", "jigsaw", "roomToTrunk", "trunk"}},
};

} // namespace

void playWholeVoyage(Player& player) {
    for (const auto& [home, walks] : visits) {
        player.sailTo(home);
        for (const char* name : walks) {
            const Walk& walk = Walk::named(name);
            // Ties the walks together: sushi ends by arriving at the feast, which is where the
            // feast walk starts.
            player.arriveAt(walk.start);
            walk.steps(player);
        }
    }
    player.returnToMap();
    player.openAlbum();
    player.drag("print", "line001");
    player.returnToMap();
}

} // namespace kovra
