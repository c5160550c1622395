/*
 * Takes photos of the scene, either into a preview layer with buttons for mail, sharing and the
 * album, or into a dialog for saving. Each photo begins with onSnapshotBefore, which hides the
 * controls and ads, and must end in onSnapshotClosed, which brings them back. showSnapshot does
 * nothing until initSnapshot has made the preview layer.
 */
#include "core/scene/PBase.h"

#include "core/app/Store.h"
#include "core/photos/SavePhotoDialog.h"
#include "core/scene/BannerStrip.h"
#include "core/scene/ProgressBar.h"
#include "core/scene/Star.h"
#include "engine/render/TextureCache.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "services/snapshot/KRSnapshotLayer.h"
#include "services/toolbar/KRPopupMenu.h"

namespace kovra {

namespace {

enum SnapshotTag { MailTag = 102, ShareTag = 104, AlbumTag = 110 };
constexpr int snapshotZ = 9000;
constexpr char savePhotoLayout[] = "game/json/savephotos.json";
// Stamped into the corner of every photo.
constexpr char stampPicture[] = "appIcon.png";

// Puts a picture into the scene for the length of a capture.
Sprite* stamp(Node* scene, const std::string& file, Vec2 anchor, Vec2 position) {
    // Returns null for an empty name or a picture that cannot be created. Otherwise the caller has
    // to take the sprite out again after the capture, or it would stay in the scene.
    Sprite* sprite = file.empty() ? nullptr : Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    scene->addChild(sprite, snapshotZ);
    return sprite;
}

void mailSnapshot() {
    // The result of saving the shot is joined straight to the text, so any separator between them
    // has to come from the setting.
    const std::string mail =
        HXUtils::replace(Store::setting("EMAIL_SHARE"), "%s", Store::setting("THIS_APP_STORE_URL_LONG"));
    HXUtils::callaction_void(BridgeAction::SendMail, mail + HXUtils::saveLastScreenShot(true, false));
}

} // namespace

void PBase::initSnapshot() {
    if (snapshotLayer_) return;
    KRSnapshotLayer* layer =
        KRSnapshotLayer::create([this](Node* button, HXTouchEvent*) { onSnapshotClick(button); });
    if (!layer) return;
    layer->addButton("button/snapshot/close.png", ButtonTag::Close);
    layer->addButton("button/snapshot/facebook.png", ShareTag, TO_SCALE_HEIGHT * 0.8f, 0, 0, "_", "selected");
    layer->addButton("button/snapshot/email.png", MailTag, TO_SCALE_HEIGHT * 0.7f, 0, 0, "_", "selected");
    layer->addButton("button/snapshot/photos.png", AlbumTag, TO_SCALE_HEIGHT * 0.7f, 0, 0, "_", "selected");
    addChild(layer, snapshotZ);
    snapshotLayer_ = layer;
}

Pictures PBase::snapshotPictures() {
    return KRSnapshotLayer::pictures().add(stampPicture);
}

void PBase::showSnapshot(const std::string& pictureFile) {
    if (!snapshotLayer_) return;
    onSnapshotBefore();
    Common::sound.play("Common:camera");
    Sprite* picture = stamp(this, pictureFile, {0, 0}, visibleOrigin_);
    // The picture is fitted to the visible width and its height follows: 2048 wide on a visible
    // 1024 gives a scale of 0.5.
    if (picture) picture->setScale(visibleSize_.width / picture->contentSize().width);
    Sprite* icon = stamp(this, stampPicture, {1, 0}, {visibleRect_.maxX() - 20, visibleOrigin_.y + 20});
    if (icon) icon->setScale(TO_SCALE_HEIGHT);

    // With a picture, its bounding box is passed as the area, so the scaling above has to be done
    // by now. Without one the rectangle is empty and the flag after it is true.
    snapshotLayer_->snapShow(this, picture ? picture->boundingBox() : Rect(), !picture, true);

    if (icon) icon->removeFromParent();
    if (picture) {
        picture->removeFromParent();
        // Only the given picture leaves the cache; the stamp is wanted again for the next photo.
        TextureCache::instance().remove(picture->texture());
    }
    onSnapshotAfter();
    // Without a preview nobody would bring the controls back.
    if (!snapshotLayer_->isVisible()) onSnapshotClosed();
}

Pictures PBase::savePhotoPictures() {
    return HXLayerJsonPreload::picturesOf(savePhotoLayout);
}

void PBase::showSavePhotoDialog() {
    Common::sound.play("Common:camera");
    // This has to come before captureScreen below, or the buttons would be in the photo.
    onSnapshotBefore();
    auto* dialog = SavePhotoDialog::create(savePhotoLayout, HXUtils::captureScreen(this, {}, true));
    if (!dialog) return onSnapshotClosed();
    // Both ways out of the dialog, like a failure to create it, lead to onSnapshotClosed, so the
    // controls return in each case.
    const auto resume = [this](TipDialog*) { onSnapshotClosed(); };
    dialog->setOnOkCallBack(resume);
    dialog->setOnCloseCallBack(resume);
    addChild(dialog, dialogZ);
    dialog->show(KRModalDialog::Animation::FadeAndScale);
}

void PBase::setFrameVisible(bool visible) {
    // Making an unoffered next button visible would offer it by accident. The tag does not change
    // when the button is hidden here, so the same test picks it again afterwards, unless
    // hideNextButton has withdrawn it meanwhile.
    Node* next = isNextButtonOffered() ? nextButton_.get() : nullptr;
    for (Node* node : std::initializer_list<Node*>{popupMenu_, bannerStrip_, star_, progressBar_,
                                                   photoButton_, homeButton_, next}) {
        if (node) node->setVisible(visible);
    }
}

void PBase::onSnapshotBefore() {
    setFrameVisible(false);
    HXUtils::hideAds();
    if (bannerStrip_) bannerStrip_->refresh(0);
}

void PBase::onSnapshotClosed() {
    setFrameVisible(true);
    showGameAds();
    Common::showChartBoost(true, false, HXChartboostLocation::AfterSnapshot);
}

void PBase::onSnapshotClick(Node* button) {
    // Only Close ends the photo here. After mail, share or album the controls stay hidden, so the
    // player can use several of them on one shot.
    switch (button->tag()) {
    case MailTag:
        Common::sound.play("Common:button");
        mailSnapshot();
        break;
    case ShareTag:
        Common::sound.play("Common:button");
        HXUtils::sharePhoto(HXUtils::saveLastScreenShot(true, false), "", Store::socialAppId);
        break;
    case AlbumTag:
        // Checked before the sound, so that a refused press stays silent and saves nothing.
        if (!HXUtils::canClick("photos", 2000)) break;
        Common::sound.play("Common:button");
        HXUtils::saveLastScreenShotToSystemAlbum("Kovra", true, false);
        break;
    case ButtonTag::Close:
        Common::sound.play("Common:close");
        onSnapshotClosed();
        break;
    }
}

} // namespace kovra
