// Shower, dryer and comb. Each works once, as soon as it reaches the hair.
#include "games/homes4to6/salon/P008_Hair.h"

#include "core/scene/PUtils.h"

namespace kovra {

namespace {

// The tag records whether a tool has done its work. It changes from Unused to Worked in
// playToolAni and nothing here sets it back, so a tool can start its animation and advance the
// phase once.
enum ToolTag { Unused = 2812, Worked = 2813 };

// Move events arrive in quick succession while the comb is dragged, so the sound passes through a
// canClick gate under its own key instead of starting again at each event.
void playCombSound() {
    if (HXUtils::canClick("play3sound", 350)) Common::sound.play("P008:0019");
}

} // namespace

HXSprite* P008_Hair::washingTool(int number) const {
    return sceneJson_->getSubSprite(HXUtils::stringAddInt("tool", number));
}

// Saves each tool's resting state before any touch can reach it; onToolItemTouchEnded later
// returns the tool to that saved position and z order.
void P008_Hair::initHairToolEvent() {
    HXLayer* shelf = sceneJson_->getSubLayer("tool_layer");
    shelf->setPositionWorld({winSize_.width - 170, 0});
    // The saved position is the way out, not the present place. With a window 1024 wide the shelf
    // stands at 854 and its saved x is 1124 in world space, converted to the parent's space for
    // the moveTo in playToolCompletedAniEnded.
    shelf->setSavedPosition(shelf->parent()->toNode({winSize_.width + 100, 0}));
    for (const int number : {Shower, Dryer, Comb}) {
        HXSprite* icon = sceneJson_->getSubSprite(HXUtils::stringAddInt("tool", number, 3));
        icon->noClickMoveEffect()->setOnClick([=, this] { onClickToolIconSprite(icon, number); });
        HXSprite* tool = washingTool(number);
        tool->setTag(Unused);
        tool->saveCurrentProperties();
        addListener(tool);
        tool->setTouchSwallowsTouches(true);
    }
    HXSkeletonAnimation* water = sceneJson_->getSubSkeleton("water");
    water->followNode(washingTool(Shower), {}, true, true);
    water->setZ(heldZ);
    phase_ = Shower;
    resetHairToolEnableAndColor();
}

void P008_Hair::resetHairToolEnableAndColor() {
    // Past the comb there is no next tool, so the icons keep their last look.
    if (phase_ > Comb) return;
    for (const int number : {Shower, Dryer, Comb}) {
        HXSprite* icon = sceneJson_->getSubSprite(HXUtils::stringAddInt("tool", number, 3));
        number == phase_ ? icon->setShader(nullptr) : PUtils::changeNodeToGray(icon);
        icon->setEnabled(number == phase_, true);
    }
}

void P008_Hair::onClickToolIconSprite(HXSprite* icon, int number) {
    if (number != phase_) return;
    if (number == Shower) icon->setEnabled(false, true);
    HXSprite* tool = washingTool(number);
    // A second tap while the tool is already out, or after it has worked, must not bring it up
    // again.
    if (tool->isVisible() || tool->tag() == Worked) return;
    playNodeScaleAni(icon, 1, 1.5f);
    tool->setVisible(true);
    playParticleAndEffectFromToolShowed(tool);
}

bool P008_Hair::onToolItemTouchAble(Node* tool, HXTouchEvent* event) {
    if (tool != washingTool(phase_)) return false;
    // A tool that is already working may still be dragged, but its running state is left
    // untouched.
    if (tool->tag() == Worked) return true;
    stopHandMoveGuide();
    tool->setZ(heldZ);
    tool->stopAllActions();
    event->owner->restoreSavedScale();
    return true;
}

bool P008_Hair::onToolItemWillMoveTo(Node* tool, HXTouchEvent*) {
    const Node* hair = sceneJson_->getSubNode("layer");
    // Tests the tool's position as a point in the hair's own space, against a rectangle from the
    // origin to the content size. Leaving the hair never blocks the drag, as each path returns
    // true.
    if (!tool->isVisible() || !Rect({}, hair->contentSize()).contains(hair->toNode(tool->worldPosition())))
        return true;
    if (tool->tag() != Worked)
        playToolAni(tool);
    else if (phase_ == Comb)
        playCombSound();
    return true;
}

void P008_Hair::onToolItemTouchEnded(Node* tool, HXTouchEvent* event) {
    if (tool->tag() == Worked) return;
    tool->stopAllActions();
    event->owner->restoreSavedPosition(0.3f);
    event->owner->restoreSavedZOrder();
    startGuideFrom(event->owner->getSavedPosition());
    playParticleAndEffectFromToolShowed(tool);
}

void P008_Hair::playToolAni(Node* tool) {
    // Must come before anything else: further move events over the hair see Worked and can't start
    // the animation or schedule gotoNextHairStatus a second time.
    tool->setTag(Worked);
    tool->stopAllActions();
    showEffect(tool, true);
    if (phase_ == Shower) {
        Common::sound.play("P008:0009_princess");
        Common::sound.play("P008:0016");
        HXSkeletonAnimation* water = sceneJson_->getSubSkeleton("water");
        water->setVisible(true);
        water->playAnimation("aniWater", true, 1);
        water->setCompleteListener([](int, int) { Common::sound.play("P008:0016"); });
        model_->playShowWater();
        // Opacity hides the shower head while the node itself stays visible, so the isVisible test
        // still passes and the water keeps a node to follow.
        tool->setOpacity(0);
    } else if (phase_ == Dryer) {
        Common::sound.play("P008:00010_princess");
        Common::sound.play("P008:0018");
        model_->playFlyHairAni();
        model_->playHideWater();
    } else {
        Common::sound.play("P008:0011_princess");
        model_->playCleanConfuseHairAni();
        playCombSound();
    }
    runAction(after(phase_ == Shower ? 2.5f : 2, [this] { gotoNextHairStatus(); }));
}

void P008_Hair::gotoNextHairStatus() {
    if (phase_ == Shower) sceneJson_->removeSubNode("water");
    if (phase_ == Dryer) Common::sound.stop("P008:0018");
    playToolCompletedAni(HXUtils::stringAddInt("complete", phase_));
    washingTool(phase_)->setVisible(false);
    // The step relies on Shower, Dryer, Comb and Combed being consecutive. It also happens before
    // the mark's 0.35 second animation ends, so the comb's mark finds phase_ at Combed while the
    // two earlier marks do not.
    ++phase_;
    resetHairToolEnableAndColor();
}

void P008_Hair::playToolCompletedAni(const std::string& name) {
    HXSprite* mark = sceneJson_->getSubSprite(name);
    // Read before the animation so that the mark settles at its laid-out scale: 0.5 grows to 0.6
    // and returns to 0.5. The two moves cancel out as well.
    const float rest = mark->scale();
    Common::sound.play("Common:0067");
    mark->setVisible(true);
    mark->runAction(sequence(spawn(fadeIn(0.1f), moveBy(0.2f, {40, -25}), scaleTo(0.2f, 1.2f * rest)),
                             spawn(moveBy(0.15f, {-40, 25}), scaleTo(0.15f, rest)),
                             call([this] { playToolCompletedAniEnded(); })));
    playParticle("particles/magic.plist", mark->parent(), mark->position(), mark->z() + 1);
}

void P008_Hair::playToolCompletedAniEnded() {
    if (phase_ != Combed) return;
    setProgressStarNum(1, true);
    HXLayer* shelf = sceneJson_->getSubLayer("tool_layer");
    shelf->runAction(
        sequence(moveTo(0.5f, shelf->getSavedPosition()), call([this] { onToolLayerMoveBackEnded(); })));
    stopHandMoveGuide();
    showMaskLayer();
    runAction(after(0.1f, [this] { model_->replaceSkeletonIntoHairSkeleton(); }));
}

} // namespace kovra
