// What the tools do to the patient, one drag step at a time.
#include "games/homes4to6/doctor/P009_HealthCare.h"

namespace kovra {

namespace {

// Kept in the node tag of a thorn. Only InSkin thorns can be gripped, so one that lies on the tray
// is not picked up again while the hand carries it off.
enum ThornTag { InSkin, InTweezers, OnTray };

// How near each tool must come.
constexpr float thornReach = 30;
constexpr float trayReach = 40;
constexpr float woundReach = 20;
constexpr float dripReach = 80;
constexpr float injectionReach = 40;
constexpr float chestReach = 20;

constexpr int dabsPerWound = 3;
constexpr int opacityPerWipe = 5;
// A nose that starts at an opacity of 255, for example, stands at exactly 30 after 45 wipes, which
// is not yet dry. The 46th gives 25, so useTissue sets it to 0 and ends the treatment.
constexpr int dryOpacity = 30;

} // namespace

bool P009_HealthCare::treatWith(Tool kind) {
    switch (kind) {
    case Tweezers: return useTweezers();
    case Cotton: return useCotton();
    case Plaster: return usePlaster();
    case ColdMedicine: return useColdMedicine();
    case Drip: return useDrip();
    case Injection: return useInjection();
    case Tissue: return useTissue();
    case Stethoscope: return useStethoscope();
    }
    return false;
}

// The treatment counts once the tool is back on the shelf.
void P009_HealthCare::finishTreatment(Tool kind) {
    // completeOneStep only lowers the count in the tool's record. The tick and the star come from
    // checkOneStepIsOK, which is a separate call.
    HXSprite* icon = tool(kind);
    takeFromFinger(icon);
    hideHint();
    completeOneStep(icon);
    restoreToolStatus(icon);
}

// White lifts the waiting tint that initTools gave to the cotton and the plaster.
void P009_HealthCare::offerNext(HXSprite* icon) {
    icon->setColor(Rgb::white());
    playNodeScaleAni(icon, 1, 1.5f);
}

bool P009_HealthCare::useTweezers() {
    // While a thorn is held, a step tests nothing but the tray, so the tweezers carry one thorn at
    // a time. The thorn is not laid down while the hand is still sliding in, and even a step that
    // lays it down returns false.
    if (heldThorn_) {
        if (GetDistance(heldThorn_, tray_) < trayReach && !isHandSlidingIn()) putThornOnTray();
        return false;
    }
    for (HXSprite* thorn : thorns_) {
        if (thorn->tag() != InSkin || GetDistance(thorn, tweezersGrip_) >= thornReach) continue;
        takeThorn(thorn);
        return true;
    }
    return false;
}

void P009_HealthCare::takeThorn(HXSprite* thorn) {
    heldThorn_ = thorn;
    thorn->setTag(InTweezers);
    // The thorn leaves the patient's bone before it follows the grip, so that two owners do not
    // both move it.
    patient_->removeBindNode(thorn);
    thorn->followNode(tweezersGrip_, {}, true, true);
    // The closed tweezers are drawn with a thorn of their own.
    thorn->setVisible(false);
    tool(Tweezers)->loadSpriteTextureAddSuffix("_", tweezersWithThorn, false);
    showHand();
    hideHint();
    playTreatmentObjectAnimation(AniPlayType::PainReaction, false);
    Common::sound.play("P009:0015");
    say({"P009:0009_princess", "P009:0025", "P009:0026"});
}

void P009_HealthCare::putThornOnTray() {
    // The exchange empties heldThorn_ at once, which lets the tweezers grip again. The local
    // reference, copied into the callback below, keeps the thorn alive after it is erased from
    // thorns_.
    const Ref<HXSprite> thorn = std::exchange(heldThorn_, nullptr);
    Common::sound.play("P009:0017");
    thorn->setTag(OnTray);
    thorn->setVisible(true);
    thorn->followNode(tray_, {}, true, true);
    tool(Tweezers)->loadSpriteTextureRemoveSuffix("_");
    hideHand([this, thorn] {
        std::erase(thorns_, thorn);
        thorn->setOpacity(0);
        // With three thorn spots, the callbacks for the first and second thorn stop here. The
        // third offers the cotton and finishes the tweezers.
        if (++thornsOnTray_ < thornSpots) return;
        offerNext(tool(Cotton));
        tool(Tweezers)->loadSpriteTextureRemoveSuffix("_");
        finishTreatment(Tweezers);
    });
}

// Undoes takeThorn when the thorn has not reached the tray. Call it only while a thorn is held.
// The bone it returns to is named in the thorn's user string.
void P009_HealthCare::putThornBack() {
    const Ref<HXSprite> thorn = std::exchange(heldThorn_, nullptr);
    hideHand();
    thorn->followNode(nullptr);
    thorn->setVisible(true);
    thorn->setTag(InSkin);
    stickTo(thorn->getUserString(), thorn);
}

bool P009_HealthCare::useCotton() {
    bool useful = false;
    for (HXSprite* wound : wounds_) {
        if (GetDistance(cottonTip_, wound) >= woundReach) continue;
        useful = true;
        playTreatmentObjectAnimation(AniPlayType::Sad, false);
        // The wound's tag counts its dabs. One drag step can dab several wounds if they all lie
        // within reach of the tip.
        wound->setTag(wound->tag() + 1);
        // Testing for equality makes the healing run once for a wound: dabs one and two stop here,
        // the third starts the fade, and later ones only raise the tag.
        if (wound->tag() != dabsPerWound) continue;
        playParticle("particles/magic.plist", wound, wound->contentSize().center(), 1000);
        wound->runAction(fadeOut(0.5f));
        Common::sound.play("P009:0021");
        if (++woundsCleaned_ < thornSpots) continue;
        finishTreatment(Cotton);
        offerNext(tool(Plaster));
    }
    return useful;
}

bool P009_HealthCare::useDrip() {
    HXSprite* icon = tool(Drip);
    if (glm::distance(boneInLayout(dripBone), icon->position()) >= dripReach) return false;
    takeFromFinger(icon);
    icon->setVisible(false);
    drip_->setVisible(true);
    stickTo(dripBone, drip_);
    const auto run = [this] {
        drip_->playAnimation("aniShuye", true, 0);
        Common::sound.play("P009:0022");
    };
    const auto finish = [this, icon] {
        icon->setVisible(true);
        finishTreatment(Drip);
    };
    // The whole run takes about 4.5 seconds: 0.3 to pop up, 3 of dripping, 0.7 of rest, 0.4 to
    // shrink away and 0.1 before the icon returns. The treatment is counted only at that end.
    drip_->runAction(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1), call(run),
                              after(3, [this] { drip_->stopAnimation(0); }), delay(0.7f), scaleTo(0.1f, 1.1f),
                              scaleTo(0.3f, 0), after(0.1f, finish)));
    return true;
}

