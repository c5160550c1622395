/*
 * Takes a dialog through one cycle of opening and closing around content built elsewhere. Setting
 * up attaches the content hidden and disabled; showing it enables it, fits the mask to the window
 * and starts the fade and the scaling. Closing disables the content, starts the reverse
 * animations, tells the listener, and schedules the hiding and, if wanted, the removal. The
 * content's enabled state thus decides whether a close is accepted. The back key, and an outside
 * tap when that is switched on, try the content's own buttons before closing directly.
 */
#include "services/dialog/KRModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/utils/HXUtils.h"
#include "services/toolbar/KRToolbar.h"

namespace kovra {

namespace {

enum Z { BackKeyZ = -1, MaskZ = 1, ContentZ = 100 };

} // namespace

void centerInWindow(Node* node) {
    node->setIgnoresAnchorForPosition(false);
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(windowSize().center());
}

KRModalDialog* KRModalDialog::create(HXBase* content, bool removeOnClose) {
    return makeAndInit<KRModalDialog>(content, removeOnClose);
}

bool KRModalDialog::init(HXBase* content, bool removeOnClose) {
    if (!content || !HXLayer::init()) return false;
    removeOnClose_ = removeOnClose;
    setVisible(false);
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect({Vec2(), windowSize()}, false);

    maskLayer_ = ColorLayer::create({Rgb::black(), 0});
    addChild(maskLayer_, MaskZ);

    contentNode_ = content->nodeInstance();
    // The saved scale is the full size that both animations work from, so reopening does not start
    // from the size at which the last closing ended.
    content->saveCurrentScale();
    content->saveCurrentPosition();
    content->saveCurrentRotation();
    content->setClickAble(true);
    content->noClickMoveEffect();
    content->setTouchSwallowsTouches(true);
    // The states are saved before everything is disabled, so that show can bring them back: a
    // button that the caller had disabled stays disabled in the open dialog.
    content->saveCurrentEnabled(true);
    content->setEnabled(false, true);
    addChild(contentNode_, ContentZ);

    setKeyEscapeClose(true);
    return true;
}

void KRModalDialog::show(Animation animation) {
    if (isVisible() || !content()) return;
    animationType_ = animation;
    shown_ = false;
    // Keeps the content out of sight until doShowAnimation has shrunk it; the showNode step there
    // reveals it.
    contentNode_->setVisible(false);
    content()->restoreSavedEnabled(true);
    setVisible(true);

    // The mask is a child of the dialog, so the window has to be expressed in the dialog's
    // coordinates. An unscaled dialog at (100, 50) gets a mask that starts at (-100, -50).
    const Rect window = transformRect(invert(nodeToWorld()), {Vec2(), windowSize()});
    maskLayer_->setPosition(window.origin());
    maskLayer_->setContentSize(window.size());
    doShowMaskLayer();
    doShowAnimation(animation);
}

void KRModalDialog::close(Animation animation) {
    if (!content() || !content()->isEnabled()) return;
    // Disabling comes first, so a second close during the animation returns above and the close
    // callback is not repeated.
    content()->setEnabled(false, true);
    // This must precede doCloseHide, which runs its delayed hiding on the dialog itself.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(animation == Animation::AsShown ? animationType_ : animation);
}

void KRModalDialog::invokeOrClose() {
    if (!content()) return;
    Node* node = HXUtils::findChildByTag(contentNode_, ButtonTag::Ok);
    if (!node) node = HXUtils::findChildByTag(contentNode_, ButtonTag::Close);
    HXBase* button = convertToHXBase(node);
    // A missing button, or one without a click handler, leads to a plain close. One that has a
    // handler but is disabled or hidden blocks the request, and the dialog stays open.
    if (!button || !button->getOnClick()) return close();
    if (!button->isEnabled() || !node->isVisibleInTree()) return;
    // The copy keeps the handler alive while it runs, even if it removes the dialog or replaces
    // the button's handler.
    const HXTouchCallback tap = button->getOnClick();
    tap(node, nullptr);
}

void KRModalDialog::setKeyEscapeClose(bool closes) {
    if (closes && !backKey_) {
        backKey_ = KRToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(backKey_, BackKeyZ);
    } else if (!closes && backKey_) {
        backKey_->removeFromParent();
        backKey_ = nullptr;
    }
}

void KRModalDialog::setClickOutsideClose(bool closes) {
    setOnClickOutside(closes ? HXTouchCallback([this] { invokeOrClose(); }) : HXTouchCallback());
}

void KRModalDialog::setOnClickOutside(HXTouchCallback callback) {
    setOnClick(std::move(callback));
    // Also without a callback the touches around the content must be swallowed.
    setClickAble(true);
}

bool KRModalDialog::touchBegan(const Touch& touch) {
    // Touches on the content are declined here, so the dialog's own click handler hears only those
    // outside it.
    if (content() && content()->containsTouchLocation(touch)) return false;
    return HXLayer::touchBegan(touch);
}

void KRModalDialog::fadeMask(float seconds, int opacity) {
    // Stops a fade that is still running, so that closing during the opening does not leave two
    // fades working on one mask.
    maskLayer_->stopAllActions();
    maskLayer_->runAction(fadeTo(seconds, opacity));
}

void KRModalDialog::doShowMaskLayer() {
    fadeMask(maskDuration_, maskOpacity_);
}

void KRModalDialog::doHideMaskLayer() {
    fadeMask(maskDuration_, 0);
}

void KRModalDialog::doShowAnimation(Animation animation) {
    const float full = content()->getSavedScale();
    contentNode_->stopAllActions();
    contentNode_->setScale(full * 0.5f);
    content()->runActionFadeInSavedOpacity(0.3f, 0, false);
    // With a saved scale of 1, Pop goes from 0.5 to 1.2, 0.8 and 1 in 0.4 seconds. Closing before
    // the end stops this sequence, and then onDialogShown is not called.
    Action* grow = animation == Animation::Pop
                       ? sequence(scaleTo(0.2f, full * 1.2f), scaleTo(0.1f, full * 0.8f), scaleTo(0.1f, full))
                       : ease(Ease::BackOut, scaleTo(0.5f, full));
    contentNode_->runAction(sequence(showNode(), grow, call([this] { onDialogShown(); })));
}

void KRModalDialog::onDialogShown() {
    shown_ = true;
    if (const Callback callback = onShown_) callback(this);
}

void KRModalDialog::doEventClosed() {
    if (const Callback callback = onClose_) callback(this);
}

void KRModalDialog::doCloseHide() {
    // The delay outlasts the closing scale animations, which take 0.4 or 0.5 seconds, and the
    // default mask fade of 0.5. A mask duration above 0.6 is cut short by the hiding. Removal
    // follows later still.
    runAction(sequence(delay(0.6f), hideNode()));
    if (removeOnClose_) runActionDelayRemoveSelf(0.7f);
}

void KRModalDialog::doCloseAnimation(Animation animation) {
    const float full = content()->getSavedScale();
    contentNode_->stopAllActions();
    if (animation == Animation::Pop) {
        contentNode_->runAction(sequence(scaleTo(0.2f, full * 1.3f), scaleTo(0.2f, full * 0.1f), hideNode()));
        content()->runActionFadeOut(0.2f, 0.2f, false);
    } else {
        contentNode_->runAction(
            sequence(spawn(fadeOut(0.5f), ease(Ease::BackIn, scaleTo(0.5f, 0.5f))), hideNode()));
        content()->runActionFadeOut(0.2f, 0.3f, false);
    }
}

} // namespace kovra
