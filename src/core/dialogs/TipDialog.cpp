/*
 * Builds a modal question from a layout and leads its buttons to virtual handlers, which a
 * subclass can replace. Both answers end in closeMySelf, which also brings back a banner that
 * onEnter has hidden.
 */
#include "core/dialogs/TipDialog.h"

#include "core/app/Common.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXSprite.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

TipDialog* TipDialog::create(const std::string& file) {
    return makeAndInit<TipDialog>(file);
}

bool TipDialog::init(const std::string& file) {
    if (!initFromJsonFile(file)) return false;
    initButtonEvent();
    return true;
}

bool TipDialog::initFromJsonFile(const std::string& file) {
    setLayerJson(HXLayerJson::create(file));
    if (!layout_) return false;
    centerInWindow(layout_);
    return KRModalDialog::init(layout_, true);
}

void TipDialog::initButtonEvent() {
    // Either button may be absent from the layout; the dialog then goes without it.
    if (HXSprite* no = layout_->getSubSprite("no")) {
        no->setTag(ButtonTag::Close);
        no->setOnClick([this] { onClickClose(); });
    }
    if (HXSprite* yes = layout_->getSubSprite("yes")) yes->setOnClick([this] { onClickOkButton(); });
}

void TipDialog::onEnter() {
    KRModalDialog::onEnter();
    // Remembered before hiding, so that closing doesn't bring up a banner that wasn't there.
    bannerWasVisible_ = HXUtils::isAdsVisible();
    if (bannerWasVisible_) HXUtils::hideAds();
}

void TipDialog::onClickOkButton() {
    Common::sound.play("Common:button");
    // The local copy keeps the function alive even if the callback sets another one on this
    // dialog.
    if (const Answer callback = onOk_) callback(this);
    closeMySelf();
}

void TipDialog::onClickClose() {
    Common::sound.play("Common:close");
    closeMySelf();
    if (const Answer callback = onNo_) callback(this);
}

void TipDialog::closeMySelf() {
    close();
    // Skipped when something else has already shown the banner again.
    if (bannerWasVisible_ && !HXUtils::isAdsVisible()) Common::showAds();
}

} // namespace kovra
