// A model that sits at a table or stands by, with the list entry and the chair that belong to it. It idles
// on track 0 and now and then plays one of its idle animations over that.
#pragma once

#include "core/characters/ModelBase.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

class Character : public Node {
public:
    // Null without a model.
    static Character* create(ModelBase* model, HXSprite* avatar);

    ModelBase* getModel() const { return model_; }
    void setModel(ModelBase* model) { model_ = model; }
    HXSprite* getAvatar() const { return avatar_; }
    void setAvatar(HXSprite* avatar) { avatar_ = avatar; }
    HXScrollItem* getScrollItem() const { return scrollItem_; }
    void setScrollItem(HXScrollItem* item) { scrollItem_ = item; }
    Node* getChair() const { return chair_; }
    void setChair(Node* chair) { chair_ = chair; }
    bool getInTheShow() const { return inTheShow_; }
    void setInTheShow(bool seated) { inTheShow_ = seated; }
    bool getBusying() const { return busying_; }
    void setBusying(bool busy) { busying_ = busy; }

    bool isPrincessKovra() const { return model_->getModelNo() == Heroine; }
    bool isPrincessOther() const;
    bool isPrince() const;

    // Both append.
    void setIdleAniNames(const ModelBase::Names& names);
    void setClickAniNames(const ModelBase::Names& names);
    // The sound, if any, goes with every idle animation.
    void startIdleAnimationsWithSound(const std::string& soundId);
    void startIdleAnimations() { startIdleAnimationsWithSound({}); }
    void playIdleAnimationsWithSound(const std::string& soundId);
    void playIdleAnimations() { playIdleAnimationsWithSound({}); }
    void stopIdleAnimations();
    // The model's.
    void stopAllActions();
    void playClickAnimation();

    // The place is that of the chair's parent.
    void putToChairWithOffset(Node* chair, Vec2 offset);
    void putToChair(Node* chair);

private:
    // The model may outlive its wrapper, so what it calls back goes through this.
    std::function<void()> whileAlive(void (Character::*step)(const std::string&), const std::string& soundId);
    void beginIdling(const std::string& soundId);
    void resumeIdling(const std::string& soundId);
    void fidget(const std::string& soundId);

    Ref<ModelBase> model_;
    Weak<HXSprite> avatar_;
    Weak<HXScrollItem> scrollItem_;
    Weak<Node> chair_;
    bool inTheShow_ = false;
    bool busying_ = false;
    bool idleStopped_ = false;
    ModelBase::Names idleAniNames_;
    ModelBase::Names clickAniNames_;
};

} // namespace kovra
