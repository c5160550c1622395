// The patient: symptoms, animations and voices.
#include "core/characters/ModelBase.h"
#include "engine/scene/Notifications.h"
#include "games/homes4to6/doctor/P009_HealthCare.h"
#include "games/homes4to6/doctor/P009_HealthCare_ChoosePanel.h"

namespace kovra {

namespace {

// The three layers of a spot share one bone, so this order puts the thorn over the red mark and
// the red mark over the wound.
enum Z { WoundZ = 98, SymptomZ = 99, ThornZ = 100 };
constexpr int feverTag = 100;
constexpr int thornBones = 7;
constexpr char idleVoiceTimer[] = "idleVoice";

// Named for `picturePath`: the cotton's props, each thorn's three layers, and the cold's two symptoms.
constexpr char cottonTipPicture[] = "mian";
constexpr char cottonJarPicture[] = "mianiconb";
constexpr char woundPicture[] = "kizu";
constexpr char redMarkPicture[] = "cired";
constexpr char thornPicture[] = "ci";
constexpr char feverPicture[] = "fever";
constexpr char runningNosePicture[] = "biti";

// By `AniPlayType`. A name that ends in 0 has two variants, 01 and 02.
constexpr struct {
    const char* heroine;
    const char* pet;
} animationRows[] = {
    {"aniCure0", "aniGeneral_cure0"}, {"aniShoke", "aniGeneral_pain"},
    {"aniSickidle0", "aniSickidle0"}, {"aniSad0", "aniSad"},
    {"aniSad0", "aniGeneral_sad0"},   {"aniPain", "aniPain"},
    {"aniHappy", "aniHappy"},
};

} // namespace

// Every model number other than the two pets counts as a heroine, so a new pet has to be added
// here.
bool P009_HealthCare::isHeroine() const {
    return patientModelNo_ != Dog && patientModelNo_ != Cat;
}

// Fails before anything in the layout is changed if a room or the skeleton is missing. On success
// the patient has taken the place of "kovra" but is still invisible.
bool P009_HealthCare::initTreatObject(const std::string& name) {
    Node* bedroom = sceneJson_->getSubNode("bg001");
    Node* petRoom = sceneJson_->getSubNode("bg002");
    patient_ = createSkeleton(name);
    if (!bedroom || !petRoom || !patient_) return false;
    bedroom->setVisible(isHeroine());
    petRoom->setVisible(!isHeroine());

    // Has to come before the pet's shift below, which adds 300 to the position held after the
    // replacement.
    sceneJson_->replaceSubNode("kovra", patient_, true);
    if (isHeroine())
        patient_->setSkin("hair01");
    else
        patient_->setPositionY(patient_->position().y + 300);
    patient_->setScale(1.4f);
    patient_->playAnimation("aniSickidle01", true, patientTrack);
    patient_->noClickMoveEffect()->setOnClick([this] {
        // Only the voice is skipped while the patient is busy. The animation call is made
        // regardless and has its own test for that.
        if (!patientBusy_) say({"P009:0024_princess", "Common:0035", "Common:0036"});
        playTreatmentObjectAnimation(AniPlayType::SadTapped, false);
    });
    patient_->setVisible(false);
    return true;
}

// Has to stay in step with `bindNodeToBody`: a picture added there for a tool belongs in that
// tool's list here.
std::vector<std::string> P009_HealthCare::symptomPictures(Tool kind) {
    switch (kind) {
    case Cotton: return {cottonTipPicture, cottonJarPicture, woundPicture, redMarkPicture, thornPicture};
    case ColdMedicine: return {feverPicture};
    case Tissue: return {tissueBoxPicture, runningNosePicture};
    default: return {};
    }
}

// Adds the tool's props and symptoms, whose pictures `symptomPictures` lists.
void P009_HealthCare::bindNodeToBody(Tool kind) {
    using Panel = P009_HealthCare_ChoosePanel;
    if (kind == Cotton) {
        cottonTip_ = addPicture(cottonTipPicture, tool(Cotton)->z());
        cottonTip_->setAnchor({0.5f, 0.85f});
        cottonTip_->setVisible(false);
        cottonJar_ = addPicture(cottonJarPicture, tool(Cotton)->z());
        cottonJar_->setVisible(false);
        addThornSpots();
        // The notification's argument is not used. The picture comes from `GameManager` and the
        // bone from `plasterBone_`, so both must be set before the panel reports a choice.
        notifications().observe(this, Panel::plasterChosen, [this](Object*) { callBackChooseOneTie(); });
    } else if (kind == ColdMedicine) {
        fever_ = addPicture(feverPicture, SymptomZ);
        fever_->setTag(feverTag);
        stickTo(foreheadBone, fever_);
        notifications().observe(this, Panel::medicineChosen, [this](Object*) { callBackChooseOneCold(); });
    } else if (kind == Tissue) {
        tissueBox_ = addPicture(tissueBoxPicture, tool(Tissue)->z());
        tissueBox_->setVisible(false);
        runningNose_ = addPicture(runningNosePicture, SymptomZ);
        runningNose_->setTag(Tissue);
        stickTo(noseBone, runningNose_);
    }
}

// The tag of a wound counts its dabs, and that of a thorn says where it is.
void P009_HealthCare::addThornSpots() {
    // The picks differ from each other and run from 0 to 6, so no bone gets two thorns. Pick 0
    // becomes "thorn01" and pick 6 "thorn07".
    for (int pick : permutation(thornBones, thornSpots)) {
        const std::string bone = fmt::format("thorn{:02}", pick + 1);
        const auto add = [&](const std::string& picture, int z, bool turns) {
            HXSprite* symptom = addPicture(picture, z);
            // Tag 0 marks the symptom as untouched, which is what `hintAtUntouched` looks for.
            symptom->setTag(0);
            // The bone's name ties the layers of a spot together; the plaster code finds the red
            // mark by it.
            symptom->setUserString(bone);
            stickTo(bone, symptom, turns);
            return symptom;
        };
        wounds_.emplace_back(add(woundPicture, WoundZ, true));
        redMarks_.emplace_back(add(redMarkPicture, SymptomZ, true));
        thorns_.emplace_back(add(thornPicture, ThornZ, false));
    }
}

// Any earlier binding is removed first, so this also serves to bind a node again after it was
// carried. The position is set at once, in the layout's space, where the dressings live as well.
void P009_HealthCare::stickTo(const std::string& bone, Node* node, bool turnsWithIt, float turn) {
    patient_->removeBindNode(node);
    patient_->bindNodeToBone(node, bone, {}, turnsWithIt, turn);
    node->setPosition(boneInLayout(bone));
}

Vec2 P009_HealthCare::boneInLayout(const std::string& bone) const {
    return sceneJson_->toNode(patient_->getBoneWorldPosition(bone));
}

std::string P009_HealthCare::animationFor(AniPlayType type) const {
    // The enum's value is the row number, so the rows must keep the order of `AniPlayType`.
    const auto& row = animationRows[static_cast<int>(type)];
    const std::string name = isHeroine() ? row.heroine : row.pet;
    // "aniCure0" becomes "aniCure01" or "aniCure02" at random, while "aniPain" stays as it is.
    return name.ends_with('0') ? name + std::to_string(HXUtils::randomInt(2) + 1) : name;
}

// A call while the patient is busy leaves the running animation alone but still replaces the
// listener, so the newest `loop` decides what happens at its end. With `loop` false, the patient
// then becomes free and goes back to the sick idle.
void P009_HealthCare::playTreatmentObjectAnimation(AniPlayType type, bool loop) {
    if (!std::exchange(patientBusy_, true)) patient_->playAnimation(animationFor(type), loop, patientTrack);
    patient_->setCompleteListener([this, loop](int, int) {
        // Once the visit's treatments are finished, the idle no longer takes over, so it cannot
        // replace the animation that `celebrate` loops.
        if (loop || finished_ >= treatmentsPerVisit) return;
        patientBusy_ = false;
        patient_->playAnimation(animationFor(AniPlayType::SickIdle), true, patientTrack);
    });
}

void P009_HealthCare::say(const Voices& voices) const {
    // An empty id means that this patient stays silent.
    const std::string& id = isHeroine() ? voices.heroine : patientModelNo_ == Cat ? voices.cat : voices.dog;
    if (!id.empty()) Common::sound.play(id);
}

void P009_HealthCare::playObjectIdleSound() const {
    // The timer itself goes on after the handover; only the voice is held back.
    if (!handedOver_) say({"P009:0008_princess", "P009:0013", "P009:0014"});
}

void P009_HealthCare::startIdleVoice() {
    startSchedule(idleVoiceTimer, 6, [this] { playObjectIdleSound(); });
}

// A touch stops the timer and its release starts it anew, so the idle voice waits for 6 s without
// a touch.
bool P009_HealthCare::touchBegan(const Touch&) {
    stopSchedule(idleVoiceTimer);
    return true;
}

void P009_HealthCare::touchEnded(const Touch&) {
    startIdleVoice();
}

void P009_HealthCare::celebrate() {
    playFixedParticle("complete", winSize_.center() + Vec2(0, 50));
    patient_->playAnimation(animationFor(AniPlayType::Happy), true, patientTrack);
    say({"P009:0027_princess", "", ""});
}

} // namespace kovra
