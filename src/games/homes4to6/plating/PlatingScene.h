// How the sushi, the noodles and the kung pao all end: the child picks a plate, perhaps decorates, picks
// chopsticks, and taps Next after each; then the dish layer goes to the feast. A scene calls `initFoodLayer`
// and `initPlatingMenus` in its set-up, puts its food on `dish_`, and shows `dishMenu_` and Next once it is
// there. What the feast receives has two children: the dish, then the chopsticks.
#pragma once

#include "games/homes4to6/cooking/Cooking.h"

namespace kovra {

class PlatingScene : public PBase {
public:
    // How the three dishes differ.
    struct Plating {
        FoodType food;
        Vec2 layerPosition{950, 560};
        int layerZ;
        Vec2 dishPosition{305, 242};
        int dishZ = 65;
        bool dishVisible = false;
        int chopstickTag;
        // How far below the middle of the window the menus wait.
        float menuDrop = 0;
        // Without a menu there is no decoration stage. The scene binds the menu's choices.
        std::string decorationMenu = {};
        int decorationCount = 0;
        std::string decorationVoice = {};
        std::string finalVoice = {};
        // An untouched dish pulses now and then, by an action of the scene with this tag.
        bool idlePulse = true;
        int idlePulseTag = 1107;
        // Otherwise the chopstick menu gets its finger only once its stage begins.
        bool chopstickTipsFromStart = false;
        // The burst at the end plays beside the layout, where the layout's background is, rather than
        // beside the background within the layout.
        bool finalBurstBesideLayout = false;
        // Choosing chopsticks, like dragging some out, uses up the marker's one turn at blinking.
        bool choiceEndsBlinking = true;
        // The sparkle of a new plate is the dish's child, and so as large as the dish.
        bool sparkleOnDish = false;
    };

    enum class Stage { Dish, Decoration, Chopsticks, HandOver };

    void onClickNextButton() override;
    // The plating menus' and the chopsticks' shadow, with the base's. A scene adds those of its own steps.
    Pictures scenePictures() const override;
    // These hide and show the finger and the plating menus.
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void onExit() override;

protected:
    explicit PlatingScene(Plating plating) : plating_(std::move(plating)) {}

    // Each is false when a picture is missing. Pass `takeFirstTime(...)`, once for all the scene's menus.
    bool initFoodLayer(Node* parent);
    bool initPlatingMenus(bool rollIn);

    void changeDish(const std::string& file);
    void changeKuaizi(const std::string& file);
    void scheduleDishAniScale();
    // From now on a tap pulses the dish, and then calls the function.
    void pulseDishWhenTapped(std::function<void()> then = {});
    // The heroine's cheer and the burst over the dish, when it has grown; saves the dish's scale.
    void presentDish();
    // Keeps the menu from being touched while it comes in.
    void restMenu(ScrollLayer* menu);
    void hideChopstickMarker();
    Stage platingStage() const { return stage_; }
    virtual void beginChopstickStage();

    Weak<HXLayer> dishLayer_;
    Weak<HXSprite> dish_;
    Weak<ScrollLayer> dishMenu_;
    Weak<ScrollLayer> decorationMenu_;
    Weak<ScrollLayer> chopstickMenu_;

private:
    bool initDish();
    void bindChopstickMenu();
    HXSprite* addChopsticks(const std::string& file);
    void swapMenus(ScrollLayer* outgoing, ScrollLayer* incoming);
    void beginDecorationStage();
    void beginHandOver();
    void turnChopsticksToGuest();
    void setMenusVisible(bool visible);

    const Plating plating_;
    Weak<HXSprite> chopstickMarker_;
    Stage stage_ = Stage::Dish;
    bool markerHasBlinked_ = false;
};

} // namespace kovra
