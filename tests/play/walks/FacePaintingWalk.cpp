/*
 * Paints the face with the pen, then adds a vision and a flower from the menus and ends at
 * PetChoice. The place of the paint is read once at the start and serves both the scrubbing and
 * the later drop.
 */
#include "drive/Walk.h"

namespace kovra {
namespace {

// The next button takes one tap in five seconds.
void tapNextWhenReady(Player& player) {
    player.wait(5);
    player.tapNext();
}

void paintFace(Player& player) {
    player.stage("dialogue");
    player.skipDialogue();
    player.tapItem(0);
    player.stage("wand");

    const Vec2 face = player.pointOf("paint");
    player.down("pen");
    // The finger's area is not centred on the paint: it runs from 120 left to 200 right of it, and
    // from 200 to 20 below.
    player.scrub({face.x - 120, face.y - 200, 320, 180}, 90);
    player.up();
    player.node("nextButton");
    player.wait(1);
    player.stage("painted");

    tapNextWhenReady(player);
    player.wait(1);
    player.menu();
    player.stage("visions");
    player.dragItem(1, face + Vec2(110, -125));
    player.wait(1);
    player.stage("sticker");

    tapNextWhenReady(player);
    player.wait(1);
    player.tapItem(1);
    player.wait(1);
    player.stage("flowers");

    tapNextWhenReady(player);
    player.arriveAt(GameNumber::PetChoice);
}

const Walk walk("facePainting", GameNumber::FacePainting, paintFace);

} // namespace
} // namespace kovra
