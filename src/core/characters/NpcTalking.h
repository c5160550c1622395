// The two lines that the heroine and her host exchange before a home's first game, over a blurred still of
// the scene, which gets no taps until they have done. Each visit takes the next of three conversations.
#pragma once

#include "core/app/GameNumber.h"
#include "core/characters/ModelBase.h"
#include "tables/AnimeTemplate.h"

namespace kovra {

class HXButton;
class HXLayerJson;
class Label;
class RenderTexture;

class NpcTalking : public HXLayer {
public:
    // The layout's parent is the scene.
    static NpcTalking* create(Node* sceneLayout, GameNumber game);
    using HXLayer::init;
    virtual bool init(Node* sceneLayout, GameNumber game);

    void setNpcTalkEndCallBack(std::function<void()> callback) { npcTalkEndCallBack_ = std::move(callback); }
    void doEventNpcTalkEndCallBack();
    HXButton* getSkipButton() const;
    void setSkipButtonPostition(Vec2 pointInWorld);
    // The doctor's patient; -1 in the other games.
    int getHealthModelIndex() const { return row_.healthModelIndex; }
    void setHealthModelIndex(int modelNo) { row_.healthModelIndex = modelNo; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    struct Turn {
        ModelBase* speaker = nullptr;
        std::string animation;
        std::string voice;
        std::string text;
        std::string label;
        float seconds = 0;
    };

    static std::string getAnimalKeyFromGameNumber(GameNumber game);
    bool addSpeaker(ModelBase* model, float offsetX);
    void shaderBlur(Node* sceneLayout);
    bool initSpeakFonts();
    void resetTalk(bool first);
    void changeTalk();
    std::vector<Node*> fadingParts() const;
    void playNpcTalkAndAni();
    void playTurn(bool first, float wait, std::function<void()> then);
    void endPlayAniAndSound();
    void onEndPlayNpcAni();
    void onClickSkipButton();
    void stopPlaySoundAndAni();

    AnimeTemplate row_;
    Turn firstTurn_;
    Turn secondTurn_;
    Weak<Node> blurTexture_;
    Weak<Node> backgroundSprite_;
    Weak<HXButton> skipButton_;
    Weak<HXLayerJson> dialogueLayout_;
    Weak<Label> currentLabel_;
    std::function<void()> npcTalkEndCallBack_;
    bool talkEnded_ = false;
};

} // namespace kovra
