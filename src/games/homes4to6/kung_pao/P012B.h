// The wok, the second step of the kung pao. The child lights the stove and puts in oil, spices, meat, three
// side dishes and sauce, each brought by a helping hand, and may stir while the meat browns. A copy of the
// food goes on to the plating.
#pragma once

#include "games/homes4to6/cooking/Stove.h"
#include "games/homes4to6/kung_pao/KungPao.h"
#include "games/homes4to6/kung_pao/WokPhysics.h"

namespace kovra {

class P012B : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::Wok; }
    bool init() override;
    void onEnterTransitionFinished() override;
    void update(float dt) override;
    void onClickNextButton() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    Pictures scenePictures() const override;

private:
    enum HintTag { OilHint = 1231, BowlHint, ShovelHint, MeatHint };

    static constexpr int pieceZ = 50;

    struct Ingredient {
        HXBase* item;
        HintTag hint;
        Node* pulsed;
        // A copy above everything else stands in for the item while it is held.
        bool copied = true;
    };

    // Set-up and the shovel (P012B.cpp).
    bool fetchNodes();
    bool initShovelIcon();
    void initBgAni();
    void offerShovel();
    bool onShovelTouchAble();
    void onShovelMoving(HXTouchEvent* event);
    void onShovelTouchEnded();
    void stir();

    // The recipe (P012BSteps.cpp).
    bool initScrollMenu();
    // Makes the item draggable, until it has been dropped in the wok.
    void offer(const Ingredient& ingredient, std::function<void()> onDropped);
    void moveOverWok(Node* vessel, Vec2 offset, std::function<void()> then);
    HXSprite* addPiece(const std::string& picture);
    void offerOil();
    void pourOil();
    void offerSpices();
    void addSpices();
    void addMeat();
    void addSideDish(int item);
    void offerSauce();
    void pourSauce();
    void spreadSauce();
    void cookMeat();

    Weak<HXSprite> wok_;
    Weak<HXSprite> hollow_;
    Weak<HXLayer> oilLayer_;
    Weak<HXLayer> foodLayer_;
    Weak<HXSprite> oil_;
    Weak<HXLayer> bowlLayer_;
    Weak<HXSprite> spiceBowl_;
    Weak<HXSprite> sauceBowl_;
    Weak<HXSprite> pot_;
    Weak<HXSprite> meat_;
    Weak<HXSprite> shovel_;
    Weak<ScrollLayer> sideDishMenu_;
    // Each has its cooked twin as its user object.
    std::vector<Weak<HXSprite>> rawMeat_;

    StoveSwitch stove_;
    SideDishPicks sideDishes_;
    std::optional<WokPhysics> physics_;
    bool shovelTouched_ = false;
    bool shovelMoved_ = false;
};

} // namespace kovra
