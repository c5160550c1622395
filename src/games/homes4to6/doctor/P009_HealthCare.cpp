/*
 * Builds the doctor's scene, picks the tools of the visit and keeps the score until the group
 * photo. Loading the layout settles the patient and collects the eight tools, and the choice of
 * five depends on both. When the dialogue ends, the chosen tools fly to the shelf, and they take
 * touches once the last has landed. A finished treatment lowers the count in its record,
 * checkOneStepIsOK turns that into a tick, and oneStepFinished gives the stars and ends the visit.
 * Tools and records find each other by the name in the icon's user string.
 */
#include "games/homes4to6/doctor/P009_HealthCare.h"

#include "core/app/PLoader.h"
#include "core/characters/ModelBase.h"
#include "core/characters/NpcTalking.h"
#include "core/photos/PhotoCommands.h"
#include "core/scene/PUtils.h"
#include "core/scene/Usable.h"
#include "core/state/GameManager.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "games/homes4to6/doctor/P009_HealthCare_ChoosePanel.h"

#include <algorithm>

namespace kovra {

namespace {

const PLoader loader(GameNumber::Doctor, sceneOf<P009_HealthCare>, P009_HealthCare::asyncLoadSceneResource);

constexpr char layoutFile[] = "game/json/p009.json";
constexpr int propZ = 299;
constexpr float shelfX = 1133;
// The tint of a tool whose turn has not come.
constexpr Rgb waitingTint{195, 195, 195};

// In the order of the tags.
constexpr struct {
    // The name is both the key of the medical record and the icon's user string, so it must match
    // to the letter, including the space after the first one. The key finds the icon in the
    // layout.
    const char* name;
    const char* key;
} toolRows[] = {
    {"Niezi ", "nieziicon"}, {"Mian", "mianicon"}, {"Tie", "tieicon"},     {"Cold", "coldicon"},
    {"Shuye", "shuyeicon"},  {"Zhen", "zhenicon"}, {"Paper", "papericon"}, {"Tingzhen", "tingzhenicon"},
};

// The cat and the dog come from the public skeleton path. Everything else, kovra included, comes
// from this game's own path.
std::string skeletonFile(const std::string& name, const std::string& suffix) {
    return name == "cat" || name == "dog" ? GameManager::getPublicSkeletonPath(name, suffix)
                                          : GameManager::getP009SkeletonPath(name, suffix);
}

} // namespace

void P009_HealthCare::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    // All three patients are loaded ahead, because this static function runs without a scene and
    // cannot know which one the dialogue will name. The paths come from the same helper that
    // createSkeleton uses.
    for (const char* name : {"heart", "shuye", "zhen", "kovra", "cat", "dog"}) {
        HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(skeletonFile(name, ".json"),
                                                                 skeletonFile(name, ".atlas"));
    }
}

std::string P009_HealthCare::picturePath(const std::string& name) {
    return "game/03_minigame/p009/" + name + ".png";
}

HXSkeletonAnimation* P009_HealthCare::createSkeleton(const std::string& name) {
    return HXSkeletonAnimation::createWithFile(skeletonFile(name, ".json"), skeletonFile(name, ".atlas"));
}

HXSprite* P009_HealthCare::addPicture(const std::string& name, int z) {
    // Should the file be missing, the treatment goes on with an empty sprite.
    HXSprite* sprite = HXSprite::create();
    sprite->loadSpriteTexture(picturePath(name));
    sceneJson_->addChild(sprite, z);
    return sprite;
}

bool P009_HealthCare::init() {
    if (!PBase::init() || !initSceneJson(layoutFile)) return false;
    // The layout must be loaded by now: initTreatTools reads tools_ and patientModelNo_, and the
    // lock below works on the tools it has chosen.
    initMedicalRecord();
    initTreatTools();
    enableToolTouchEvent(false);
    return true;
}

bool P009_HealthCare::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    // The patient must be known before initTreatObject is given a name. Without a dialogue the
    // model keeps its default of 1, and a model that is neither dog nor cat is played by kovra.
    if (const NpcTalking* dialogue = initPlayNpcAni()) patientModelNo_ = dialogue->getHealthModelIndex();
    const char* name = patientModelNo_ == Dog ? "dog" : patientModelNo_ == Cat ? "cat" : "kovra";
    return initTreatObject(name) && initPropsAnimation() && initTools();
}

bool P009_HealthCare::initPropsAnimation() {
    syringe_ = createSkeleton("zhen");
    drip_ = createSkeleton("shuye");
    heart_ = createSkeleton("heart");
    if (!syringe_ || !drip_ || !heart_) return false;
    syringe_->setScale(0.7f);
    for (Node* prop : {syringe_.get(), drip_.get()}) {
        prop->setVisible(false);
        sceneJson_->addChild(prop, propZ);
    }
    sceneJson_->replaceSubNode("bongbong", heart_, true);
    heart_->setZ(propZ);
    // A scale of 0 hides the heart until useStethoscope makes it grow.
    heart_->setScale(0);
    return true;
}

