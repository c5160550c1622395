// Decorating the cake. The player spreads a cream with the knife, then adds two garlands, small sweets and a
// topper, each from a side menu of its own; Next leads from step to step, and at last to the tea party.
#pragma once

#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"
#include "engine/render/RenderTexture.h"
#include "games/homes1to3/CoverageGrid.h"

namespace kovra {

class HXCanvas;

class P007_Cake_Deco : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::CakeDeco; }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;
    // Touches that nothing else wants end here.
    bool touchBegan(const Touch&) override { return true; }

    void onClickNextButton() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    // The knife is the only tool.
    bool onToolItemTouchAble(Node*, HXTouchEvent* event) override;
    bool onToolItemWillMoveTo(Node*, HXTouchEvent* event) override;
    void onToolItemTouchEnded(Node*, HXTouchEvent* event) override;
    void onNotifyOverToolRestored(Node* tool) override;

private:
    // Only Next changes it, so a decoration that lands late cannot bring a step back.
    enum class Phase { Entering, Cream, DecoA, DecoB, DecoC };

    static constexpr int particleZ = 1000;
    static constexpr int decorationZ = 2000;

    // Set-up and the steps (P007_Cake_Deco.cpp).
    using PBase::initSceneJson;
    bool initSceneJson();
    bool initScroller();
    // Leaves a prop as it is: the props of this table pulse when tapped (initSceneJson).
    static void setClickScale(HXSprite*) {}
    ScrollLayer* addMenu(const std::string& prefix, int count, bool rollIn);
    void setMenusVisible(bool visible);
    void beginCreamStep();
    void changeMenu(ScrollLayer* from, ScrollLayer* to);
    void handOver();

    // The cream (DecoCream.cpp).
    bool initRenderTexture();
    RenderTexture* addSurface(int z);
    void redraw(RenderTexture* surface, std::initializer_list<Node*> layers) const;
    void drawWholeCream(RenderTexture* surface) const;
    void separRect();
    void onClickKnifeCreamScrollItem(ScrollItem* cell);
    void onClickCancelScrollItem();
    void dealWithRenderFinal(const Touch& touch);
    void dealWithRenderHaveBlank();
    void showKnifeTrail(bool shown);
    void endCreamStep();
    void sendKnifeAway();

    // The decorations (DecoDecorations.cpp).
    void bindDecorationMenus();
    HXSprite* launchFrom(ScrollItem* cell, int z);
    static HXSprite* takeDraggedCopy(ScrollItem* cell);
    void onClickDecoAScrollItem(ScrollItem* cell);
    bool onDecoAItemMovingCollision(ScrollItem* cell);
    void dealWithDecoAItem(HXSprite* picture, size_t place);
    void onClickDecoACancelScrollItem();
    HXSprite* garland(size_t place) const;
    void onClickDecoBScrollItem(ScrollItem* cell);
    bool isOnCream(Vec2 worldPoint, float reach) const;
    void dealWithDecoBItem(HXSprite* piece);
    void onClickDecoCScrollItem(ScrollItem* cell);
    void dealWithDecoCItem(HXSprite* picture, const std::string& name, bool scaleUp);
    std::string getDecoCVisibleItemName() const;
    void hideToppers();

    Phase phase_ = Phase::Entering;
    Weak<ScrollLayer> creamMenu_, decoAMenu_, decoBMenu_, decoCMenu_;

    Weak<HXSprite> cream_, knife_, knifeCream_;
    // The canvas holds the path of the present stroke, and the stroke surface the cream along it. Finished
    // strokes gather in the committed surface, of which the display surface is the copy on show.
    Weak<HXCanvas> canvas_;
    Weak<RenderTexture> strokeTexture_, committedTexture_, displayTexture_, fullCreamTexture_;
    // Four fifths must be covered, as seen at the lower edge of each cell.
    CoverageGrid grid_{0.2f, {0, -CoverageGrid::cellSize / 2}};
    bool creamWasCompleted_ = false;
    bool fullCreamShown_ = false;
    bool knifeIdle_ = false;
    bool knifeExitPending_ = false;

    Weak<HXLayer> toppers_;
    size_t decoATarget_ = 0;
    int decoACount_ = 0;
    int decoBCount_ = 0;
};

} // namespace kovra
