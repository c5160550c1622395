// Style, highlights and glitter. In each, an item of the menu brings a tool, and using the tool applies it.
#include "games/homes4to6/salon/P008_Hair.h"

#include "core/photos/PhotoCommands.h"
#include "core/state/FirstTime.h"
#include "core/state/GameManager.h"

namespace kovra {

namespace {

// The style tools at 800 lie above the menu at 500, and a tool in use rises above both to heldZ,
// 1000.
constexpr int menuZ = 500;
constexpr int styleLayerZ = 800;
constexpr std::int64_t longestUseMs = 2000;
// Indexed by the menu item, counted from 0, and giving the number of the tool. Item 0 brings
// style004 and item 2 brings style001. The length is also the menu's item count, so a new style
// needs an entry here.
constexpr int toolOfStyle[] = {4, 4, 1, 3, 3, 2, 1, 4};
// Skin 1 is the hair that she came with.
constexpr int firstStyleSkin = 2;
constexpr int highlightsForThirdStar = 3;

} // namespace

P008_Hair::Menu P008_Hair::menuOf(Phase phase) const {
    switch (phase) {
    case Style: return {"P008_hair_", static_cast<int>(std::size(toolOfStyle))};
    // Valid once a style has been applied, since the prefix follows the skin. The first style is
    // skin 2 and gives P008_style1_dye.
    case Highlights: return {fmt::format("P008_style{}_dye", model_->getSkinIndex() - 1), 3};
    default: return {"P008_magicTin_", 4};
    }
}

Pictures P008_Hair::menuPictures(Phase phase) const {
    const Menu menu = menuOf(phase);
    return ScrollLayer::pictures(menu.prefix, menu.count);
}

Pictures P008_Hair::scenePictures() const {
    return PBase::scenePictures().add(menuPictures(Style)).add(menuPictures(Glitter));
}

void P008_Hair::beginMenuPhase(Phase phase, bool rollIn, ScrollCallback onItem) {
    // The previous menu goes first, so there is one at a time. phase_ changes before the new menu
    // is made, because the Next button goes by it.
    if (menu_) menu_->removeFromParent();
    phase_ = phase;
    const Menu menu = menuOf(phase);
    menu_ = ScrollLayer::create(menu.prefix, ScrollDragDir::Left, menu.count, true, rollIn);
    if (!menu_) return;
    menu_->setPosition(ScrollLayer::parkingPlace(sceneJson_));
    sceneJson_->addChild(menu_, menuZ);
    menu_->setClickScrollItemEvent(std::move(onItem));
    menu_->show(0.5f);
}

// The choice is applied when the tool is let go, or after two seconds of moving it about.
void P008_Hair::bindStylingTool(HXBase* tool, bool tapTakesTime, std::function<void()> onTouch,
                                void (P008_Hair::*apply)()) {
    Node* node = tool->nodeInstance();
    const auto finish = [=, this] {
        // Applying a choice puts the tool away and so hides it. The test keeps a second call from
        // applying it again, for instance when a delayed tap ends after Next has hidden the tool.
        if (node->isVisible()) (this->*apply)();
    };
    // These are the properties that putAway goes back to, so the tool must be in its resting place
    // when it is bound.
    tool->saveCurrentProperties();
    tool->noClickMoveEffect()->setClickAble(true);
    tool->setOnTouchAble([=, this] {
        touchStartTime_ = HXUtils::millisecond();
        // Ends the pulsing that offerTool began, and the next line undoes whatever size it had
        // reached.
        node->stopAllActions();
        tool->restoreSavedScale();
        node->setZ(heldZ);
        stopHandMoveGuide();
        model_->playParticleWithUsedTool("particles/008tool001.plist");
        onTouch();
        return true;
    });
    tool->setOnWillMoveTo([=, this](Node*, HXTouchEvent* event) {
        // The time is checked when the finger moves: at 1999 ms the tool still follows, and the
        // first move from 2000 ms on ends the touch. A finger held still applies the choice when
        // it lifts.
        if (HXUtils::millisecond() - touchStartTime_ < longestUseMs) return true;
        tool->cancelThisTouch(event->touch);
        finish();
        return false;
    });
    tool->setOnTouchEnded([=, this] {
        // A drag, or a tap on a tool that needs no time, is applied at once. Otherwise the tool is
        // disabled and its animation gets 1.5 seconds; putAway enables it again.
        if (!tapTakesTime || !tool->isClick()) return finish();
        tool->setEnabled(false, true);
        runAction(after(1.5f, finish));
    });
}

void P008_Hair::offerTool(Node* tool) {
    tool->setVisible(true);
    playParticleAndEffectFromToolShowed(tool);
    startGuideFrom(sceneJson_->toNode(tool->worldPosition()));
}

void P008_Hair::putAway(HXBase* tool) {
    tool->nodeInstance()->setVisible(false);
    tool->setEnabled(true, true);
    tool->restoreSavedPosition(0.01f);
    tool->restoreSavedZOrder();
}

HXSkeletonAnimation* P008_Hair::styleTool(int number) const {
    return sceneJson_->getSubSkeleton(HXUtils::stringAddInt("style", number, 3));
}

void P008_Hair::onToolLayerMoveBackEnded() {
    HXLayer* tools = sceneJson_->getSubLayer("stylelayer");
    beginMenuPhase(Style, takeFirstTime(FirstTime::HairMenus), [=, this](ScrollItem* cell) {
        // While a tapped tool is finishing, the layer is disabled and other items cannot swap the
        // tool.
        if (tools->isEnabled()) setHairStyleToolVisible(toolOfStyle[cell->getItemIndex()]);
    });
    tools->setZ(styleLayerZ);
    // The layer is bound rather than the single tools, so one set of handlers serves whichever
    // tool is shown on it.
    bindStylingTool(
        tools, true, [this] { playStyleToolAni(); }, &P008_Hair::changePrincessHairStyle);
}

void P008_Hair::setHairStyleToolVisible(int number) {
    // Items may share a tool: 0 and 1 both use number 4, which then stays out. The style still
    // follows the menu, because the selection is read when the tool is applied.
    if (number == shownStyleTool_) return;
    stopSyleToolAni();
    shownStyleTool_ = number;
    // The layer was hidden by putAway if a style has been applied before.
    sceneJson_->getSubNode("stylelayer")->setVisible(true);
    offerTool(styleTool(number));
}

void P008_Hair::playStyleToolAni() {
    HXSkeletonAnimation* tool = styleTool(shownStyleTool_);
    if (!tool) return;
    Common::sound.play("Common:button");
    tool->stopAllActions();
    tool->restoreSavedScale();
    tool->playAnimation(HXUtils::stringAddInt("aniTool", shownStyleTool_, 3), true);
    showEffect(tool, true);
}

void P008_Hair::stopSyleToolAni() {
    // Clearing the number lets the same tool be offered again. A lookup that finds nothing, as
    // when no tool is out, ends here.
    HXSkeletonAnimation* tool = styleTool(std::exchange(shownStyleTool_, 0));
    if (!tool) return;
    tool->setVisible(false);
    tool->stopAllActions();
    tool->restoreSavedPosition();
    tool->stopAllAnimation();
    tool->setToSetupPose();
    showEffect(tool, false);
}

void P008_Hair::changePrincessHairStyle() {
    Common::sound.play("P008:0012_princess");
    Common::sound.play("Common:0019");
    // Stopped first, since this needs the number of the shown tool; the layer that holds it is put
    // away afterwards.
    stopSyleToolAni();
    putAway(sceneJson_->getSubBase("stylelayer"));
    // Item 0 gives skin 2, as skin 1 is not on the menu.
    model_->setPrincessSkin(menu_->getItemSelectIndex() + firstStyleSkin, true);
    playParticle("particles/yanhua.plist", model_, model_->position() + Vec2(0, 900), heldZ);
    Common::sound.play("Common:0073");
    setProgressStarNum(2, false);
    showNextButton();
}

void P008_Hair::onHairStyleScrollMoveBackEnded() {
    HXSprite* brush = sceneJson_->getSubSprite("lightstool");
    beginMenuPhase(Highlights, false, [=, this] {
        // With the brush already out, another item changes just the colour that will be applied,
        // since the selection is read at the end.
        if (!brush->isVisible()) offerTool(brush);
    });
    const auto onTouch = [brush] {
        showEffect(brush, true);
        Common::sound.play("Common:button");
    };
    bindStylingTool(brush, false, onTouch, &P008_Hair::changePrincessHairLights);
}

void P008_Hair::changePrincessHairLights() {
    Common::sound.play("P008:0013_princess");
    Common::sound.play("Common:0021");
    HXSprite* brush = sceneJson_->getSubSprite("lightstool");
    showEffect(brush, false);
    putAway(brush);
    model_->setPrinceHairLights(menu_->getItemSelectIndex() + 1, true);
    // Applications are counted, not different colours, so using one colour three times also earns
    // the star.
    if (++highlightChanges_ >= highlightsForThirdStar) setProgressStarNum(3, true);
}

void P008_Hair::onHairLightsScrollMoveBackEnded() {
    beginMenuPhase(Glitter, false, [this] { onClickHairSprayItem(); });
    HXSkeletonAnimation* tin = sceneJson_->getSubSkeleton("spraytool");
    // The sound starts with the touch and is repeated whenever the animation completes a round,
    // until addSprayIntoHair stops it.
    tin->setCompleteListener([](int, int) { Common::sound.play("P008:0016"); });
    const auto onTouch = [tin] {
        Common::sound.play("P008:0016");
        tin->playAnimation("aniTin", true);
    };
    bindStylingTool(tin, true, onTouch, &P008_Hair::addSprayIntoHair);
}

void P008_Hair::onClickHairSprayItem() {
    HXSkeletonAnimation* tin = sceneJson_->getSubSkeleton("spraytool");
    const int chosen = menu_->getItemSelectIndex() + 1;
    // The enabled test comes first, so that a tap refused while the tin is busy leaves shownTin_
    // alone. Choosing the tin that is already out does nothing.
    if (!tin->isEnabled() || std::exchange(shownTin_, chosen) == chosen) return;
    tin->clearSkin();
    tin->setToSetupPose();
    tin->setSkin(std::to_string(chosen));
    offerTool(tin);
}

void P008_Hair::addSprayIntoHair() {
    Common::sound.play("P008:0016");
    HXSkeletonAnimation* tin = sceneJson_->getSubSkeleton("spraytool");
    putAway(tin);
    tin->stopAllAnimation();
    tin->setToSetupPose();
    // Forgets the tin, so that the same item can bring it out again.
    shownTin_ = 0;
    model_->addParticleIntoModelHair(menu_->getItemSelectIndex() + 1);
    if (!std::exchange(sprayVoicePlayed_, true)) Common::sound.play("P008:0008_princess");
}

void P008_Hair::onClickNextButton() {
    // Next has no effect during washing. The limit of two seconds also covers the 0.8 seconds
    // before the following menu appears.
    if (phase_ < Style || !HXUtils::canClick("click008next", 2000)) return;
    PBase::onClickNextButton();
    if (phase_ == Glitter) {
        // The hair is recorded only when the change of scene is accepted.
        if (Loading::gotoScene(GameNumber::GroupPhoto)) gotoPhotoBefore();
        return;
    }
    stopHandMoveGuide();
    // Hiding the tool also cancels a tap that is still waiting, because its finish tests
    // visibility.
    sceneJson_->getSubNode(phase_ == Style ? "stylelayer" : "lightstool")->setVisible(false);
    if (menu_) menu_->moveOutSideScene(0, false);
    // The skin is settled now, so the prefix for the highlights is known and their pictures can be
    // held before the menu needs them.
    if (phase_ == Style) holdPictures(menuPictures(Highlights));
    runAction(after(0.8f, [this] {
        // phase_ still names the stage being left; beginMenuPhase changes it inside these calls.
        phase_ == Style ? onHairStyleScrollMoveBackEnded() : onHairLightsScrollMoveBackEnded();
    }));
}

void P008_Hair::gotoPhotoBefore() {
    // Disabled so that no more touches change the hair while its skin, highlight and tin numbers
    // go into the command.
    setEnabled(false, true);
    auto* hair = make<GameMakeHairToPhotoCommand>();
    hair->setSkinIndex(model_->getSkinIndex());
    hair->setLightsIndex(model_->getLightsIndex());
    hair->setTinIndex(model_->getTinIndex());
    hair->setFileName("game/03_minigame/bg/bgshot008.png");
    GameManager::sharedGameManager()->pushGameCommandIntoGame(hair, true);
    putSaveStarCommand(false);
}

} // namespace kovra