bool P009_HealthCare::initTools() {
    for (const auto& row : toolRows) {
        HXSprite* icon = sceneJson_->getSubSprite(row.key);
        if (!icon) return false;
        // The tag follows from the number of tools collected so far, from 1500 for the first to
        // 1507 for the eighth. tool() relies on this: Drip is 1504 and so finds index 4. The tag
        // must be set before the icon joins the list.
        icon->setTag(Tweezers + static_cast<int>(tools_.size()));
        icon->setUserString(row.name);
        addListener(icon);
        saveToolStatus(icon);
        tools_.emplace_back(icon);
    }
    // Cotton and plaster depend on the step before them: the last thorn offers the cotton, and the
    // last clean wound offers the plaster.
    for (Tool kind : {Cotton, Plaster}) tool(kind)->setColor(waitingTint);
    if (Node* carrier = sceneJson_->getSubNode("objectCarrier")) carrier->setVisible(false);
    tweezersGrip_ = sceneJson_->getSubSprite("followSprite");
    syringePoint_ = sceneJson_->getSubSprite("zhenFollow");
    chestPiece_ = sceneJson_->getSubSprite("tingzhen");
    hand_ = sceneJson_->getSubSprite("hand");
    tray_ = sceneJson_->getSubSprite("plate");
    return tweezersGrip_ && syringePoint_ && chestPiece_ && hand_ && tray_;
}

void P009_HealthCare::onEnter() {
    PBase::onEnter();
    addTouchEventListener(true, false);
}

// What this visit's tools bring: the symptoms, which show when the dialogue ends, the tools' other faces, the
// circles that point at a symptom, the ticks, and the panel of plasters or cold packs.
Pictures P009_HealthCare::scenePictures() const {
    Pictures pictures = PBase::scenePictures().add(hintPicture).add(picturePath(tickPicture));
    for (const HXSprite* icon : chosenTools_) {
        const auto kind = static_cast<Tool>(icon->tag());
        for (const std::string& name : symptomPictures(kind)) pictures.add(picturePath(name));
        if (kind == Tweezers) {
            for (const char* face : {tweezersOpen, tweezersWithThorn})
                pictures.add(HXUtils::addFileSuffix(icon->getSpriteFileName(), "_", face));
        }
        if (kind == Tissue) pictures.add(picturePath(tissuePicture));
        if (kind == Plaster || kind == ColdMedicine) pictures.add(P009_HealthCare_ChoosePanel::pictures());
    }
    return pictures;
}

void P009_HealthCare::onExit() {
    PBase::onExit();
    notifications().forget(this);
}

void P009_HealthCare::initMedicalRecord() {
    // All eight tools get a record, although a visit uses five. One completion brings a record
    // from 1 to 0.
    for (const auto& row : toolRows) saveMedicalRecord(row.name, 1, heal_state::Untreated);
}

void P009_HealthCare::saveMedicalRecord(const std::string& name, int remaining, heal_state state) {
    records_.push_back({name, state, remaining});
}

// Null for an unknown name. recordOf dereferences the result without a test, so it may be given
// only icons named from toolRows. The pointer holds until another record is added.
P009_HealthCare::MedicalRecord* P009_HealthCare::findMedicalRecord(const std::string& name) {
    const auto found = std::ranges::find(records_, name, &MedicalRecord::name);
    return found == records_.end() ? nullptr : &*found;
}

std::vector<int> P009_HealthCare::permutation(int count, int n) {
    std::vector<int> picks = PUtils::permutation(count, n);
    // Sorting keeps the picks in tag order from top to bottom of the shelf. Picks of 3 and 1
    // become 1 and 3, which put the drip above the tissue.
    std::ranges::sort(picks);
    return picks;
}

// Either a cold with its five remedies, or thorns with their three tools and two of those remedies.
void P009_HealthCare::initTreatTools() {
    // ColdMedicine lies three after Tweezers, so the first three tools treat thorns and the other
    // five are the remedies.
    const auto firstRemedy = tools_.begin() + (ColdMedicine - Tweezers);
    const Sprites remedies(firstRemedy, tools_.end());
    // A cat never gets the full cold and always has thorns. Both branches choose five tools, as
    // many as treatmentsPerVisit asks for.
    if (HXUtils::randomInt(2) == 1 && patientModelNo_ != Cat) {
        chosenTools_ = remedies;
        return;
    }
    chosenTools_.assign(tools_.begin(), firstRemedy);
    for (int pick : permutation(static_cast<int>(remedies.size()), 2)) chosenTools_.push_back(remedies[pick]);
}

