// The cake's batter. The player pours flour, milk, sugar, an egg and a chocolate into the bowl and whisks
// them; then, in a second layout, she fills two moulds. Each pour ends with a skeleton's animation, whose
// track tells which, and each tool's return to its place starts what comes next. A tool that has been used
// takes no touches.
#pragma once

#include "core/scene/CircleBy.h"
#include "core/scene/PBase.h"
#include "framework/nodes/HXSprite.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

class P007_Cake : public PBase {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::CakeBatter; }
    bool init() override;
    void onEnterTransitionFinished() override;

    bool onToolItemTouchAble(Node* node, HXTouchEvent* event) override;
    bool onToolItemWillMoveTo(Node* node, HXTouchEvent* event) override;
    void onToolItemTouchEnded(Node* node, HXTouchEvent* event) override;
    void onNotifyOverToolRestored(Node* node) override;

private:
    enum Tag { Flour = 200, Milk, Bowl, Sugar, Egg, WhiteDish, DarkDish, Whisk, BatterBowl };
    enum Track {
        MouldTrack = 0,
        WhiteTrack = 1,
        DarkTrack = 2,
        BatterTrack = 4,
        EggTrack = 6,
        FlourTrack,
        SugarTrack,
        MilkTrack,
    };
    enum OwnActionTag { CircleTag = 1122, JumpTag = 1125, BlinkTag = 1127, HopTag = 1128 };
    enum class EggState { Whole, Cracked, InBowl };

    struct Chocolate;
    struct Mould;

    static constexpr int skeletonZ = 299;
    static constexpr int heldZ = 1000;
    static constexpr int particleZ = 1000;
    // The user tag of a tool whose step is done, and of a mould that is full.
    static constexpr int used = 1;

    // Set-up and what all tools share (P007_Cake.cpp).
    using PBase::initSceneJson;
    bool initSceneJson();
    bool initSkeletonAnimation();
    HXSkeletonAnimation* getAnimation(const std::string& name, HXLayerJson* layout);
    void onAnimationCompleteCallBack(int trackIndex);
    static void setClickJum(HXSprite* prop);
    void setClickJum(HXLayer* prop);
    static void setClickQBreath(HXBase* prop);
    HXSprite* sprite(const std::string& key) const { return sceneJson_->getSubSprite(key); }
    HXLayer* layer(const std::string& key) const { return sceneJson_->getSubLayer(key); }
    Vec2 inKitchen(const Node* node) const { return sceneJson_->toNode(node->worldPosition()); }
    static void takeFromFinger(HXSprite* tool, const HXTouchEvent& event);
    void slideIn(const std::string& range, bool stopOthers = false);
    void showGuideOnce(Vec2 start, float distance, float angle);
    void sparkleInBowl(const std::string& particles, const std::string& sound);

    // The ingredients (BatterIngredients.cpp).
    void offerFlour();
    void showFlourQBreath();
    void startFlourHint(float interval);
    void stopFlourHint();
    void pourFlour();
    void offerMilkSugarAndEgg();
    void showSugarSpoonQBreath();
    void startSugarHint();
    void stopSugarHint();
    void layInBowl(Node* ingredient);
    void pourMilk();
    void onMilkPoured();
    void pourSugar();
    void onSugarPoured();
    void crackEgg();
    void onEggAnimationEnded();
    void putAway(std::initializer_list<Node*> things);

    // The chocolate and the whisk (BatterWhisking.cpp).
    static const Chocolate& chocolateOf(int dishTag);
    void offerChocolate();
    void pourChocolate(const Chocolate& chocolate);
    void onChocolatePoured(int dishTag);
    void hideChoco(Node* dish);
    void offerWhisk();
    void showMixtureQBreath();
    void startWhiskHint();
    void onWhiskTouched();
    void stir(const HXTouchEvent& event);
    void finishWhisking(const HXTouchEvent& event);

    // The moulds (BatterMoulds.cpp).
    using PBase::goToNextScene;
    void goToNextScene(HXLayerJson* from, HXLayerJson* to);
    void initSceneJson02();
    void slideMouldsIn();
    void slideBatterIn();
    void offerBatter();
    bool isFull(const Mould& mould) const;
    void showModulCakeGuide();
    void tryToFillMoulds(const HXTouchEvent& event);
    void fillMould(const Mould& mould);
    void onBatterBack();

    static const Mould bigMould;
    static const Mould smallMould;

    Weak<HXLayerJson> mouldJson_;
    // The layout whose tools are in use.
    Weak<HXLayerJson> currentJson_;
    Weak<HXSprite> flour_, milkBottle_, sugarSpoon_, egg_, whiteDish_, darkDish_, whisk_, batterBowl_;
    Weak<HXSprite> hitMarker_;
    Weak<HXSkeletonAnimation> flourSkeleton_, milkSkeleton_, sugarSkeleton_, eggSkeleton_, chocoSkeleton_;
    Weak<HXSkeletonAnimation> bowlSkeleton_, smallMouldSkeleton_, bigMouldSkeleton_;

    Vec2 bowlPosition_;
    EllipseConfig whiskEllipse_;
    // The next ingredient goes above this one.
    Weak<Node> lastInBowl_;
    EggState eggState_ = EggState::Whole;
    std::string chocoChoice_;
    int ingredientCount_ = 0;
    int whiskCount_ = 0;
    int mouldCount_ = 0;
    bool flourBusy_ = false;
};

} // namespace kovra
