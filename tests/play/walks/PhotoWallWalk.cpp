#include "core/state/GameManager.h"
#include "drive/Walk.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {
namespace {

// The map offers the wall only once there is a photo, so the group photo comes first.
void hangAPhoto(Player& player) {
    player.tap("photoButton");
    player.tap("yes");
    player.await("the photo to be saved",
                 [&] { return GameManager::getSavePhotosFileNum() > 0 && !player.top<KRModalDialog>(); });
    player.returnToMap();
    player.openAlbum();
    player.stage("loose");
    player.drag("print", "line002");
    player.wait(0.5f);
    player.stage("framed");
    player.tap(player.pointOf("line002"));
    player.await("the viewer",
                 [&] { return player.top<KRModalDialog>() && player.top<KRModalDialog>()->isShown(); });
    player.stage("viewer");
    player.tap("cancle");
    player.await("the viewer to close", [&] { return !player.top<KRModalDialog>(); });
    player.tap("homeButton");
    player.arriveAt(GameNumber::WorldMap);
}

const Walk walk("photoWall", GameNumber::GroupPhoto, hangAPhoto);

} // namespace
} // namespace kovra
