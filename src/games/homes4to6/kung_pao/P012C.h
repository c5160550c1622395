// Plating the kung pao, its last step: the child drags the food that the wok scene handed over onto the dish,
// and then picks a plate and chopsticks. The stars stay those earned at the wok.
#pragma once

#include "games/homes4to6/kung_pao/KungPao.h"
#include "games/homes4to6/plating/PlatingScene.h"

namespace kovra {

class P012C : public PlatingScene {
public:
    P012C();

    GameNumber getGameNumber() const override { return GameNumber::KungPao; }
    // False without a dish record.
    bool init() override;
    void onEnterTransitionFinished() override;
    void onSnapshotClosed() override;

private:
    bool initKungpaoLayer();
    void initBgAni();
    void showFingerOnKungpao();
    void scheduleKungpaoFingerTips(float wait);
    void onKungpaoTouchEnded();
    void putFoodOnDish();
    void offerPlates();

    Weak<HXSprite> wok_;
    Weak<HXLayer> kungPao_;
    bool foodPlaced_ = false;
};

} // namespace kovra
