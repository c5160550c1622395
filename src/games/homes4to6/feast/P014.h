// The feast that ends a visit to the lantern home: three copies of the dish that the player cooked are eaten
// with the chopsticks that the player chose.
#pragma once

#include "games/table/TableScene.h"

namespace kovra {

class P014 : public TableScene {
public:
    P014();
    GameNumber getGameNumber() const override { return GameNumber::Feast; }
    // The single sticks that the guests' hands hold.
    Pictures scenePictures() const override;

private:
    static const Setting setting;

    bool initFood(const Food* food) override;
    bool initDish(int chair);
    void showThirdPlace() override;
    void fadeForRefill(int chair) override;
    void onDishTouchEnded(int chair);
    // Null when the chair's chopsticks have no picture.
    const HXSprite* pairAt(int chair) const;
    void putChopsticksInHand(int chair, ModelBase* hands) const;

    std::array<Weak<Node>, ChairCount> chopsticks_;
};

} // namespace kovra
