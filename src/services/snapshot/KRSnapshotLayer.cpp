/*
 * Presents a captured or loaded picture in a frame with buttons, optionally behind a camera flash.
 * Buttons are added beforehand; both snapShow forms then lead to show, which swaps the picture,
 * lays out frame and picture, places the row and scales the layer to fit. That order matters,
 * because each step measures what the one before it placed. Controls are switched together by
 * setControlVisibleEnabled, and hiding keeps the layer and its buttons for the next picture.
 */
#include "services/snapshot/KRSnapshotLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/nodes/HXButton.h"
#include "framework/utils/HXUtils.h"
#include "services/toolbar/KRToolbar.h"

namespace kovra {

namespace {

enum Z { FrameZ = 0, PictureZ = 1, ButtonZ = 2, FlashZ = 10010 };
constexpr char framePicture[] = "snapshotBg.png";
constexpr char flashPicture[] = "snapshotEffect.png";

} // namespace

KRSnapshotLayer* KRSnapshotLayer::create(HXTouchCallback onClick) {
    return makeAndInit<KRSnapshotLayer>(std::move(onClick));
}

Pictures KRSnapshotLayer::pictures() {
    return {framePicture, flashPicture};
}

bool KRSnapshotLayer::init(HXTouchCallback onClick) {
    frame_ = Sprite::create(framePicture);
    if (!frame_ || !HXLayer::init()) return false;
    onClick_ = std::move(onClick);
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect({Vec2(), windowSize()}, false);
    setVisible(false);
    setEnabled(false, true);

    frame_->setPosition(windowSize().center());
    addChild(frame_, FrameZ);
    // The factors that stretch the frame over the full window width or height. Landscape layout
    // uses the height factor and portrait the width factor; the other side follows the photo's
    // proportions.
    scaleToWidth_ = windowSize().width / frame_->contentSize().width;
    scaleToHeight_ = windowSize().height / frame_->contentSize().height;
    // The back key hides the layer and reports it to the click callback as a tap on the close
    // button.
    addChild(KRToolbar::createBackKey([this] { hide(true); }));
    return true;
}

void KRSnapshotLayer::onEnter() {
    HXLayer::onEnter();
    // The visibilities are saved on the first entry only. On a later one hide may already have
    // hidden the row, and saving then would keep it hidden for good.
    if (!std::exchange(firstEnter_, false)) return;
    // A button that the scene has hidden by now stays hidden in every show.
    for (HXButton* button : row_) button->saveCurrentVisible();
}

HXButton* KRSnapshotLayer::addButton(const std::string& picture, int tag, float scale, float x, float y,
                                     const std::string& separator, const std::string& suffix,
                                     int touchPriority) {
    HXButton* button = HXButton::create(picture);
    if (!button) return nullptr;
    button->setGlobalZ(globalZ());
    button->setScale(scale);
    button->setPosition(x, y);
    button->setSelectedSpriteSuffix(separator, suffix);
    if (!separator.empty() && !suffix.empty()) button->noClickMoveEffect();
    button->setTouchPriority(touchPriority);
    button->setOnClick([this](Node* node, HXTouchEvent* event) { onButtonClick(node, event); });
    button->setEnabled(false, true);
    // The close button is kept out of the row, because the layouts pin it to the frame's upper
    // right corner while layOutRow spreads the others under the picture.
    if (tag == ButtonTag::Close)
        closeButton_ = button;
    else
        row_.push_back(button);
    addChild(button, ButtonZ, tag);
    return button;
}

void KRSnapshotLayer::snapShow(Node* node, const Rect& rect, bool flash, bool devicePixels) {
    show(HXUtils::captureScreen(node, rect, devicePixels), flash);
}

void KRSnapshotLayer::snapShow(const std::string& pictureFile, bool flash) {
    show(HXUtils::captureScreenFromFile(pictureFile), flash);
}

bool KRSnapshotLayer::show(Texture* texture, bool flash) {
    // Without a texture nothing changes, so a picture already on display stays.
    if (!texture) return false;
    if (picture_) picture_->removeFromParent();
    picture_ = Sprite::createWithTexture(texture);
    // Anchored at the middle of its top edge, since both layouts place the picture by its distance
    // from the frame's top.
    picture_->setAnchor({0.5f, 1});
    addChild(picture_, PictureZ);

    windowSize().width >= windowSize().height ? layOutLandscape() : layOutPortrait();
    layOutRow();
    fitWindow();
    setVisible(true);
    flash ? playCameraEffect() : setControlVisibleEnabled(true);
    return true;
}

void KRSnapshotLayer::hide(bool notify) {
    setVisible(false);
    if (flash_) {
        // Stopping the flash also drops its pending call, which would otherwise switch the
        // controls on again after the layer was hidden.
        flash_->stopAllActions();
        flash_->setVisible(false);
    }
    setControlVisibleEnabled(false);
    // The callback must accept a null event, as there is no touch here. Without a close button
    // nothing is reported.
    if (notify && closeButton_ && onClick_) onClick_(closeButton_, nullptr);
}

void KRSnapshotLayer::onButtonClick(Node* button, HXTouchEvent* event) {
    // Hides without notifying, because the callback is called on the next line anyway.
    if (button->tag() == ButtonTag::Close) hide(false);
    if (onClick_) onClick_(button, event);
}

void KRSnapshotLayer::layOutLandscape() {
    const Size photo = picture_->contentSize();
    const Size border = frame_->contentSize();
    // In a window 640 high, a 960 by 640 photo gets a frame 960 - 20 = 940 wide and 640 high. The
    // picture is then 496 high, and of the spare 144 it leaves 57.6 above and 86.4 below, where
    // the row goes.
    frame_->setScale((border.height * scaleToHeight_ * photo.width / photo.height - 20) / border.width,
                     scaleToHeight_);
    const Rect frame = frame_->boundingBox();
    if (closeButton_) {
        closeButton_->setAnchor({0.5f, 0.5f});
        closeButton_->setPosition(frame.maxX() - 66 * frame_->scaleX(), frame.maxY() - 42 * frame_->scaleY());
    }
    picture_->setScale(windowSize().height / photo.height * 0.775f);
    const float spare = frame.height - picture_->boundingBox().height;
    picture_->setPosition(frame.center().x, frame.maxY() - spare * 0.4f);
}

void KRSnapshotLayer::layOutPortrait() {
    const Size photo = picture_->contentSize();
    const Size border = frame_->contentSize();
    // In a window 640 wide, a 640 by 960 photo gets a frame 960 - 15 = 945 high. The picture is
    // 512 wide, and half of the spare width becomes the gap at the top, so the top margin
    // resembles those at the sides.
    frame_->setScale(scaleToWidth_,
                     (border.width * scaleToWidth_ * photo.height / photo.width - 15) / border.height);
    const Rect frame = frame_->boundingBox();
    if (closeButton_) {
        closeButton_->setAnchor({1, 1});
        closeButton_->setPosition(frame.maxX() - 5, frame.maxY());
    }
    picture_->setScale(windowSize().width / photo.width * 0.8f);
    const float spare = frame.width - 16 * frame_->scaleX() - picture_->boundingBox().width;
    picture_->setPosition(frame.center().x, frame.maxY() - spare * 0.5f);
}

void KRSnapshotLayer::layOutRow() {
    const Rect picture = picture_->boundingBox();
    const float y = (picture.y + frame_->boundingBox().y + 34 * frame_->scaleY()) / 2;
    const auto widthOf = [](HXButton* button) { return button->getContentScaleSize().width; };
    if (row_.size() == 1) return row_[0]->setPosition(picture.maxX() - widthOf(row_[0]) / 2 - 20, y);

    float spare = picture.width;
    for (HXButton* button : row_) spare -= widthOf(button);
    // Equal gaps go between the buttons and at both ends. Three buttons of width 100 under a
    // picture 500 wide leave 200, so the gap is 50 and the centres lie at 100, 250 and 400. Hidden
    // buttons keep their slot, and with an empty row the divisor is still 1.
    const float gap = spare / static_cast<float>(row_.size() + 1);
    float edge = picture.x;
    for (HXButton* button : row_) {
        button->setPosition(edge + gap + widthOf(button) / 2, y);
        edge += gap + widthOf(button);
    }
}

void KRSnapshotLayer::fitWindow() {
    const Size window = windowSize();
    const Rect frame = frame_->boundingBox();
    // The layer is only ever shrunk: a frame 1200 wide in a window of 960 gives 0.8, and one that
    // fits both ways gives 1.
    setScale(frame.width > window.width ? window.width / frame.width
                                        : std::min(1.0f, window.height / frame.height));
}

void KRSnapshotLayer::playCameraEffect() {
    if (!flash_) {
        flash_ = Sprite::create(flashPicture);
        // Without the flash picture the controls come on at once, so the snapshot remains usable.
        if (!flash_) return setControlVisibleEnabled(true);
        flash_->setScale(1000);
        flash_->setPosition(windowSize().center());
        addChild(flash_, FlashZ);
    }
    setControlVisibleEnabled(false);
    // The layer itself goes on swallowing touches, or they would reach the scene behind the flash.
    setEnabled(true);
    // An earlier flash may still be waiting to switch the controls on, or may have ended hidden
    // and transparent, so it is stopped and reset before it runs again. The controls return 0.55
    // seconds after the start.
    flash_->stopAllActions();
    flash_->setVisible(true);
    flash_->setOpacity(255);
    flash_->runAction(
        sequence(fadeOut(0.25f), hideNode(), after(0.3f, [this] { setControlVisibleEnabled(true); })));
}

void KRSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    if (closeButton_) closeButton_->setVisible(on);
    // The saved visibility decides here, so switching on does not reveal a button that the scene
    // had hidden before the first entry.
    for (HXButton* button : row_) button->setVisible(on && button->getSavedVisible());
    frame_->setVisible(on);
    if (picture_) picture_->setVisible(on);
}

} // namespace kovra
