// Baking the cake. The player flicks the small tin and then the big one up into the oven and switches it on;
// the cakes rise, and the scene moves on to the decorating by itself.
#pragma once

#include "core/scene/PBase.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

class P007_Cake_Bake : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::CakeBake; }
    bool init() override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;

    bool onToolItemTouchAble(Node* node, HXTouchEvent* event) override;
    void onToolItemTouchEnded(Node* node, HXTouchEvent* event) override;

private:
    struct Tin {
        Weak<HXLayer> layer;
        // Its place in the oven.
        Vec2 home;
        bool isIn = false;
    };

    // The finger that shows the flick.
    struct FlickGuide {
        Vec2 start;
        float distance = 0;
    };

    using PBase::initSceneJson;
    bool initSceneJson();
    void initTin(Tin& tin, const std::string& key, int tag, float depth);
    void initBakeColor(HXLayer* tin);
    void addListenerWithLayer(HXLayer* tin);
    void onToolLayerWillMoveTo(Node* node, HXTouchEvent* event);

    void raiseTin(const Tin& tin);
    void guideFlick(bool atOnce, float interval);
    void flickIn(Tin& tin, float flightSeconds, float scale, Action* afterwards);
    void offerBigTin();
    void setOvenOpen(bool open);
    void checkIsCanBegin();
    void beginBakeCake();
    void forEachTin(const std::string& child, const std::function<void(Node*)>& visit) const;
    void riseCakes();
    void showSteam();
    void openOven();
    void letSteamOut();
    void celebrate(const std::string& particles);

    Tin smallTin_;
    Tin bigTin_;
    FlickGuide guide_;
    Weak<HXSprite> switch_;
    Weak<HXSprite> glow_;
};

} // namespace kovra
