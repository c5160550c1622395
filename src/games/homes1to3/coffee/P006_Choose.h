// The first scene of the cocoa hills: after a word with the prince, the player picks coffee or cake.
#pragma once

#include "core/scene/PBase.h"

namespace kovra {

class GuestModel;

class P006_Choose : public PBase {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::CoffeeOrCake; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;
    NpcTalking* initPlayNpcAni() override;
    void onNpcTalkEndCallBack() override;

private:
    bool initPrince();
    void onChooseNode(Node* node, HXTouchEvent* event);

    Weak<GuestModel> prince_;
};

} // namespace kovra
