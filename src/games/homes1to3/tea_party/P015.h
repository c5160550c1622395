// The tea party that ends a visit to the cocoa home. It serves either the player's coffee, in three cups that
// the pot fills again, or slices of cake that are eaten with knife and fork.
#pragma once

#include "games/table/TableScene.h"

namespace kovra {

class P015 : public TableScene {
public:
    enum class CupState { Empty, Filling, Drinking, Full };

    P015();
    static void asyncLoadSceneResource();
    GameNumber getGameNumber() const override { return GameNumber::TeaParty; }
    CupState cupStateAt(int chair) const { return cups_[chair].state; }

private:
    // The pictures that travel together. The saucer and its decorations stay on the table.
    enum CupPart { Body, Coffee, Art, PartCount = 5 };

    struct Cup {
        std::array<Weak<HXSprite>, PartCount> parts;
        // Stand in for the hidden parts, above everything else, while the cup is carried.
        std::vector<Weak<Node>> copies;
        Weak<Node> overlay;
        CupState state = CupState::Full;
    };

    struct CakePlate {
        Weak<Node> shadow;
        Weak<Node> knife;
        Weak<Node> fork;
    };

    static const Setting setting;
    static constexpr char potSkeleton[] = "game/skeleton/p006/coffee/coffee";
    static constexpr float returnSeconds = 0.3f;
    static constexpr int potPulseTag = 1531;
    static constexpr int cupHintTag = 1532;

    // P015.cpp
    bool servesCoffee() const { return foodType_ == FoodType::Coffee; }
    bool initFood(const Food* food) override;
    void showThirdPlace() override;
    void putOnChair(Character* guest, Node* chair) const override;
    static Vec2 getCharacterOffset(const Character* guest);
    bool attractsBird() const override { return !servesCoffee(); }
    void showDragHint() override;

    // P015Cake.cpp
    bool initFoodCake();
    void onCakeTouchEnded(int chair);
    void eatCake(int chair);
    void fadeForRefill(int chair) override;

    // P015Cups.cpp
    bool initFoodCoffee(HXLayer* cup);
    bool initCup(int chair, const Node* place);
    bool onCoffeeCupTouchAble(int chair);
    void onCoffeeCupWillMoveTo(int chair, Vec2 target);
    void onCoffeeCupTouchEnded(int chair);
    void showCopyCoffeeCup(int chair);
    void removeCopyCoffeeCup(int chair);
    void showCoffeeCup(int chair);
    void hideCoffeeCup(int chair);
    void showCoffeeWater(int chair, float seconds);
    void hideCoffeeWater(int chair);
    void drink(int chair);
    void finishDrink(int chair);
    void showCupFingerTips(int chair);

    // P015Pot.cpp
    bool initCoffeePot();
    bool onPotTouchAble();
    void onPotTouchEnded();
    void pour(int chair);
    void settlePot();
    void showPotScaleTips();

    std::array<Cup, ChairCount> cups_;
    std::array<CakePlate, ChairCount> plates_;
    Weak<HXLayer> pot_;
    Weak<Node> potShadow_;
    Weak<Node> potPicture_;
    bool potBusy_ = false;
    bool potHintOn_ = true;
    bool firstDrinkHint_ = true;
    bool fingerTipRunning_ = false;
    bool cupFingerShown_ = false;
};

} // namespace kovra
