/*
 * Takes the three tools in turn, then a hair style, three dyes and the spray, moving on with the
 * next button until the group photo is reached.
 */
#include "drive/Walk.h"

#include <fmt/core.h>

namespace kovra {
namespace {

void styleHerHair(Player& player) {
    player.skipDialogue();
    for (int tool = 1; tool <= 3; ++tool) {
        player.tap(fmt::format("tool{:03}", tool));
        player.stage(fmt::format("tool{}", tool));
        player.drag(fmt::format("tool{}", tool), "layer");
        player.wait(1.5f);
        if (tool == 1) player.stage("wet");
        player.node(fmt::format("complete{}", tool));
    }

    player.tapItem(3);
    player.stage("style");
    player.drag("style003", "layer");
    player.tapNext();
    player.wait(1);
    // Dye 1 comes last, so its stage shows the other two already applied and its own not yet.
    for (int dye : {0, 2, 1}) {
        player.tapItem(dye);
        if (dye == 1) player.stage("highlights");
        player.tap("lightstool");
    }
    player.tapNext();
    player.wait(1);
    player.tapItem(1);
    player.tap("spraytool");
    player.wait(3);
    player.stage("glitter");
    player.tapNext();
    player.arriveAt(GameNumber::GroupPhoto);
}

const Walk walk("salon", GameNumber::HairSalon, styleHerHair);

} // namespace
} // namespace kovra
