// Meat cutting, the first step of the kung pao: the child lays the meat on the board, cuts it into strips and
// then into cubes, and puts them in the bowl. The wok follows by itself.
#pragma once

#include "games/homes4to6/kung_pao/KungPao.h"

namespace kovra {

class P012 : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::MeatCutting; }
    bool init() override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;

private:
    enum HintTag { BowlHint = 1201, KnifeHint, PotHint };

    // Three rows of four, each from right to left.
    static constexpr int columns = 4;
    static constexpr int rows = 3;

    // Before and after the cutting (P012.cpp).
    bool initMeats();
    HXSprite* addHiddenSprite(const std::string& file, int z);
    void initBgAni();
    Vec2 besideBoard(Vec2 offset) const;
    void offerMeat();
    void onMeatTouchEnded();
    void offerBowl();
    void onMeatPiecesTouchEnded();

    // The knife (P012Knife.cpp).
    bool initKnifeLayer();
    void beginCutting();
    bool onKnifeTouchAble();
    bool onKnifeWillMoveTo(HXTouchEvent* event);
    void onKnifeTouchEnded();
    void cutStrip(const Touch& touch);
    void cutCubes(const Touch& touch);
    void advanceGuides();
    bool isCuttingDone() const { return boardTurned_ && cuts_ == rows - 1; }

    Weak<HXSprite> meatIcon_;
    Weak<HXSprite> pot_;
    Weak<HXSprite> board_;
    Weak<HXLayer> boardLayer_;
    std::vector<Weak<HXSprite>> pieces_;
    Weak<HXSprite> cutMeat_;
    Weak<HXSprite> bowl_;
    Weak<HXSprite> meatInBowl_;

    Weak<HXLayer> knifeLayer_;
    Weak<HXSprite> knifePicture_;
    Weak<HXSprite> heldKnife_;
    Weak<HXSprite> cutArrow_;
    Weak<HXSprite> cutGuide_;
    // Counted anew once the board has turned.
    int cuts_ = 0;
    bool boardTurned_ = false;
    bool armed_ = false;
};

} // namespace kovra
