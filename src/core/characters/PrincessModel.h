// The heroine. She always wears the stored outfit, in which a key that names no item counts as none.
#pragma once

#include "core/characters/ModelBase.h"

namespace kovra {

class RenderTexture;
struct SlotPicture;

class PrincessModel : public ModelBase {
public:
    static PrincessModel* create(bool playIdle) { return createModel<PrincessModel>(Heroine, playIdle); }
    PrincessModel(int modelNo, bool playIdle);

    bool init() override;
    void onEnterTransitionFinished() override;
    void playPrincessIdleAni() { startIdling(); }
    void setPrincessModelClickEvent() { fidgetWhenTapped(); }

    // With effect the part is stored, and she shows her delight. An empty key means the first dress or hair
    // style, and otherwise changes nothing.
    void onAccessoryChanged(const std::string& key, bool withEffect);
    void onCappaChanged(const std::string& key, bool withEffect);
    void onCrownChanged(const std::string& key, bool withEffect);
    void onDressChanged(const std::string& key, bool withEffect);
    void onGloveChanged(const std::string& key, bool withEffect);
    virtual void onHairChanged(const std::string& key, bool withEffect);
    // These take the part off and store that.
    void cleanupAccessory(const std::string& key);
    void cleanupCappa(const std::string& key);
    void cleanupCrown(const std::string& key);
    void cleanupGlove(const std::string& key);
    // The first puts on everything but the hair, the second everything.
    void restoreSavedMakeItem();
    void restoreSavedStatus();
    void playMakeUpEndAniAndParticle(bool withEffect, const std::string& animation);
    // Heights 0, 1 and 2 go down from her head.
    void playMakeupParticle(const std::string& file, int height);

    // Keeps the gloves on the hands that eating shows; the skeleton may be her double.
    virtual void onSkeletonHandEvent(int track, const SkeletonEvent& event, HXSkeletonAnimation* skeleton);
    static std::string getGloveFileNameFromSlotIndex(int cloth, int slot);
    static void cleanupChangeGloveSlot(HXSkeletonAnimation* skeleton);

    // Puts the face painting and copies of its stickers on her face.
    void initMakeFaceRender(Node* painting, Node* stickerLayer);

    // A voice that keeps the next ones quiet for that long.
    void playMakeupSound(const std::string& id, float seconds);
    void setPrincessPlaySound(bool plays) { setplaySound(plays); }

protected:
    void onCompletedListener(int track, int loopCount) override { returnToIdle(track, loopCount); }

private:
    struct PartKind;

    void wear(const PartKind& kind, const std::string& key, const std::vector<SlotPicture>& pictures,
              bool withEffect);
    void takeOff(const PartKind& kind, const std::vector<SlotPicture>& pictures);
    HXLayer* copyStickersOntoFace(Node* stickerLayer);
    void visitNodeWithMakeFace(Node* node);

    Ref<RenderTexture> makeFaceTexture_;
};

} // namespace kovra
