// Plasters and cold packs. Each is chosen in a panel, stays on until its symptom has faded, and is then
// carried to the tray. Choosing again gives the one that is on the new picture and starts its wait afresh.
#include "core/scene/Usable.h"
#include "core/state/GameManager.h"
#include "games/homes4to6/doctor/P009_HealthCare.h"
#include "games/homes4to6/doctor/P009_HealthCare_ChoosePanel.h"

#include <algorithm>

namespace kovra {

namespace {

using Panel = P009_HealthCare_ChoosePanel;

enum Z { PlasterZ = 200, SparkleZ = 1000, MedicineZ = 1001, CarriedZ = 2000 };
enum Tag {
    FlyBackTag = 1002,
    MedicineTag = 1100,
    PlasterTag = 1101,
    FeverFadeTag = 5523,
    MarkFadeTag = 5524
};

constexpr float markReach = 50;
constexpr float trayReach = 50;
constexpr float healingSeconds = 5;

void setSparkling(Node* dressing, bool sparkling) {
    if (Node* sparkles = dressing->childWithTag(defaultParticleTag)) sparkles->setVisible(sparkling);
}

// Stopping the earlier action with this tag also drops its `then`, so a symptom has one wait at a
// time. A dressing chosen again 3 s into the 5 s fade is offered 8 s after the first choice, and
// only once.
void heal(Node* symptom, int tag, std::function<void()> then) {
    symptom->stopActionsWithTag(tag);
    symptom->runAction(sequence(fadeOut(healingSeconds), call(std::move(then))), tag);
}

} // namespace

// Notes the bone of the first red mark within reach in `plasterBone_`, which
// `callBackChooseOneTie` reads once a picture has been chosen. The result is false even on a hit;
// the hint is hidden here instead.
bool P009_HealthCare::usePlaster() {
    HXSprite* icon = tool(Plaster);
    const auto mark =
        std::ranges::find_if(redMarks_, [icon](Node* each) { return GetDistance(each, icon) < markReach; });
    if (mark == redMarks_.end()) return false;
    hideHint();
    plasterBone_ = (*mark)->getUserString();
    Panel::showPanelChoose(Panel::plasters);
    takeFromFinger(icon);
    restoreToolStatus(icon, 0);
    icon->setScale(0);
    icon->runAction(scaleTo(0.5f, 1));
    return false;
}

bool P009_HealthCare::useColdMedicine() {
    HXSprite* icon = tool(ColdMedicine);
    // A pack chosen now would be stuck on the tray, out of reach, and bar every other tool.
    if (medicine_ && medicine_->getFollowingNode()) return false;
    if (!isOneCollideWithOne(patient_->getBoneWorldPosition(foreheadBone), icon)) return false;
    Panel::showPanelChoose(Panel::medicines);
    takeFromFinger(icon);
    icon->runAction(after(0.5f, [this, icon] {
        restoreToolStatus(icon, 0);
        icon->runAction(scaleTo(0.5f, 1));
    }));
    return true;
}

// The user string keeps the panel's kind, by which `showTie` later picks the sound.
HXSprite* P009_HealthCare::createDressing(const std::string& kind, int tag, int z) {
    HXSprite* dressing = HXSprite::create(GameManager::sharedGameManager()->getChooseName());
    dressing->setUserString(kind);
    dressing->noClickMoveEffect();
    sceneJson_->addChild(dressing, z, tag);
    playParticle("particles/warn02.plist", dressing, dressing->contentSize().center(), SparkleZ);
    return dressing;
}

// A short-lived copy plays the landing while the real dressing is hidden. That way one node keeps
// its bone and its touch handlers however often the picture is changed. It stays unusable until
// `heal` has run its course.
void P009_HealthCare::applyDressing(HXSprite* dressing, const std::string& bone, int z, float scale) {
    const std::string& picture = GameManager::sharedGameManager()->getChooseName();
    dressing->loadSpriteTexture(picture);
    dressing->setVisible(false);
    setSparkling(dressing, false);
    setUsable(dressing, false);

    HXSprite* copy = HXSprite::create(picture);
    // `showTie` moves the copy by -30 and then by -20, which uses up these 50, so it ends where
    // the bone was when the picture was chosen.
    copy->setPosition(boneInLayout(bone) + Vec2(0, 50));
    copy->setScale(1.5f);
    sceneJson_->addChild(copy, z);
    showTie(dressing, copy, scale);
}

void P009_HealthCare::showTie(HXSprite* target, Node* copy, float scale) {
    // The `Ref` keeps the dressing alive until the copy's sequence is over. It appears with the
    // rotation and scale that the copy has reached, so the change from one to the other does not
    // show.
    const auto land = [target = Ref<HXSprite>(target), scale] {
        target->setRotation(90);
        target->setScale(scale);
        target->setVisible(true);
        Common::sound.play(target->getUserString() == Panel::medicines ? "P009:0016" : "P009:0023");
    };
    copy->runAction(sequence(spawn(moveBy(0.5f, {0, -30}), rotateBy(0.5f, 90), scaleTo(0.5f, 1.1f)),
                             spawn(scaleTo(0.1f, scale), moveBy(0.1f, {0, -20})), call(land), removeSelf()));
}

void P009_HealthCare::callBackChooseOneTie() {
    // A plaster bears the name of its bone, so a second choice for the same mark finds the plaster
    // already there and does not add another.
    auto* plaster = dynamic_cast<HXSprite*>(sceneJson_->childNamed(plasterBone_));
    if (!plaster) {
        plaster = createDressing(Panel::plasters, PlasterTag, PlasterZ);
        plaster->setName(plasterBone_);
        stickTo(plasterBone_, plaster, true, -30);
        bindPlasterTouches(plaster);
    }
    // Until the last plaster is off, this makes `isBlocked` refuse the other tools.
    applyingPlasters_ = true;
    applyDressing(plaster, plasterBone_, PlasterZ, 0.4f);
    for (HXSprite* mark : redMarks_) {
        if (mark->getUserString() == plasterBone_)
            heal(mark, MarkFadeTag, [this, plaster, mark] { offerPlaster(plaster, mark); });
    }
}

void P009_HealthCare::offerPlaster(HXSprite* plaster, HXSprite* mark) {
    mark->followNode(plaster, {}, true, true);
    setSparkling(plaster, true);
    setUsable(plaster, true);
    if (std::exchange(plasterGuideShown_, true)) return;
    showHand();
    // The hand takes 0.5 s to slide in, so the way is measured after 0.6 s, when the tray has come
    // to rest.
    runAction(after(0.6f, [this, plaster] {
        // The tray may stand above the plaster as well as below it (the heroine's hands lie lower), so the
        // angle comes from both parts of the way and not from their ratio alone.
        const Vec2 way = tray_->getPositionInNode(sceneJson_) - plaster->position();
        // A way of (-300, 300) gives 135 degrees and one of (300, -300) gives -45, though both
        // have the ratio -1.
        setMoveGuideParameter(plaster->position(), glm::length(way), glm::degrees(std::atan2(way.y, way.x)));
        showMoveGuide();
    }));
}

void P009_HealthCare::bindPlasterTouches(HXSprite* plaster) {
    plaster->setOnTouchAble([this, plaster] {
        Common::sound.play("Common:0015");
        // While bound, the plaster would go on following the patient's bone and not just the
        // finger.
        patient_->removeBindNode(plaster);
        plaster->setZ(CarriedZ);
        showHand();
        stopHandMoveGuide();
        setSparkling(plaster, false);
        return true;
    });
    plaster->setOnWillMoveTo([this, plaster] {
        // A tray that is still sliding in takes nothing; the test is repeated with the next move.
        if (isOneCollideWithOne(plaster, tray_) && !isHandSlidingIn()) putPlasterOnTray(plaster);
        return true;
    });
    plaster->setOnTouchEnded([this, plaster] {
        setUsable(plaster, false);
        setSparkling(plaster, true);
        // Two flights at once would add up and miss the bone, so a release during a flight starts
        // no other.
        if (plaster->actionWithTag(FlyBackTag)) return;
        // The bone may have moved during the 0.5 s of flight, so the plaster is bound on arrival,
        // at the place the bone has by then.
        const auto settle = [this, plaster] {
            stickTo(plaster->name(), plaster);
            plaster->setZ(PlasterZ);
            setUsable(plaster, true);
        };
        plaster->runAction(sequence(moveTo(0.5f, boneInLayout(plaster->name())), call(settle)), FlyBackTag);
    });
}

void P009_HealthCare::putPlasterOnTray(HXSprite* plaster) {
    // Comes first so that the release is ignored; otherwise the touch-ended handler would fly the
    // plaster back to its bone.
    takeFromFinger(plaster);
    plaster->setClickAble(false);
    plaster->followNode(tray_);
    // The mark goes at once, so that no new plaster can be chosen for it while this one rides away.
    std::erase_if(redMarks_, [plaster](HXSprite* mark) {
        const bool healed = mark->getUserString() == plaster->name();
        if (healed) mark->removeFromParent();
        return healed;
    });
    hideHand([this, plaster] {
        plaster->stopAllActions();
        plaster->setVisible(false);
        // The plasters before the last one stop here. The last completes the step and frees the
        // other tools, 1 s after it met the tray: 0.4 s of sliding and 0.6 s of waiting.
        if (++plastersRemoved_ < thornSpots) return;
        completeOneStep(tool(Plaster));
        checkOneStepIsOK(tool(Plaster));
        applyingPlasters_ = false;
    });
}

// There is a single pack, made at the first choice and given a new picture at later ones. Its
// touch handlers are therefore bound just once.
void P009_HealthCare::callBackChooseOneCold() {
    if (!medicine_) {
        medicine_ = createDressing(Panel::medicines, MedicineTag, MedicineZ);
        stickTo(foreheadBone, medicine_);
        bindMedicineTouches();
    }
    applyingMedicine_ = true;
    toolOut_ = false;
    medicine_->stopActionsWithTag(ScaleLoopTag);
    applyDressing(medicine_, foreheadBone, MedicineZ, 0.8f);
    // The pack can be taken off only from here on. A new choice before that restarts the fade and
    // puts this moment off.
    heal(fever_, FeverFadeTag, [this] {
        scaleNode(medicine_);
        tool(ColdMedicine)->runAction(scaleTo(0.5f, 1));
        setUsable(medicine_, true);
        setSparkling(medicine_, true);
        showHand();
        Common::sound.play("Common:0006");
    });
}

void P009_HealthCare::bindMedicineTouches() {
    medicine_->setOnTouchAble([this] {
        medicine_->stopActionsWithTag(ScaleLoopTag);
        // The pulse may have been stopped at any size.
        medicine_->setScale(1);
        medicine_->setZ(CarriedZ);
        patient_->removeBindNode(medicine_);
        Common::sound.play("Common:0006");
        showHand();
        return true;
    });
    medicine_->setOnWillMoveTo([this] {
        if (GetDistance(medicine_, tray_) < trayReach) putMedicineOnTray();
        return true;
    });
    medicine_->setOnTouchEnded([this] {
        // Keeps the pack from being grabbed in flight, before `settle` has bound it to the
        // forehead again.
        setUsable(medicine_, false);
        const auto settle = [this] {
            setUsable(medicine_, true);
            stickTo(foreheadBone, medicine_);
            scaleNode(medicine_);
        };
        medicine_->runAction(sequence(moveTo(0.5f, boneInLayout(foreheadBone)), call(settle)));
    });
}

void P009_HealthCare::putMedicineOnTray() {
    takeFromFinger(medicine_);
    medicine_->setClickAble(false);
    medicine_->followNode(tray_);
    // A fade that was still running would end by making the pack usable and pulsing again while it
    // rides away.
    fever_->stopAllActions();
    hideHand([this] {
        completeOneStep(tool(ColdMedicine));
        checkOneStepIsOK(tool(ColdMedicine));
        medicine_->stopAllActions();
        medicine_->setVisible(false);
        applyingMedicine_ = false;
    });
}

} // namespace kovra
