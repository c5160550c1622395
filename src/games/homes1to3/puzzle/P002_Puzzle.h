// The jigsaw: a piece snaps in as soon as it is dragged near its place, and up to three hints each fly one
// home at the price of stars. The scene's data is the key of the picture chosen on the shelf.
#pragma once

#include "core/scene/PBase.h"

namespace kovra {

class P002_Puzzle : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::Puzzle; }
    bool init() override;
    bool initSceneJson(const std::string& file) override;
    void onEnter() override;
    void onEnterTransitionFinished() override;

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    bool onToolItemTouchAble(Node* tool, HXTouchEvent* event) override;
    bool onToolItemWillMoveTo(Node* tool, HXTouchEvent* event) override;
    void onToolItemTouchEnded(Node* tool, HXTouchEvent* event) override;
    void onNotifyOverToolRestored(Node* tool) override;

private:
    HXSprite* placeOf(const HXSprite* piece) const;
    // Null when every piece is placed or on its way.
    HXSprite* anyLoosePiece() const;
    static void recoveryNode(Node* piece);
    static void inlayNodeIntoPosition(Node* piece);
    static void markPlaced(HXSprite* piece);
    void snap(HXSprite* piece, const Touch& touch);
    bool dealWithTouchHint();
    void settle(HXSprite* piece);
    void checkCompletedGame();
    void startBreathing();

    std::vector<Ref<HXSprite>> places_;
    std::vector<Ref<HXSprite>> piecesLeft_;
    Weak<HXSprite> cover_;
    Weak<HXSprite> hintButton_;
    int hintCount_ = 0;
    bool completed_ = false;
};

} // namespace kovra