void P009_HealthCare::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    showTreatTools();
    startIdleVoice();
    const Vec2 guideStart = visibleOrigin_ + Vec2(visibleSize_.width - 150, visibleSize_.height / 2);
    setMoveGuideParameter(sceneJson_->toNode(guideStart), 300, -180, 0, false);
    startHandMoveGuide(6);
    runAction(after(2, [this] { showMoveGuide(); }));
    say({"P009:0007_princess", "P009:0011", "P009:0012"});
    patient_->setVisible(true);
}

void P009_HealthCare::showTreatTools() {
    const float top = std::trunc(visibleSize_.height);
    for (int i = 0; i < std::ssize(chosenTools_); ++i) {
        HXSprite* icon = chosenTools_[i];
        icon->setVisible(true);
        icon->setPositionWorld({winSize_.width + 100, top - 200 - 120 * i});
        // A tool that was taken in mid-flight would not know its place, so all wait for the last.
        const auto arrive = [this, icon] {
            saveToolStatus(icon);
            if (icon == chosenTools_.back()) enableToolTouchEvent(true);
        };
        // Each tool starts 0.05 seconds after the one above it and flies for the same 0.3, so the
        // last in the list is also the last to land, 1.5 seconds after the start. With a height of
        // 750 the places run from 560 down to 60 in steps of 125.
        icon->runAction(sequence(delay(1 + 0.05f * i),
                                 ease(Ease::BackOut, moveTo(0.3f, {shelfX, top - 190 - 125 * i})),
                                 call(arrive)));
        bindNodeToBody(static_cast<Tool>(icon->tag()));
    }
}

void P009_HealthCare::enableToolTouchEvent(bool enabled) {
    for (HXSprite* icon : chosenTools_) setUsable(icon, enabled);
}

void P009_HealthCare::completeOneStep(HXSprite* icon) {
    Common::sound.play("Common:0067");
    playFixedParticle("heartup", patient_->worldPosition() + Vec2(0, 0.8f * patient_->boundingBox().height));
    --recordOf(icon).remaining;
}

// Does nothing while a completion is outstanding. The done flag stops a repeated call from adding
// a second tick or counting the treatment twice.
void P009_HealthCare::checkOneStepIsOK(HXSprite* icon) {
    MedicalRecord& record = recordOf(icon);
    if (record.remaining > 0 || record.done) return;
    record.state = heal_state::Healed;
    record.done = true;
    HXSprite* tick = addPicture(tickPicture, icon->getSavedZOrder() + 1);
    // The saved place is the one on the shelf that showTreatTools recorded, so the tick does not
    // depend on where the icon is at the moment.
    tick->setPosition(icon->getSavedPosition() + Vec2(-20, -20));
    tick->setScale(0);
    tick->runAction(scaleTo(0.5f, 1));
    playFixedParticle("littledone", tick->worldPosition());
    icon->setGrayEnabled(true);
    oneStepFinished();
}

void P009_HealthCare::oneStepFinished() {
    // Counts of 1, 3 and 5 set the stars to 1, 2 and 3, while 2 and 4 change nothing. This comes
    // before the hand-over, which reads the star number.
    if (++finished_ % 2 == 1) setProgressStarNum((finished_ + 1) / 2, true);
    if (finished_ == 1) showNextButton();
    if (finished_ < treatmentsPerVisit) {
        playTreatmentObjectAnimation(AniPlayType::Cure, false);
        say({"P009:0010_princess", "", ""});
        return;
    }
    // A drip may run out while the player is already on the way elsewhere.
    if (Loading::isLoading()) return;
    putCommandAfterClickNext();
    celebrate();
    runAction(after(4, [] { Loading::gotoScene(GameNumber::GroupPhoto); }));
}

// Leaving early hands over the stars earned so far, without the celebration and its four seconds
// of waiting.
void P009_HealthCare::onClickNextButton() {
    PBase::onClickNextButton();
    putCommandAfterClickNext();
    Loading::gotoScene(GameNumber::GroupPhoto);
}

void P009_HealthCare::putCommandAfterClickNext() {
    handedOver_ = true;
    // The scene is disabled from here on, which covers the four seconds of celebration after the
    // fifth treatment.
    setEnabled(false, true);
    auto* command = make<GameHealthCommand>();
    command->setStarNum(getProgressStarNum());
    command->setFileName("game/03_minigame/bg/bgshot009.png");
    command->setHealthModelNo(patientModelNo_);
    GameManager::sharedGameManager()->pushGameCommandIntoGame(command, true);
}

} // namespace kovra
