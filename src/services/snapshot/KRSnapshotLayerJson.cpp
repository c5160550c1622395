/*
 * Builds the preview from a layout and lets the layout's timeline lead the dialog through showing
 * and closing. The texture first fills the "pic" holder, distorted if need be; then the main layer
 * is stretched to undo the distortion and shrunk to fit the window. Showing runs flash, mask and
 * entrance in turn, each started by the end of the one before. Closing plays its own range,
 * removes the dialog and tells the click callback.
 */
#include "services/snapshot/KRSnapshotLayerJson.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/layout/HXActionTimeline.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXSprite.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

KRSnapshotLayerJson* KRSnapshotLayerJson::snapShow(const std::string& layoutFile, Texture* texture,
                                                   Node* parent, int z) {
    auto* dialog = makeAndInit<KRSnapshotLayerJson>(layoutFile, texture);
    if (!dialog) return nullptr;
    (parent ? parent : director().runningScene())->addChild(dialog, z);
    dialog->show(Animation::FadeAndScale);
    return dialog;
}

KRSnapshotLayerJson* KRSnapshotLayerJson::snapShow(const std::string& layoutFile,
                                                   const std::string& pictureFile) {
    return snapShow(layoutFile, HXUtils::captureScreenFromFile(pictureFile));
}

bool KRSnapshotLayerJson::init(const std::string& layoutFile, Texture* texture) {
    layout_ = HXLayerJson::create(layoutFile);
    if (!layout_ || !texture) return false;
    Node* holder = layout_->getSubLayer("pic");
    Node* mainLayer = layout_->getSubLayer("mainLayer");
    if (!holder || !mainLayer) return false;
    centerInWindow(layout_);

    picture_ = HXSprite::createWithTexture(texture);
    picture_->setAnchor({0, 0});
    // The two scales may differ: a 1000x500 texture in a 400x400 holder gets 0.4 by 0.8.
    // matchPictureAspect evens them out.
    const Vec2 fill = holder->contentSize().toVec() / texture->size().toVec();
    picture_->setScale(fill.x, fill.y);
    holder->addChild(picture_);
    // The stretch comes first because it can widen the frame, and fitWindow measures the frame as
    // it then stands.
    matchPictureAspect(mainLayer, holder->contentSize());
    fitWindow(mainLayer);

    if (HXSprite* closeButton = layout_->getSubSprite("close")) {
        closeButton->setTag(ButtonTag::Close);
        closeButton->setOnClick([this] { close(); });
    }
    return KRModalDialog::init(layout_, true);
}

std::vector<Node*> KRSnapshotLayerJson::buttons() const {
    std::vector<Node*> found;
    for (int i = 0; i < layout_->getSubNodeCount(); ++i) {
        Node* node = layout_->getSubNodeByIndex(i);
        if (node && layout_->getSubKeyByIndex(i).starts_with("button")) found.push_back(node);
    }
    return found;
}

// The holder's shorter side stays as drawn; the other stretches until the picture is undistorted.
void KRSnapshotLayerJson::matchPictureAspect(Node* mainLayer, Size holder) {
    // With scales 0.4 by 0.8 the squeeze is 2. A 400x400 holder then has its layer doubled in
    // width, and the picture shows at 0.8 by 0.8.
    const float squeeze = picture_->scaleY() / picture_->scaleX();
    const Vec2 stretch = holder.height <= holder.width ? Vec2(squeeze, 1) : Vec2(1, 1 / squeeze);
    mainLayer->setScale(mainLayer->scaleX() * stretch.x, mainLayer->scaleY() * stretch.y);

    // These get the inverse scale, so that the layer's stretch cancels out on them and they keep
    // their drawn shape.
    std::vector<Node*> keepingShape = buttons();
    if (Node* closeButton = layout_->getSubSprite("close")) keepingShape.push_back(closeButton);
    for (Node* node : keepingShape) node->setScale(node->scaleX() / stretch.x, node->scaleY() / stretch.y);
}

void KRSnapshotLayerJson::fitWindow(Node* mainLayer) {
    const Node* frame = layout_->getSubSprite("bg");
    if (!frame) return;
    const Vec2 room = windowSize().toVec() / frame->worldBox().size().toVec();
    // One factor serves both axes, so the proportions just set survive. It is at most 1: a small
    // frame is not enlarged.
    const float shrink = room.x < 1 ? room.x : std::min(1.0f, room.y);
    mainLayer->setScale(mainLayer->scaleX() * shrink, mainLayer->scaleY() * shrink);
}

void KRSnapshotLayerJson::setOnButtonClick(HXTouchCallback callback) {
    // Kept as well as handed to the buttons, because doEventClosed calls it too.
    onButtonClick_ = std::move(callback);
    for (Node* node : buttons()) {
        HXBase* button = convertToHXBase(node);
        if (!button) continue;
        button->setEffectOpacity(128);
        if (!node->children().empty()) {
            // The first child may reach beyond the button, so the touch area grows to cover both.
            const Rect own(Vec2(), node->contentSize());
            button->setCustomizeTouchRect(own.united(node->children().front()->boundingBox()));
        }
        button->setOnClick(onButtonClick_);
    }
}

void KRSnapshotLayerJson::setButtonLabelString(const std::string& labelName, const std::string& text) {
    if (Label* label = layout_->getSubLabel(labelName)) label->setText(text);
}

void KRSnapshotLayerJson::play(const std::string& range, std::function<void()> then) {
    // A layout without this range goes straight on to the next step, so the chain does not stall.
    if (layout_->getAnimationDuration(range) <= 0) return then();
    layout_->playAnimation(range, false, false)->setLastFrameListener(std::move(then));
}

void KRSnapshotLayerJson::doShowAnimation(Animation) {
    layout_->setVisible(true);
    play("aniFlash", [this] {
        // The override of this method is empty, so the base is called by name once the flash is
        // over.
        KRModalDialog::doShowMaskLayer();
        play("aniShow", [this] { onDialogShown(); });
    });
}

void KRSnapshotLayerJson::doHideMaskLayer() {
    // The mask fades for as long as the closing range plays, so both end together.
    fadeMask(layout_->getAnimationDuration("aniClose"), 0);
}

void KRSnapshotLayerJson::doCloseAnimation(Animation) {
    layout_->stopAllActions();
    play("aniClose", [this] { runActionDelayRemoveSelf(0.1f); });
}

void KRSnapshotLayerJson::doEventClosed() {
    KRModalDialog::doEventClosed();
    // The close sprite's own click only closes, so this is where the callback hears of it. The
    // event is null, which the callback must allow for.
    if (onButtonClick_) onButtonClick_(layout_->getSubSprite("close"), nullptr);
}

} // namespace kovra
