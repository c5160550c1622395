// The base of every skeleton character: a layer of the design size with the skeleton at its centre, so a
// scene moves the character by moving the layer. It idles on track 1 and, when asked, fidgets and speaks.
#pragma once

#include "framework/nodes/HXLayer.h"
#include "framework/scroll/HXScrollItem.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

// The rows of the model table.
enum ModelNo : int { Heroine = 1, PrinceA, PrinceB, PrincessA, PrincessB, PrincessC, Dog, Cat, SalonHeroine };

class ModelBase : public HXLayer {
public:
    using Names = std::vector<std::string>;
    using FoodCallback = std::function<void(HXSkeletonAnimation*, const std::string& slot,
                                            const std::string& file, bool flag)>;

    static constexpr int mainTrack = 1;
    static constexpr char idleAnimation[] = "aniIdle";
    static constexpr Size layerSize{1363, 768};
    static inline const Vec2 skeletonPosition{681, 384};

    ModelBase(int modelNo, bool playIdle) : modelNo_(modelNo), playIdle_(playIdle) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

    int getModelNo() const { return modelNo_; }
    int getModelType() const { return modelType_; }
    HXSkeletonAnimation* getSkeleton() const { return skeleton_; }
    bool getIsAnimal() const { return isAnimal_; }
    void setIsAnimal(bool animal) { isAnimal_ = animal; }

    // The model returns to this animation after every other one on the main track.
    const std::string& getPlayNameWithChannel1() const { return playNameWithChannel1_; }
    void setPlayNameWithChannel1(std::string name) { playNameWithChannel1_ = std::move(name); }
    bool getplayIdle() const { return playIdle_; }
    void setplayIdle(bool plays) { playIdle_ = plays; }
    bool isIdling() const;
    virtual TrackHandle playAnimation(const std::string& name, bool loop, int track);
    // Only picks a name, and never the same one twice in a row.
    std::string playRandomAnimal(Names names);
    const std::string& getLastPlayRanAni() const { return lastPlayRanAni_; }
    void setLastPlayRanAni(std::string name) { lastPlayRanAni_ = std::move(name); }

    // Standby animations, which a timer or a tap plays while the model idles. There is one sound for each,
    // or one for all.
    void setStandbyAnimation(Names animations) { standbyAnimations_ = std::move(animations); }
    void setStandbySound(Names ids) { standbySounds_ = std::move(ids); }
    void playStandbyAnimation(Names animations, Names sounds, float interval);
    void startPlayStandByAnimationAndSound(float interval);
    void stopStandbyAnimation();
    void startPlayStandbyAnimation() { playStandby(timerPlaySound_); }
    void startPlayClickStandbyAnimation() { playStandby(clickPlaySound_); }
    void playCurAggreagteAniAndSound(int index, bool loop, int track, bool withSound);
    void playStandbyOneSoundEach();
    int getStandbyIndex() const { return standbyIndex_; }
    void setStandbyIndex(int index) { standbyIndex_ = index; }

    // Voices. The result dialog switches `playSound` off; bound voices and the greeting do not ask it.
    void playSoundWithPlayAni(const std::string& id) const;
    void playModelAniBindSound(const std::string& animation) const;
    void playSoundWhenPutIntoScene() const;
    bool getplaySound() const { return playSound_; }
    void setplaySound(bool plays) { playSound_ = plays; }
    bool getTimerPlaySound() const { return timerPlaySound_; }
    void setTimerPlaySound(bool plays) { timerPlaySound_ = plays; }
    bool getClickPlaySound() const { return clickPlaySound_; }
    void setClickPlaySound(bool plays) { clickPlaySound_ = plays; }
    bool getSoundIsBindAni() const { return soundIsBindAni_; }
    void setSoundIsBindAni(bool bound) { soundIsBindAni_ = bound; }

    // For the group photo: dragging, and where the character came from.
    void initMoveEventWithPhoto();
    void setModelTouchEndCallBack(HXTouchCallback callback) { modelTouchEndCallBack_ = std::move(callback); }
    void doEventModelTouchEndCallBack(Node* node, HXTouchEvent* event);
    HXScrollItem* getScrollItem() const { return scrollItem_; }
    void setScrollItem(HXScrollItem* item) { scrollItem_ = item; }
    int getItemIndex() const { return itemIndex_; }
    void setItemIndex(int index) { itemIndex_ = index; }
    int getItemZorder() const { return itemZorder_; }
    void setItemZorder(int z) { itemZorder_ = z; }

    // Called at every "food" event of the skeleton, with the flag inverted from one to the next.
    void setFoodCallback(FoodCallback callback, std::string slot, std::string file, bool flag);

    // Hearts above the head.
    void playParticleWithFace(Vec2 offset);

protected:
    // The factory of every model: null when its skeleton cannot be loaded.
    template <class Model>
    static Model* createModel(int modelNo, bool playIdle) {
        Model* model = make<Model>(modelNo, playIdle);
        return model->init() ? model : nullptr;
    }

    virtual void onCompletedListener(int /*track*/, int /*loopCount*/) {}
    virtual void onClickSkeleton(Node*, HXTouchEvent*) {}

    // Puts a skeleton in place of the one that the model has, if any, and wires it to the two hooks.
    void useSkeleton(HXSkeletonAnimation* skeleton, const std::string& skin);

    // What the human models share.
    void startIdling();
    void returnToIdle(int track, int loopCount);
    void fidgetWhenTapped();
    // False when the event is none for the food callback.
    bool reportFood(const SkeletonEvent& event);

private:
    bool randomFindStandByAniIndex();
    void playStandby(bool withSound);

    const int modelNo_;
    int modelType_ = 0;
    bool isAnimal_ = false;
    Ref<HXSkeletonAnimation> skeleton_;
    bool playIdle_;
    std::string playNameWithChannel1_;
    std::string lastPlayRanAni_;

    Names standbyAnimations_;
    Names standbySounds_;
    int standbyIndex_ = -1;
    bool playSound_ = true;
    bool timerPlaySound_ = true;
    bool clickPlaySound_ = true;
    bool soundIsBindAni_ = false;

    FoodCallback foodCallback_;
    std::string foodSlotName_;
    std::string foodFileName_;
    bool foodFlag_ = false;

    HXTouchCallback modelTouchEndCallBack_;
    Weak<HXScrollItem> scrollItem_;
    int itemIndex_ = 0;
    int itemZorder_ = 0;
};

} // namespace kovra