bool P009_HealthCare::useInjection() {
    const Vec2 spot = boneInLayout(injectionBone);
    // The needle point is converted to the layout's coordinates, because boneInLayout gives the
    // bone in the same space.
    if (glm::distance(spot, syringePoint_->getPositionInNode(sceneJson_)) >= injectionReach) return false;
    HXSprite* icon = tool(Injection);
    takeFromFinger(icon);
    icon->setClickAble(false);
    icon->setPosition(spot + Vec2(40, -40));
    // The syringe must stop following before it is placed, or the node it follows would go on
    // setting its position.
    syringe_->followNode(nullptr);
    syringe_->setPosition(spot);
    const auto press = [this] {
        patient_->bindNodeToBone(syringe_, injectionBone, {10, -10});
        syringe_->setTimeScale(0.7f);
        syringe_->playAnimation("aniZhen", false, 1);
        Common::sound.play("P009:0018");
        playTreatmentObjectAnimation(AniPlayType::Pain, false);
    };
    // The two moves add up to (10, -10), the offset with which press then binds the syringe to the
    // bone, so that it stays in place as it changes owner.
    syringe_->runAction(sequence(moveBy(0.5f, {15, -15}), moveBy(1, {-5, 5}), call(press)));
    // The end of the injection animation, which does not loop, finishes the treatment. The moves
    // last 1.5 seconds, so the listener is set well before the animation starts.
    syringe_->setCompleteListener([this, icon](int, int) {
        syringe_->setVisible(false);
        icon->setVisible(true);
        finishTreatment(Injection);
    });
    return true;
}

bool P009_HealthCare::useTissue() {
    if (!isOneCollideWithOne(runningNose_, tool(Tissue))) return false;
    // The sound's row keeps it from starting while it plays.
    Common::sound.play("P009:0019");
    const int wetness = runningNose_->opacity() - opacityPerWipe;
    runningNose_->setOpacity(wetness < dryOpacity ? 0 : wetness);
    if (wetness < dryOpacity) finishTreatment(Tissue);
    return true;
}

bool P009_HealthCare::useStethoscope() {
    HXSprite* icon = tool(Stethoscope);
    if (glm::distance(boneInLayout(chestBone), icon->position()) >= chestReach) return false;
    takeFromFinger(icon);
    chestPiece_->followNode(nullptr);
    stickTo(chestBone, chestPiece_);
    const auto listen = [this] {
        heart_->playAnimation("animation", true, 0);
        // Beats sound at 0, 1.2 and 2.4 seconds. The third pause would last until 3.6, but finish
        // stops it at 3.
        heart_->runAction(repeat(sequence(call([] { Common::sound.play("P009:0020"); }), delay(1.2f)), 3));
    };
    // The tool goes home once the heart has gone.
    const auto finish = [this] {
        heart_->stopAnimation(0);
        // This also stops the sequence that called finish, which has no step left. The shrinking
        // must start after it, or it would be stopped too.
        heart_->stopAllActions();
        heart_->runAction(sequence(delay(0.5f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 0),
                                   call([this] { finishTreatment(Stethoscope); })));
    };
    heart_->runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1), call(listen), after(3, finish)));
    return true;
}

} // namespace kovra
