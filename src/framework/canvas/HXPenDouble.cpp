/*
 * Drives two pens as one by passing sizes, steps, the begin and end of a line and every path to
 * the outer pen and then to the inner one. Smooth lines need no override, since the base class
 * builds them from the line and curve calls overridden here.
 */
#include "framework/canvas/HXPenDouble.h"

namespace kovra {

HXPenDouble* HXPenDouble::create(const std::string& outerFile, int outerOpacity,
                                 const std::string& innerFile) {
    auto* pen = make<HXPenDouble>();
    pen->inner_ = HXPen::create(innerFile);
    // The other methods use inner_ unchecked, so a pen without it is never handed out.
    if (!pen->inner_ || !pen->initWithFile(outerFile)) return nullptr;
    // Reaches the outer pen only; the inner one keeps its own opacity.
    pen->setPenOpacity(outerOpacity);
    pen->addChild(pen->inner_, 1);
    return pen;
}

void HXPenDouble::setPenRender(RenderTexture* outer, RenderTexture* inner) {
    setDrawContinuousLineRender(outer);
    inner_->setDrawContinuousLineRender(inner);
}

void HXPenDouble::setPenSize(float size) {
    HXPen::setPenSize(size);
    inner_->setPenSize(size);
}

void HXPenDouble::setDrawStep(int step) {
    HXPen::setDrawStep(step);
    inner_->setDrawStep(step);
}

void HXPenDouble::beginDrawContinuousLine() {
    HXPen::beginDrawContinuousLine();
    inner_->beginDrawContinuousLine();
}

void HXPenDouble::endDrawContinuousLine() {
    HXPen::endDrawContinuousLine();
    inner_->endDrawContinuousLine();
}

void HXPenDouble::resetBatchIndex() {
    HXPen::resetBatchIndex();
    inner_->resetBatchIndex();
}

void HXPenDouble::drawLine(Vec2 from, Vec2 to) {
    HXPen::drawLine(from, to);
    inner_->drawLine(from, to);
}

void HXPenDouble::drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) {
    HXPen::drawBezier(p0, c1, c2, p3);
    inner_->drawBezier(p0, c1, c2, p3);
}

void HXPenDouble::drawQuadraticBezier(Vec2 p0, Vec2 c, Vec2 p2) {
    HXPen::drawQuadraticBezier(p0, c, p2);
    inner_->drawQuadraticBezier(p0, c, p2);
}

} // namespace kovra
