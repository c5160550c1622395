// The doctor game of the forest home. The heroine, her cat or her dog needs five of eight treatments, each
// given by dragging a tool to its symptom. Thorns, plasters and cold packs leave on a tray that a hand brings
// in. The first, third and fifth treatment earn a star, and the patient goes on to the group photo.
#pragma once

#include "core/scene/PBase.h"
#include "framework/nodes/HXSprite.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

class P009_HealthCare : public PBase {
public:
    // The tags of the tools.
    enum Tool { Tweezers = 1500, Cotton, Plaster, ColdMedicine, Drip, Injection, Tissue, Stethoscope };

    GameNumber getGameNumber() const override { return GameNumber::Doctor; }
    static void asyncLoadSceneResource();
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnter() override;
    void onExit() override;
    void onNpcTalkEndCallBack() override;
    void onClickNextButton() override;
    Pictures scenePictures() const override;

    // The patient keeps quiet while a finger is down.
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    bool onToolItemTouchAble(Node* node, HXTouchEvent* event) override;
    bool onToolItemWillMoveTo(Node* node, HXTouchEvent* event) override;
    void onToolItemTouchEnded(Node* node, HXTouchEvent* event) override;
    void onNotifyOverToolRestored(Node* node) override;

private:
    using Sprites = std::vector<Ref<HXSprite>>;

    enum class heal_state { Untreated = 0, Healed = 2 };
    struct MedicalRecord {
        std::string name;
        heal_state state;
        int remaining;
        bool done = false;
    };

    enum class AniPlayType { Cure, PainReaction, SickIdle, Sad, SadTapped, Pain, Happy };
    // A sound id for each patient; an empty one is silence.
    struct Voices {
        std::string heroine, cat, dog;
    };

    static constexpr int treatmentsPerVisit = 5;
    static constexpr int thornSpots = 3;
    static constexpr int patientTrack = 1;
    static constexpr char foreheadBone[] = "cold01";
    static constexpr char noseBone[] = "nose01";
    static constexpr char dripBone[] = "infusion01";
    static constexpr char injectionBone[] = "injection01";
    static constexpr char chestBone[] = "stethoscope01";
    // Named for `picturePath`.
    static constexpr char tissueBoxPicture[] = "ui/papericon";
    static constexpr char tissuePicture[] = "paper";
    static constexpr char tickPicture[] = "done";
    // What the tweezers add to the name of their picture, open and closed on a thorn.
    static constexpr char tweezersOpen[] = "open";
    static constexpr char tweezersWithThorn[] = "s";

    // Set-up, records and stars (P009_HealthCare.cpp).
    static std::string picturePath(const std::string& name);
    static HXSkeletonAnimation* createSkeleton(const std::string& name);
    HXSprite* addPicture(const std::string& name, int z);
    HXSprite* tool(Tool kind) const { return tools_[kind - Tweezers]; }
    bool initPropsAnimation();
    bool initTools();
    void initMedicalRecord();
    void saveMedicalRecord(const std::string& name, int remaining, heal_state state);
    MedicalRecord* findMedicalRecord(const std::string& name);
    MedicalRecord& recordOf(const HXBase* icon) { return *findMedicalRecord(icon->getUserString()); }
    static std::vector<int> permutation(int count, int n);
    void initTreatTools();
    void showTreatTools();
    void enableToolTouchEvent(bool enabled);
    void completeOneStep(HXSprite* icon);
    void checkOneStepIsOK(HXSprite* icon);
    void oneStepFinished();
    void putCommandAfterClickNext();

    // The patient and the symptoms (DoctorPatient.cpp).
    bool isHeroine() const;
    bool initTreatObject(const std::string& name);
    // The props and symptoms that `bindNodeToBody` adds for the tool.
    static std::vector<std::string> symptomPictures(Tool kind);
    void bindNodeToBody(Tool kind);
    void addThornSpots();
    void stickTo(const std::string& bone, Node* node, bool turnsWithIt = false, float turn = 0);
    Vec2 boneInLayout(const std::string& bone) const;
    std::string animationFor(AniPlayType type) const;
    void playTreatmentObjectAnimation(AniPlayType type, bool loop);
    void say(const Voices& voices) const;
    void playObjectIdleSound() const;
    void startIdleVoice();
    void celebrate();

    // Taking a tool and putting it back, and the hand with the tray (DoctorTools.cpp).
    static void takeFromFinger(HXBase* thing);
    bool isBlocked(HXSprite* icon);
    HXSprite* missingPrerequisite(Tool kind);
    void pickUp(HXSprite* icon, Vec2 finger);
    void hintAtUntouched(const Sprites& symptoms);
    void showHand();
    void hideHand(std::function<void()> callback = {});
    Vec2 handPlace(float worldX) const;
    bool isHandSlidingIn() const;

    // One drag step of each tool (DoctorTreatments.cpp); true when it did some good.
    bool treatWith(Tool kind);
    bool useTweezers();
    void takeThorn(HXSprite* thorn);
    void putThornOnTray();
    void putThornBack();
    bool useCotton();
    bool useDrip();
    bool useInjection();
    bool useTissue();
    bool useStethoscope();
    void finishTreatment(Tool kind);
    static void offerNext(HXSprite* icon);

    // Plasters and cold packs: chosen, worn for a while and carried to the tray (DoctorDressings.cpp).
    bool usePlaster();
    bool useColdMedicine();
    HXSprite* createDressing(const std::string& kind, int tag, int z);
    void applyDressing(HXSprite* dressing, const std::string& bone, int z, float scale);
    void showTie(HXSprite* target, Node* copy, float scale);
    void callBackChooseOneTie();
    void offerPlaster(HXSprite* plaster, HXSprite* mark);
    void bindPlasterTouches(HXSprite* plaster);
    void putPlasterOnTray(HXSprite* plaster);
    void callBackChooseOneCold();
    void bindMedicineTouches();
    void putMedicineOnTray();

    int patientModelNo_ = 1;
    Ref<HXSkeletonAnimation> patient_, syringe_, drip_, heart_;
    std::vector<MedicalRecord> records_;
    // All eight in the order of their tags, and this visit's five from top to bottom.
    Sprites tools_, chosenTools_;
    Ref<HXSprite> tweezersGrip_, syringePoint_, chestPiece_, hand_, tray_;
    Ref<HXSprite> cottonTip_, cottonJar_, tissueBox_;

    Sprites wounds_, redMarks_, thorns_;
    Ref<HXSprite> fever_, runningNose_, heldThorn_, medicine_;
    std::string plasterBone_;

    int finished_ = 0;
    int thornsOnTray_ = 0;
    int woundsCleaned_ = 0;
    int plastersRemoved_ = 0;
    // A tool is being dragged, is at work or is flying home.
    bool toolOut_ = false;
    bool applyingMedicine_ = false;
    bool applyingPlasters_ = false;
    bool plasterGuideShown_ = false;
    bool patientBusy_ = false;
    bool showHandAgain_ = false;
    bool handedOver_ = false;
};

} // namespace kovra
