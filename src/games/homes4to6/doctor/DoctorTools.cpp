// Taking a tool from the shelf and putting it back, and the hand that brings the tray.
#include "core/scene/Usable.h"
#include "games/homes4to6/doctor/P009_HealthCare.h"

namespace kovra {

namespace {

constexpr int heldToolZ = 10000;
enum HandTag { SlideInTag = 5525, SlideOutTag = 5526 };
// From the left edge of the window.
constexpr float handShownX = 100;
constexpr float handHiddenX = -200;

// How far each tool steps out from under the finger, in the order of the tags.
const Vec2 liftOffsets[] = {{-25, 15}, {-40, 40}, {-20, 20}, {-20, 20},
                            {-20, 20}, {-20, 20}, {-20, 10}, {-30, 30}};

} // namespace

// The rest of the touch, its release included, is ignored.
void P009_HealthCare::takeFromFinger(HXBase* thing) {
    thing->setMoveAble(false);
    thing->cancelThisTouch({});
}

// A pack or plaster in progress bars the other tools but not its own, so that another picture can
// still be chosen.
bool P009_HealthCare::isBlocked(HXSprite* icon) {
    return recordOf(icon).done || toolOut_ || (applyingMedicine_ && icon->tag() != ColdMedicine) ||
           (applyingPlasters_ && icon->tag() != Plaster);
}

// A thorn is pulled, then its wound is cleaned, then it gets a plaster.
HXSprite* P009_HealthCare::missingPrerequisite(Tool kind) {
    // Relies on the tags rising in the order tweezers, cotton, plaster, with the tools that need
    // no preparation after them. For the plaster, with the thorns pulled but the wounds not
    // cleaned, the result is the cotton.
    if (kind > Plaster) return nullptr;
    for (Tool earlier : {Tweezers, Cotton}) {
        if (earlier < kind && !recordOf(tool(earlier)).done) return tool(earlier);
    }
    return nullptr;
}

// A refused tool stays on the shelf. When an earlier step is missing, the tool for that step
// shakes to show what to take first.
bool P009_HealthCare::onToolItemTouchAble(Node* node, HXTouchEvent* event) {
    const auto kind = static_cast<Tool>(node->tag());
    HXSprite* icon = tool(kind);
    if (isBlocked(icon)) {
        Common::sound.play("Common:0009");
        return false;
    }
    stopHandMoveGuide();
    Common::sound.play("Common:0015");
    if (HXSprite* first = missingPrerequisite(kind)) {
        Common::sound.play("Common:0010");
        shakeNodeWithRotateBy(first);
        return false;
    }
    pickUp(icon, event->touchPoint);
    return true;
}

void P009_HealthCare::pickUp(HXSprite* icon, Vec2 finger) {
    const auto hintAt = [this](const std::string& bone) { showHint(patient_->getBoneWorldPosition(bone)); };
    const auto leaveOnShelf = [icon](Node* holder) {
        holder->setPosition(icon->position());
        holder->setVisible(true);
    };
    // Some icons are only carriers while they are out: what the child sees is a prop that follows them.
    const auto replaceBy = [icon](auto& prop, Vec2 offset, bool followScale) {
        // The icon is hidden but still gets the touches and is what the treatments test, so the
        // prop has to follow it for as long as it is out.
        icon->setVisible(false);
        prop->setVisible(true);
        prop->setPosition(icon->position() + offset);
        prop->followNode(icon, offset, followScale, true);
    };

    setUsable(icon, true);
    // Set before the switch, because the cotton tip copies this z.
    icon->setZ(heldToolZ);
    // The tags must run on from `Tweezers` without gaps to fit the table. With the finger at (300,
    // 200), the tweezers take entry 0, (-25, 15), and go to (275, 215).
    icon->runAction(moveTo(0.1f, finger + liftOffsets[icon->tag() - Tweezers]));
    switch (static_cast<Tool>(icon->tag())) {
    case Tweezers:
        icon->loadSpriteTextureAddSuffix("_", tweezersOpen, false);
        return hintAtUntouched(thorns_);
    case Cotton:
        leaveOnShelf(cottonJar_);
        replaceBy(cottonTip_, {}, false);
        // The tip does not follow the icon's scale, so this size lasts while it is carried.
        cottonTip_->setScale(0.6f);
        cottonTip_->setZ(icon->z());
        icon->runAction(rotateTo(0.1f, -45));
        return hintAtUntouched(wounds_);
    case Plaster: return hintAtUntouched(redMarks_);
    case ColdMedicine: return hintAt(foreheadBone);
    case Drip: return hintAt(dripBone);
    case Injection: replaceBy(syringe_, {-50, 50}, false); return hintAt(injectionBone);
    case Tissue:
        leaveOnShelf(tissueBox_);
        icon->loadSpriteTexture(picturePath(tissuePicture));
        return hintAt(noseBone);
    case Stethoscope: replaceBy(chestPiece_, {}, true); return hintAt(chestBone);
    }
}

void P009_HealthCare::hintAtUntouched(const Sprites& symptoms) {
    for (const HXSprite* symptom : symptoms) {
        // A wound that has been dabbed once has tag 1 and gets no hint.
        if (symptom->tag() < 1) showHint(symptom->worldPosition());
    }
}

bool P009_HealthCare::onToolItemWillMoveTo(Node* node, HXTouchEvent*) {
    const auto kind = static_cast<Tool>(node->tag());
    if (recordOf(tool(kind)).done) return false;
    // Set before the treatment, which may send the tool back to the shelf. Setting it afterwards
    // could undo the reset in `onNotifyOverToolRestored` and leave the other tools blocked.
    toolOut_ = true;
    if (treatWith(kind)) hideHintsUnder(node);
    return true;
}

void P009_HealthCare::onToolItemTouchEnded(Node* node, HXTouchEvent*) {
    hideHint();
    restoreToolStatus(node);
    if (node->tag() != Tweezers) return;
    tool(Tweezers)->loadSpriteTextureRemoveSuffix("_");
    // A thorn still in the tweezers when they are let go has not been dealt with and returns to
    // its place.
    if (heldThorn_) putThornBack();
}

// Runs when a tool is back on the shelf. The props are hidden only now, so that they ride back
// with their icon, and clearing `toolOut_` lets the next tool be taken.
void P009_HealthCare::onNotifyOverToolRestored(Node* node) {
    PBase::onNotifyOverToolRestored(node);
    // After the handover the scene must stay disabled, whatever the base class has just done.
    if (handedOver_) setEnabled(false, true);
    toolOut_ = false;
    HXSprite* icon = tool(static_cast<Tool>(node->tag()));
    icon->setVisible(true);
    switch (icon->tag()) {
    case Cotton:
        cottonJar_->setVisible(false);
        cottonTip_->setVisible(false);
        break;
    case ColdMedicine: setUsable(icon, true); break;
    case Injection: syringe_->setVisible(false); break;
    case Tissue:
        tissueBox_->setVisible(false);
        icon->loadSpriteTexture(picturePath(tissueBoxPicture));
        break;
    case Stethoscope: chestPiece_->setVisible(false); break;
    }
    checkOneStepIsOK(icon);
}

Vec2 P009_HealthCare::handPlace(float worldX) const {
    // The x is measured in the window and converted to the layout's space; the hand keeps its
    // height.
    return sceneJson_->toNode({worldX, hand_->worldPosition().y});
}

bool P009_HealthCare::isHandSlidingIn() const {
    return hand_->actionWithTag(SlideInTag) != nullptr;
}

// During a slide out the wish is only noted, and `hideHand` fulfils it at its end. A hand that is
// sliding in, or stands within 1 of its place, is left alone.
void P009_HealthCare::showHand() {
    if (hand_->actionWithTag(SlideOutTag)) {
        showHandAgain_ = true;
        return;
    }
    const Vec2 place = handPlace(handShownX);
    if (!isHandSlidingIn() && glm::distance(hand_->position(), place) > 1)
        hand_->runAction(moveTo(0.5f, place), SlideInTag);
}

void P009_HealthCare::hideHand(std::function<void()> callback) {
    constexpr float slideSeconds = 0.4f;
    Common::sound.play("Common:0006");
    // Moves add up: one that was still running would leave the hand short of its place.
    hand_->stopAllActions();
    hand_->runAction(moveTo(slideSeconds, handPlace(handHiddenX)), SlideOutTag);
    // The wait is 1 s with a callback and 0.9 s without, both longer than the slide, so the hand
    // is out of the window by then.
    runAction(after(slideSeconds + (callback ? 0.6f : 0.5f), [this, callback] {
        // The callback comes before the hand's return, so what rode away on the tray is hidden
        // before the tray is seen again.
        if (callback) callback();
        if (std::exchange(showHandAgain_, false)) showHand();
    }));
}

} // namespace kovra
