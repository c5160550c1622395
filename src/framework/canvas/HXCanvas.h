// A layer to paint on with a pen, by its own touches or by those that a scene hands it. The picture lives in
// a render texture. A stroke goes straight into it or, when it is to be smoothed, discarded or drawn by a
// double pen, into a stroke layer that is merged at its end. Without a pen nothing is drawn.
#pragma once

#include "framework/canvas/HXPen.h"
#include "framework/nodes/HXLayer.h"

#include <deque>

namespace kovra {

enum CanvasUndoType { CanvasUndoCleared, CanvasUndoPushed, CanvasUndoUndone, CanvasUndoPushedDropOldest };

class HXCanvas : public HXLayer {
public:
    using DrawCallback = std::function<void(HXCanvas*, const Touch&)>;
    using UndoCallback = std::function<void(HXCanvas*, CanvasUndoType)>;
    // Oldest first, each with its bottom row first.
    using UndoImages = std::deque<Image>;

    // Transparent, in whole pixels. Null when a side is below 1.
    static HXCanvas* create(float width, float height);
    bool init() override;
    HXCanvas* clone(bool full = false, bool plainChildren = true) override;
    // The picture, centred, and a clone of the pen.
    void cloneTo(HXCanvas* target);

    // Whether all canvases and pens batch their drawing, or send each stamp on its own.
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    // Open and close a render texture in that mode.
    static void beginRender(RenderTexture& render);
    static void endRender(RenderTexture& render);

    // Keeps the picture, centred, and empties the undo stack. A side below 1 is refused.
    void setCanvasSize(int width, int height);
    Size getCanvasSize() const { return {width_, height_}; }
    RenderTexture* getRender() const { return render_; }
    Sprite* getCanvasSprite() const { return render_->sprite(); }
    void recreateRender(bool flip);
    void createTempRender();
    void recreateTempRender();
    void createPenRender();
    void recreatePenRender();

    // Top row first.
    Image getCanvasImageNew() const { return render_->image(); }
    void readCanvasImage(Image& image) const { render_->readInto(image); }

    // Channels from 0 to 1.
    void clear(float r, float g, float b, float a);
    void setRandomCanvasColorArray(std::vector<Rgb> colors) { randomColors_ = std::move(colors); }
    void clearWithRandomColor();

    void drawSprite(Sprite* sprite, Vec2 position);
    // Between these two, `getRender()->paint(node)` draws into the picture.
    void beginRenderVisit() { render_->begin(); }
    void endRenderVisit(bool = false) { render_->end(); }

    // The pen's calls belong between `beginDraw` and `endDraw` (HXCanvasStrokes.cpp).
    void setPen(HXPen* pen);
    HXPen* getPen() const { return pen_; }
    void beginDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3);
    void drawSmoothLine(const std::vector<Vec2>& points, float tension);
    // With `byTouch` false the line always goes through the stroke layer, and is merged as it was drawn.
    void beginContinuousLine(bool byTouch);
    void endContinuousLine(bool byTouch);

    // Strokes by touch (HXCanvasTouches.cpp). The last three flags also rule the strokes that a scene feeds.
    void setTouchDrawEnabled(bool enabled, bool temporaryOnly = false, bool smooth = false,
                             bool ignoreMoves = false);
    bool isTouchDrawEnabled() const { return touchDraw_.enabled; }
    // Otherwise the offset is in world space.
    void setTouchDrawOffset(Vec2 offset, bool inCanvasSpace = true);
    Vec2 getTouchDrawOffset() const { return touchDraw_.offset; }
    void setTouchDrawOutside(bool outside) { touchDraw_.outside = outside; }
    void setTouchDrawFlipY(bool flip) { touchDraw_.flipY = flip; }
    bool isTouchDrawFlipY() const { return touchDraw_.flipY; }
    // Where the canvas's own touches must begin.
    void setCustomizeTouchRect(const Rect& rect) { touchDraw_.area = rect; }
    bool isTouchDrawing() const { return drawing_; }
    const std::vector<Vec2>& getTouchDrawPoints() const { return touchPoints_; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return smoothPoints_; }
    void setOnTouchDrawBegan(DrawCallback callback) { callbacks_.began = std::move(callback); }
    void setOnTouchDrawBeganAfter(DrawCallback callback) { callbacks_.beganAfter = std::move(callback); }
    void setOnTouchDrawing(DrawCallback callback) { callbacks_.drawing = std::move(callback); }
    void setOnTouchDrawEnd(DrawCallback callback) { callbacks_.end = std::move(callback); }
    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    void doTouchEnded(const Touch& touch);
    // The first point, one corner for each turn, and the last point.
    static void computeBezierCurveKeyPoint(const std::vector<Vec2>& points, std::vector<Vec2>& keyPoints);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    // Ends the stroke as lifting the finger would.
    void touchCancelled(const Touch& touch) override;

    // Each stroke first pushes the picture as it was (HXCanvasUndo.cpp). The maximum is at least 1.
    void setEnableUndo(bool enable, int maxCount, std::optional<UndoImages> images = std::nullopt);
    bool isEnableUndo() const { return undoImages_.has_value(); }
    bool isUndoAble() const { return getUndoSize() > 0; }
    int getUndoSize() const { return undoImages_ ? static_cast<int>(undoImages_->size()) : 0; }
    void pushUndo();
    bool undo();
    void clearUndo(bool notify);
    void releaseUndoTextures() { undoImages_.reset(); }
    void setOnUndoChanged(UndoCallback callback) { callbacks_.undoChanged = std::move(callback); }
    virtual void doEventUndoChanged(CanvasUndoType type);

private:
    struct TouchDraw {
        bool enabled = false;
        bool temporaryOnly = false;
        bool smooth = false;
        bool ignoreMoves = false;
        bool outside = false;
        bool flipY = false;
        Vec2 offset;
        bool offsetInCanvasSpace = true;
        Rect area;
    };

    struct Callbacks {
        DrawCallback began, beganAfter, drawing, end;
        UndoCallback undoChanged;
    };

    // Centred, pixel on pixel, over what is there.
    static void copyInto(RenderTexture& target, Texture* source, bool flip = true);
    RenderTexture* _createRender() const;
    RenderTexture* addHiddenRender(int z);
    void setPenRenders(RenderTexture* outer, RenderTexture* inner);
    bool isDrawingDoubleLine() const { return pen_->isDoublePen() && pen_->isDrawContinuousLine(); }
    void redrawSmoothly();
    void endPenLine();
    void composePenRenders();
    Vec2 canvasPoint(const Touch& touch) const;
    void tell(DrawCallback callback, const Touch& touch);

    static inline bool s_useRenderQueueMode = true;

    int width_ = 0;
    int height_ = 0;
    Ref<RenderTexture> render_;
    Ref<RenderTexture> strokeRender_;
    Ref<RenderTexture> outerPenRender_;
    Ref<RenderTexture> innerPenRender_;
    Ref<RenderTexture> openRender_; // between beginDraw and endDraw, unless the pen opens its own
    Ref<HXPen> pen_;
    std::vector<Rgb> randomColors_;

    TouchDraw touchDraw_;
    Callbacks callbacks_;
    bool drawing_ = false;
    Vec2 lastPoint_;
    std::vector<Vec2> touchPoints_;
    std::vector<Vec2> smoothPoints_;

    std::optional<UndoImages> undoImages_;
    int maxUndoCount_ = 0;
};

} // namespace kovra
