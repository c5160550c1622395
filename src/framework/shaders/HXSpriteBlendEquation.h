// A sprite that, with its children, can be subtracted from what lies beneath it, or have that subtracted
// from itself.
#pragma once

#include "framework/nodes/HXSprite.h"

namespace kovra {

class HXSpriteBlendEquation : public HXSprite {
public:
    // Null when the picture is missing.
    static HXSpriteBlendEquation* create(const std::string& file);

    void setBlendGlFuncAdd() { equation_ = BlendEquation::Add; }
    void setBlendGlFuncSubtract() { equation_ = BlendEquation::Subtract; }
    void setBlendGlFuncReverseSutract() { equation_ = BlendEquation::ReverseSubtract; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    // With the adding equation both leave the one in force alone.
    virtual void onBeforeVisitScissor(Renderer& renderer);
    virtual void onAfterVisitScissor(Renderer& renderer);

private:
    BlendEquation equation_ = BlendEquation::Add;
};

} // namespace kovra
