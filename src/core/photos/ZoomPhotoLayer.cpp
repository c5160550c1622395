/*
 * One finger drags the photo and a second one pinches it, and checkLayerInView judges both kinds
 * of change. Drags arrive through the doEvent hooks and pinches through the raw touch calls. The
 * pinching_ flag, set when the second finger lands, shuts the drags out.
 */
#include "core/photos/ZoomPhotoLayer.h"

#include "core/photos/Print.h"
#include "core/scene/PinchZoom.h"
#include "core/state/GameManager.h"
#include "framework/nodes/HXSprite.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

bool ZoomPhotoLayer::init(int frameIndex) {
    HXSprite* photo = loadPrint(GameManager::getShowPhotosFileFromIndex(frameIndex));
    if (!photo || !HXLayer::init()) return false;
    setContentSize(photo->contentSize());
    // checkLayerInView takes the anchor off the position, which is only right while the position
    // means the anchor point.
    setIgnoresAnchorForPosition(false);
    photo->setPosition(contentSize().center());
    addChild(photo);

    setMoveAble(true);
    setZoomAble(true);
    setZoomMinScale(smallest);
    setZoomMaxScale(largest);
    setTouchSwallowsTouches(false);
    noClickMoveEffect();
    return true;
}

bool ZoomPhotoLayer::checkLayerInView(Vec2 position, float scale) const {
    const Size size = contentSize() * scale;
    const Rect photo(position - anchor() * size.toVec(), size);
    // Two opposite corners inside an upright box prove the whole area inside. A 768 x 576 photo
    // centred on a 630 x 430 area has 69 points to spare at each side and 73 above and below.
    return photo.contains(moveArea_.origin()) && photo.contains({moveArea_.maxX(), moveArea_.maxY()});
}

bool ZoomPhotoLayer::isInClipArea(const Touch& touch) const {
    return window_.contains(worldToParent(touch.location));
}

bool ZoomPhotoLayer::doEventTouchAble(Node*, HXTouchEvent* event) {
    return isInClipArea(event->touch) && !pinching_;
}

bool ZoomPhotoLayer::doEventWillMoveTo(Node*, HXTouchEvent* event) {
    if (!pinching_ && checkLayerInView(event->touchPoint, scale())) setPosition(event->touchPoint);
    // Answers false even after a move, since the position has already been set here.
    return false;
}

void ZoomPhotoLayer::touchesBegan(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (!touching_ || !isZoomAble() || touch.id == touchId_ || !isInClipArea(touch)) continue;
        pinching_ = secondFingerDown_ = true;
        secondTouchId_ = touch.id;
    }
}

void ZoomPhotoLayer::touchesMoved(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (!pinching_ || touch.id != secondTouchId_) continue;
        const double spread = distance(touch.location, prevTouchInWorld_);
        const double before = std::exchange(lastPinchDistance_, spread);
        // A distance of 0 means that none has been measured yet, so this move only records one.
        // Going from 200 to 230 then asks for a zoom by 30.
        if (before == 0) continue;
        const auto covers = [this](float zoomed) { return checkLayerInView(position(), zoomed); };
        zoomAboutPivot(*this, (touch.location + prevTouchInWorld_) / 2.0f,
                       [&] { return zoomIfCovering(*this, spread - before, covers); });
    }
}

void ZoomPhotoLayer::touchesEnded(const std::vector<Touch>& touches) {
    HXUtils::setNodeAnchorPoint(this, {0.5f, 0.5f});
    HXLayer::touchesEnded(touches);
}

} // namespace kovra
