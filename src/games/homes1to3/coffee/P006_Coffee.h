// Making coffee, at three stations that are three layouts of one scene: the kitchen table, the stove and the
// cup. A tool that reaches its target hands over to a skeleton; when that has played, the tool goes back to
// its place, and its arrival there brings on the next tool. The finished cup travels to the tea party.
#pragma once

#include "core/scene/CircleBy.h"
#include "core/scene/PBase.h"
#include "framework/nodes/HXSprite.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

#include <array>

namespace kovra {

class ScrollItem;
class ScrollLayer;

class P006_Coffee : public PBase {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Coffee; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;
    void onClickNextButton() override;

    bool onToolItemTouchAble(Node* node, HXTouchEvent* event) override;
    bool onToolItemWillMoveTo(Node* node, HXTouchEvent* event) override;
    void onToolItemTouchEnded(Node* node, HXTouchEvent* event) override;
    void onNotifyOverToolRestored(Node* node) override;

private:
    enum NodeTag {
        Bag = 0,
        Crank = 1,
        KitchenPot = 2,
        CoffeeSpoon = 3,
        SugarSpoon = 4,
        Kettle = 5,
        StirringSpoon = 6,
        StoveSwitch = 7,
        ServingPot = 9,
        WholeCup = 2048,
    };
    // Each skeleton plays on a track of its own, so the track tells which step has ended.
    enum Track { Beans, Pouring, Grinding, Grounds, MilkArt, Stirring, Milk, Sugar, Water, TrackCount };
    // Kept as the switch's user tag.
    enum class Stove { Unlit, Burning, Stirred, Finished };
    enum CoffeeActionTag { StirTag = 1122, JumpTag = 1125, BlinkTag = 1127, HopTag = 1128 };

    static constexpr int effectZ = 1000;
    static constexpr float guideInterval = 5;
    static constexpr float hintInterval = 6;
    static constexpr char pictureFolder[] = "game/03_minigame/p006/";
    static constexpr char steamParticles[] = "particles/006smoke.plist";
    static constexpr char slideSound[] = "Common:0006";

    // Set-up and what the stations share (P006_Coffee.cpp).
    HXLayerJson* createStation(const std::string& file);
    void initTools();
    bool initSkeletonAnimation();
    HXSkeletonAnimation* getAnimation(const std::string& name, HXLayerJson* layout);
    void onAnimationCompleteCallBack(int trackIndex, int loopCount);
    void setClickJum(HXSprite* sprite);
    void setClickJum(HXLayer* layer);
    bool hasReachedTarget(Node* tool) const;
    void beginStep(int toolTag);
    void guideHand(Vec2 start, float distance, float angle, float fingerRotation = 0);
    void blinkHitMarker(Vec2 position);
    void hideHitMarker();
    void play(Track track, const std::string& animation, float timeScale = 1);
    void putAway(Track track);
    // Where a node lies in the layout of the present station.
    Vec2 placeOf(const Node* node) const { return currentJson_->toNode(node->worldPosition()); }
    HXSprite* inKitchen(const std::string& key) const { return sceneJson_->getSubSprite(key); }
    HXSprite* atStove(const std::string& key) const { return stoveJson_->getSubSprite(key); }
    HXSprite* atCup(const std::string& key) const { return cupJson_->getSubSprite(key); }

    // The kitchen table (CoffeeKitchen.cpp).
    void initKitchen();
    void slideInKitchen(const std::string& animation, bool stopOthers = true);
    void bringBag();
    void pourBeans();
    void onBeansPoured();
    void onBagBack();
    void mountCrank();
    void onGrinderTurned(int turns);
    void onCrankBack();
    void takeSpoon(Node* spoon);
    void showSpoonTipping(Track track, Node* spoon, Vec2 place);
    void pourGrounds();
    void onGroundsPoured();
    void onCoffeeSpoonBack();
    void pourSugar();
    void onSugarPoured();
    void onSugarSpoonBack();
    void pourWater();
    void onWaterPoured();
    void onKettleBack();
    void startHint(int nodeTag, float interval = hintInterval);
    void stopHint(int nodeTag);
    void showSpoonQBreathAni();
    void showSugarSpoonQBreathAni();
    void showKettleQBreathAni();
    void showCoffeePotQBreathAni();

    // The stove (CoffeeStove.cpp).
    Stove stove() const;
    void setStove(Stove state);
    void initStove();
    void showStove();
    void pointAtSwitch();
    bool onSwitchTouched();
    static Pictures switchPictures();
    void turnSwitch(Stove state, const std::string& picture);
    void lightFire();
    bool takeStirringSpoon();
    void stir();
    void startStir();
    void pauseStirring();
    void putOutFire();
    void showFireParticle();
    void hideFireParticle();
    void dealWithFireParticle(bool visible);

    // The cup (CoffeeCup.cpp).
    bool initCup();
    void showCup();
    static Pictures cupPictures();
    ScrollLayer* createMenu(const std::string& prefix, int count, bool rollIn);
    void bringServingPot();
    void pourCoffee();
    void onCoffeePoured();
    void onServingPotBack();
    bool onFlowerItemTouchAble() const { return !artLocked_; }
    bool onScrollItemMovingCollision(ScrollItem* cell) const;
    void onClickFlowerScrollItem(ScrollItem* cell);
    void onFlowerItemCollisonEnded(ScrollItem* cell);
    void pourMilk(const std::string& picture);
    void onMilkPoured();
    void onArtDrawn();
    void showNextScroll();
    void onClickDecoScrollItem(ScrollItem* cell);
    void onDecoItemCollisonEnded(ScrollItem* cell);

    Weak<HXLayerJson> stoveJson_;
    Weak<HXLayerJson> cupJson_;
    Weak<HXLayerJson> currentJson_;
    Ref<HXSprite> hitMarker_;
    std::array<Weak<HXSkeletonAnimation>, TrackCount> skeletons_;

    bool pocketBusy_ = false;
    bool beansPoured_ = false;
    bool beansGround_ = false;
    int groundsSpoonCount_ = 0;
    bool sugarPoured_ = false;
    bool waterPoured_ = false;

    EllipseConfig stirEllipse_;
    int stirCount_ = 0;
    bool stirPaused_ = false;

    Weak<HXSprite> cupCopy_;
    Weak<ScrollLayer> artMenu_;
    Weak<ScrollLayer> decoMenu_;
    bool coffeePoured_ = false;
    bool artPlaying_ = false;
    bool artLocked_ = false;
    std::string artAnimationName_;
    std::function<void()> afterArtCallback_;
    int decoCount_ = 0;
};

} // namespace kovra
