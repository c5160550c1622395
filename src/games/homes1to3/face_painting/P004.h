// Face painting, the first game of the garden home. The wand brings the chosen design onto the heroine's
// face and the sponge takes it off again; then come two menus of stickers. Paint and stickers travel on in
// a face command, to be worn in the group photo.
#pragma once

#include "core/characters/PrincessBulk.h"
#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"
#include "core/state/FirstTime.h"
#include "framework/canvas/HXCanvas.h"
#include "games/homes1to3/CoverageGrid.h"

namespace kovra {

class P004 : public PBase {
public:
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::FacePainting; }
    bool init() override;
    void onEnterTransitionFinished() override;
    Pictures scenePictures() const override;
    void onNpcTalkEndCallBack() override;
    void onClickNextButton() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

private:
    static constexpr char finishedFaceParticles[] = "particles/004done.plist";

    enum class Step { WandHeld, EraserHeld, Painting, Visions, Flowers };
    enum Z { FaceZ = 500, MenuZ = 600, CanvasZ = 1000, ToolZ = 2000 };

    bool initSkeleton();
    bool replaceMenu(const std::string& prefix, int count, FirstTime occasion);
    void setMakeFaceToolVisible(bool visible);
    void putToolsAway();
    void saveFaceRenderTexture();

    // The wand and the eraser (FacePaintingTools.cpp).
    bool initEvent();
    bool initScrollLayer();
    void onClickScrollItem(ScrollItem* cell);
    void playToolAni();
    void beginStroke(HXSprite* tool, Vec2 tipOffset, HXTouchEvent* event);
    void continueStroke(HXSprite* tool, HXTouchEvent* event);
    void endStroke(HXSprite* tool, HXTouchEvent* event, float floatAfter);
    bool onToolTouchAble(Node*, HXTouchEvent* event);
    bool onToolWillMoveTo(Node*, HXTouchEvent* event);
    void onToolTouchEnded(Node*, HXTouchEvent* event);
    bool onEraserTouchAble(Node*, HXTouchEvent* event);
    bool onEraserWillMoveTo(Node*, HXTouchEvent* event);
    void onEraserTouchEnded(Node*, HXTouchEvent* event);
    void rewardPainting();

    // The paint (FacePaintingSurfaces.cpp). All of it is upside down, which the face's slot turns upright.
    bool initRenderTexture();
    void compose(RenderTexture* surface, std::initializer_list<Node*> nodes) const;
    void composeWithin(RenderTexture* surface, std::initializer_list<Node*> nodes, const Rect& area) const;
    void showDesign(const std::string& file);
    Sprite* colouredStroke();
    void renderStroke();
    void coverCanvas();
    void renderErasure();
    void renderLastTextureIntoFinalTexture();
    void setWholeFaceRender();

    // The stickers (FacePaintingStickers.cpp).
    void onFaceScrollMoveBackEnded();
    void onVisionScrollMoveBackEnded();
    void offerStickers(Step step, const std::string& prefix, int count, FirstTime occasion);
    static Pictures stickerPictures();
    bool isOnFace(Vec2 pointInWorld) const;
    Vec2 randomPointOnFace() const;
    void onClickScrollItemAddDecor(ScrollItem* cell);
    void onScrollItemCollisonEndedAddDecor(ScrollItem* cell);
    void stickOnFace(HXSprite* sticker, Vec2 pointInWorld, int z);
    void onFaceItemTouchEnded(HXSprite* sticker);

    Weak<HXSprite> wand_;
    Weak<HXSprite> wandTip_;
    Weak<HXSprite> eraser_;
    Weak<HXSprite> eraserDish_;
    Weak<HXSprite> design_;
    Weak<HXCanvas> canvas_;
    Ref<HXSprite> cover_;
    // One move's result; the paint as the last touch left it; and the paint that the face shows.
    Ref<RenderTexture> strokeSurface_;
    Ref<RenderTexture> committedSurface_;
    Ref<RenderTexture> faceSurface_;
    // The canvas's picture multiplied by the design's, which lets a move colour its stroke and lay it over
    // the paint in one pass.
    Ref<Sprite> colouredStroke_;
    // Whether the stroke and face surfaces hold the present stroke as the last move left them, so that a move
    // needs to compose them again only where it drew.
    bool strokeComposed_ = false;
    CoverageGrid coverage_{0.7f};
    Step step_ = Step::Painting;
    Weak<PrincessBulk> face_;
    Weak<ScrollLayer> menu_;
};

} // namespace kovra
