/*
 * Lays the dialog over the running scene with its home set; a yes closes it and posts that home as
 * a notification.
 */
#include "games/homes1to3/puzzle/P002_PopChooseLayer.h"

#include "core/app/Common.h"
#include "engine/scene/Director.h"
#include "engine/scene/Notifications.h"

namespace kovra {

namespace {

constexpr int popUpZ = 9999;

} // namespace

void P002_PopChooseLayer::showChoosePopLayer(int home) {
    auto* popUp = makeAndInit<P002_PopChooseLayer>("game/json/nopuzzle.json");
    // Without the dialog nothing is shown and no answer follows.
    if (!popUp) return;
    popUp->setIntoGameNo(home);
    Common::sound.play("Common:popup");
    director().runningScene()->addChild(popUp, popUpZ);
    popUp->show(Animation::FadeAndScale);
}

void P002_PopChooseLayer::onClickOkButton() {
    onClickClose();
    notifications().post(goNotification, make<Boxed<int>>(intoGameNo_));
}

} // namespace kovra
