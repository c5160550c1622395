/*
 * Builds the dialog from its layout and wires the buttons. Mail and rating go out through HXUtils
 * and leave the dialog open; the close button ends it.
 */
#include "core/dialogs/InfoDialog.h"

#include "core/app/Common.h"
#include "core/app/Store.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

void contactUs() {
    Common::sound.play("Common:button");
    // The bridge takes one string, so the footer is fetched first and joined straight onto the
    // address.
    const std::string footer = HXUtils::callaction_retstr(BridgeAction::MailFooter, "");
    HXUtils::callaction_void(BridgeAction::SendMail, Store::setting("EMAIL_FEEDBACK") + footer);
}

void rateUs() {
    Common::sound.play("Common:button");
    HXUtils::promptForRating("", Store::ratingMessage, Store::setting("THIS_APP_STORE_URL"), false);
}

} // namespace

InfoDialog* InfoDialog::open(Node* parent, int z) {
    auto* dialog = makeAndInit<InfoDialog>();
    // Without a layout it stops here, before the sound, and the parent stays untouched.
    if (!dialog) return nullptr;
    Common::sound.play("Common:popup");
    parent->addChild(dialog, z);
    dialog->show(Animation::Pop);
    return dialog;
}

bool InfoDialog::init() {
    HXLayerJson* layout = HXLayerJson::create("infoDialog/infoDialog.json");
    if (!layout) return false;
    centerInWindow(layout);
    layout->setSubNodeOnClick("close", [this] {
        Common::sound.play("Common:close");
        close();
    });
    layout->setSubNodeOnClick("contactUs", [] { contactUs(); });
    layout->setSubNodeOnClick("rateUs", [] { rateUs(); });
    if (Node* closeButton = layout->getSubNode("close")) closeButton->setTag(ButtonTag::Ok);
    // No handler is set for this node, so it is kept out of sight; a layout without it works too.
    if (Node* likeUs = layout->getSubNode("likeUs")) likeUs->setVisible(false);
    return KRModalDialog::init(layout, true);
}

} // namespace kovra
