/*
 * Draws lines with the pen and decides which texture receives them. A stroke runs from
 * beginContinuousLine, through pairs of beginDraw and endDraw around each piece, to
 * endContinuousLine, which merges the stroke layer into the picture or discards it. A double pen
 * paints into two textures of its own, which are put together in the stroke layer after each
 * piece. The touch flags and the pen's state are read again at every step, so they should stay the
 * same during a stroke.
 */
#include "framework/canvas/HXCanvas.h"
#include "framework/canvas/HXPenDouble.h"

namespace kovra {

// Does nothing if a texture is already open, so a nested call does not open a second one. The
// temporary and smooth flags count just while the pen is in a continuous line; a single point
// drawn outside one goes straight into the picture.
void HXCanvas::beginDraw() {
    if (!pen_ || openRender_ || isDrawingDoubleLine()) return;
    const bool layered = (touchDraw_.temporaryOnly || touchDraw_.smooth) && pen_->isDrawContinuousLine();
    openRender_ = layered ? strokeRender_ : render_;
    beginRender(*openRender_);
}

void HXCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    beginDraw();
}

// Taking the texture out of openRender_ lets the next beginDraw open one again. With none open, a
// double line still has to be composed, since its pen painted elsewhere.
void HXCanvas::endDraw() {
    if (const Ref<RenderTexture> open = std::move(openRender_)) {
        endRender(*open);
    } else if (pen_ && isDrawingDoubleLine() && outerPenRender_) {
        composePenRenders();
    }
    if (pen_) pen_->resetBatchIndex();
}

// The stroke layer is rebuilt from both textures each time, so it is cleared first. The inner line
// is copied last and so lies over the outer one.
void HXCanvas::composePenRenders() {
    strokeRender_->clear();
    copyInto(*strokeRender_, outerPenRender_->texture());
    copyInto(*strokeRender_, innerPenRender_->texture());
}

void HXCanvas::drawLine(Vec2 from, Vec2 to) {
    if (pen_) pen_->drawLine(from, to);
}

void HXCanvas::drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    if (pen_) pen_->drawBezier(p0, c1, c2, p3);
}

void HXCanvas::drawSmoothLine(const std::vector<Vec2>& points, float tension) {
    if (pen_) pen_->drawSmoothLine(points, tension);
}

// Other kinds of pen are left alone. Two nulls take the textures away from a double pen again.
void HXCanvas::setPenRenders(RenderTexture* outer, RenderTexture* inner) {
    if (auto* pen = dynamic_cast<HXPenDouble*>(pen_.get())) pen->setPenRender(outer, inner);
}

void HXCanvas::beginContinuousLine(bool byTouch) {
    if (!pen_) return;
    if (pen_->isDoublePen()) {
        createPenRender();
        outerPenRender_->clear();
        innerPenRender_->clear();
        setPenRenders(outerPenRender_, innerPenRender_);
    }
    if (pen_->isDoublePen() || !byTouch || touchDraw_.temporaryOnly || touchDraw_.smooth) {
        strokeRender_->clear();
        // Visibility is also the mark by which endContinuousLine knows that there is a layer to
        // merge.
        strokeRender_->setVisible(true);
    }
    pen_->beginDrawContinuousLine();
}

// The order matters: a smoothed stroke is redrawn, then the pen finishes, as it may still add a
// stamp, and after that the layer is copied into the picture. A temporary touch stroke skips the
// copy and vanishes when the layer is hidden.
void HXCanvas::endContinuousLine(bool byTouch) {
    if (!pen_) return;
    const bool merges = strokeRender_->isVisible() && !(byTouch && touchDraw_.temporaryOnly);
    if (merges && byTouch && touchDraw_.smooth) redrawSmoothly();
    endPenLine();
    if (merges) copyInto(*render_, strokeRender_->texture());
    strokeRender_->setVisible(false);
    setPenRenders(nullptr, nullptr);
}

// A pen that turns its stamps makes its only one now if the finger never moved.
void HXCanvas::endPenLine() {
    if (!pen_->isPenAutoRotate()) return pen_->endDrawContinuousLine();
    // Read before the pen ends its line, because isDrawingDoubleLine holds just while the line is
    // open. The closing endDraw can then no longer tell that it was double, so the composing is
    // done here.
    const bool doubled = isDrawingDoubleLine() && outerPenRender_;
    beginDraw();
    pen_->endDrawContinuousLine();
    if (doubled) composePenRenders();
    endDraw();
}

// Replaces the stroke as drawn by a curve through its key points. The colour saved at the start of
// the touch is restored so that the curve starts from it too. Beginning the line anew clears the
// stroke layer, which removes the rough stroke.
void HXCanvas::redrawSmoothly() {
    pen_->restorePenColor();
    computeBezierCurveKeyPoint(touchPoints_, smoothPoints_);
    endPenLine();
    beginContinuousLine(true);
    beginDraw();
    drawSmoothLine(smoothPoints_, 0);
    endDraw();
}

} // namespace kovra
