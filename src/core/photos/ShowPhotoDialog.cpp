/*
 * Swaps the layout's placeholder sprite for a zoomable photo, and derives the photo's window and
 * the area it must cover from the position and size of that placeholder.
 */
#include "core/photos/ShowPhotoDialog.h"

#include "core/photos/ZoomPhotoLayer.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

ShowPhotoDialog* ShowPhotoDialog::create(const std::string& layoutFile, int frameIndex) {
    return makeAndInit<ShowPhotoDialog>(layoutFile, frameIndex);
}

bool ShowPhotoDialog::init(const std::string& layoutFile, int frameIndex) {
    return TipDialog::init(layoutFile) && initPhotosFromSaved(frameIndex);
}

bool ShowPhotoDialog::initPhotosFromSaved(int frameIndex) {
    HXSprite* place = getLayerJson()->getSubSprite("photo");
    ZoomPhotoLayer* photo = ZoomPhotoLayer::create(frameIndex);
    if (!place || !photo) return false;
    const Size size = place->getContentScaleSize();
    // Needs a placeholder anchored at its middle. One of 600 x 400 at (480, 320) has its corner at
    // (180, 120), so the window starts at (190, 120) and the area to keep covered spans 630 x 430
    // from (165, 105).
    const Vec2 corner = place->position() - size.center();
    photo->setPosition(place->position());
    photo->setWindow({corner.x + 10, corner.y, size.width - 9, size.height});
    photo->setMoveArea({corner.x - 15, corner.y - 15, size.width + 30, size.height + 30});
    photo->setScale(ZoomPhotoLayer::smallest);
    getLayerJson()->replaceSubNode("photo", photo, false);
    return true;
}

void ShowPhotoDialog::initButtonEvent() {
    HXSprite* close = getLayerJson()->getSubSprite("cancle");
    if (!close) return;
    close->setTag(ButtonTag::Close);
    close->setOnClick([this] { onClickClose(); });
}

} // namespace kovra
