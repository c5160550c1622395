/*
 * Plays a gift in two steps: the box opens on a growing dress, then the dress is taken and flies
 * off. A tap or the timer started after the dialog's entrance can set off either step, and a flag
 * for each lets it run once, whichever comes first. The dress takes taps only when it has finished
 * growing. Taking it moves its sprite from the dialog to the dialog's parent, so the flight goes
 * on while the dialog closes.
 */
#include "core/dialogs/ClothDialog.h"

#include "core/scene/PBase.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "tables/ScrollItemTemplate.h"

namespace kovra {

namespace {

enum ActionTag { RevealTag = 1788, UnwrapAloneTag = 1999 };

constexpr float tiny = 0.01f;
constexpr float openedScale = 1.15f;

// In the space of the scene; where the scene shows no castle, the middle of the window.
Vec2 castlePosition(Node* scene) {
    // A scene of another type gives null here, and the window's centre is used. The result is in
    // the scene's own space because the dress is a child of the scene when it moves there.
    const auto* map = dynamic_cast<PBase*>(scene);
    const Node* castle = map && map->getSceneJson() ? map->getSceneJson()->getSubNode("castle001") : nullptr;
    return scene->toNode(castle ? castle->worldPosition() : windowSize().center());
}

// Empty where the home has no dress.
std::string clothOf(int home) {
    const std::string key = HXUtils::stringAddInt("P001_dress_", home + ClothDialog::dressesBeforeGifts, 3);
    const auto* row = ConfigDataTemplate<ScrollItemTemplate>::find(key);
    return row ? HXUtils::replace(row->iconFile, "dress", "giftdress") : "";
}

} // namespace

ClothDialog* ClothDialog::create(const std::string& file, int home) {
    return makeAndInit<ClothDialog>(file, home);
}

bool ClothDialog::init(const std::string& file, int home) {
    home_ = home;
    if (!TipDialog::init(file)) return false;
    box_ = getLayerJson()->getSubSprite("popgift02");
    lid_ = getLayerJson()->getSubSprite("popgift03");
    glow_ = getLayerJson()->getSubSprite("popgift04");
    cloth_ = getLayerJson()->getSubSprite("cloth");
    // With these four checked once, the later steps use them without asking again.
    if (!box_ || !lid_ || !glow_ || !cloth_) return false;
    initCloth();
    initBox();
    // Closing with the back key would skip the dress's flight.
    setKeyEscapeClose(false);
    return true;
}

Pictures ClothDialog::pictures(const std::string& file, int home) {
    // The same lookup as in initCloth, so the picture held ahead is the one loaded later.
    return HXLayerJsonPreload::picturesOf(file).add(clothOf(home));
}

void ClothDialog::initCloth() {
    if (const std::string cloth = clothOf(home_); !cloth.empty()) cloth_->loadSpriteTexture(cloth);
    cloth_->setScale(tiny);
}

void ClothDialog::initBox() {
    box_->setOnClick([this] { onClickBox(); });
    box_->noClickMoveEffect();
    // Saved before the bobbing begins: onClickBox stops the box somewhere between 0 and 15 above
    // this spot and moves it back.
    box_->saveCurrentPosition();
    PBase::playBubbleEffect(box_);
    box_->runAction(forever(sequence(moveBy(1, {0, 15}), moveBy(1, {0, -15}))));
    glow_->setOpacity(0);
    glow_->setScale(tiny);
}

void ClothDialog::onEnterTransitionFinished() {
    Common::sound.play("Common:0040_princess");
    TipDialog::onEnterTransitionFinished();
    // The delays add up: the box opens at 2 seconds and the dress is taken at 6. Opened by the
    // timer, the dress is ready at about 2.65, after 0.15 of waiting and 0.5 of growing. A tap on
    // the box leaves the timer running; its first call then finds opened_ set and does nothing.
    runAction(sequence(after(2, [this] { onClickBox(); }), after(4, [this] { onClickCloth(); })),
              UnwrapAloneTag);
}

void ClothDialog::onClickBox() {
    if (std::exchange(opened_, true)) return;
    box_->setEnabled(false, true);
    Common::sound.play("Common:0061");
    box_->stopAllActions();
    box_->runAction(ease(Ease::ElasticOut, spawn(moveTo(1, box_->getSavedPosition()),
                                                 scaleTo(1, box_->getSavedScale() * openedScale))));
    lid_->stopAllActions();
    // The longest part of the first step lasts 1 second, so box and lid start fading together
    // then, when the dress is already at full size.
    lid_->runAction(
        sequence(spawn(ease(Ease::ElasticOut, spawn(scaleTo(1, openedScale), moveBy(1, {80, 170}))),
                       rotateBy(0.8f, 30)),
                 call([this] { box_->runAction(fadeOut(0.2f)); }), fadeOut(0.2f)));
    runAction(after(0.15f, [this] { revealCloth(); }), RevealTag);
}

void ClothDialog::revealCloth() {
    glow_->runAction(sequence(spawn(scaleTo(0.5f, 1), fadeIn(0.5f)), showNode(), call([this] {
                                  glow_->runAction(forever(sequence(fadeTo(1.3f, 75), fadeTo(1.3f, 200))));
                              })));
    cloth_->runAction(sequence(ease(Ease::BackOut, scaleTo(0.5f, 1)), call([this] { offerCloth(); })));
}

void ClothDialog::offerCloth() {
    Common::sound.play("Common:0063");
    playParticle("particles/gift.plist", cloth_->parent(), cloth_->position(), 100);
    // Saved at full size, before the squashing starts; sendClothToCastle returns to this scale
    // from wherever the tap caught the dress.
    cloth_->saveCurrentScale();
    cloth_->noClickMoveEffect();
    cloth_->setOnClick([this] { onClickCloth(); });
    const float x = cloth_->scaleX();
    const float y = cloth_->scaleY();
    cloth_->runAction(forever(sequence(scaleTo(1, x * 0.85f, y), scaleTo(1, x, y * 0.85f))));
}

void ClothDialog::onClickCloth() {
    if (std::exchange(taken_, true)) return;
    stopActionsWithTag(UnwrapAloneTag);
    cloth_->setEnabled(false, true);
    cloth_->setOnClick({});
    // The dress must leave first: it needs the dialog's parent, and must not go down with the
    // dialog.
    sendClothToCastle();
    onClickClose();
}

// The dress leaves the dialog, which closes behind it.
void ClothDialog::sendClothToCastle() {
    HXSprite* dress = cloth_;
    // A position counts from the parent, so the place on screen is read before the move and set
    // again under the new parent.
    const Vec2 onScreen = dress->worldPosition();
    dress->removeFromParent();
    parent()->addChild(dress, PBase::dialogZ);
    dress->setPositionWorld(onScreen);
    dress->restoreSavedScale(0.3f);

    // Both steps capture the sprite and not the dialog, which may be gone by the time they run.
    const auto takeOff = [dress] {
        playParticle("particles/radian.plist", dress, {dress->contentSize().width / 2, 0}, 100);
    };
    const auto land = [dress] {
        Common::sound.play("Common:0065");
        playParticle("particles/dress.plist", dress->parent(), dress->position(), dress->z() + 1);
    };
    // The castle's place is worked out now, while the dialog still has its parent. The dress waits
    // 0.8 seconds, flies for 0.5 and fades for 0.5, then removes itself.
    dress->runAction(
        sequence(after(0.8f, takeOff),
                 spawn(moveTo(0.5f, castlePosition(parent())), scaleTo(0.5f, 0.15f), rotateBy(0.5f, 720)),
                 call(land), fadeOut(0.5f), hideNode(), removeSelf()));
}

} // namespace kovra
