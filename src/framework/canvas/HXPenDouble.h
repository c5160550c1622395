// A pen with a second, inner pen that draws every path in step with it. On a canvas each has a layer of its
// own, so the inner stamps always lie above the outer ones.
#pragma once

#include "framework/canvas/HXPen.h"

namespace kovra {

class HXPenDouble : public HXPen {
public:
    // Null when a picture is missing.
    static HXPenDouble* create(const std::string& outerFile, int outerOpacity, const std::string& innerFile);

    bool isDoublePen() const override { return true; }
    HXPen* getInnerPen() const { return inner_; }
    void setPenRender(RenderTexture* outer, RenderTexture* inner);

    void setPenSize(float size) override;
    void setDrawStep(int step) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void resetBatchIndex() override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3) override;
    void drawQuadraticBezier(Vec2 p0, Vec2 c, Vec2 p2) override;

private:
    Ref<HXPen> inner_;
};

} // namespace kovra
