/*
 * Invites one guest by a tap and another by a drag, takes the photo, saves it and leaves for
 * WorldMap.
 */
#include "drive/Walk.h"

#include "services/dialog/KRModalDialog.h"

namespace kovra {
namespace {

void takeGroupPhoto(Player& player) {
    player.stage("arrived");
    player.tap("ch001");
    player.wait(1);
    player.stage("invited");
    const Vec2 portrait = player.pointOf("ch002");
    player.down("ch002");
    // The portrait is first pulled 80 to the left, then carried to its place in the same touch.
    player.slide(portrait - Vec2(80, 0), 0.1f);
    player.slide({player.pointOf("right").x + 40, 130});
    player.up();
    player.wait(1);
    player.stage("dragged");
    // The camera rests for two seconds between photos.
    player.wait(2);
    player.tap("photoButton");
    player.wait(1);
    player.stage("preview");
    player.tap("yes");
    // Next is tapped only when the preview no longer lies on top.
    player.await("the preview to close", [&] { return !player.top<KRModalDialog>(); });
    player.stage("saved");
    player.tapNext();
    player.arriveAt(GameNumber::WorldMap);
}

const Walk walk("groupPhoto", GameNumber::GroupPhoto, takeGroupPhoto);

} // namespace
} // namespace kovra
