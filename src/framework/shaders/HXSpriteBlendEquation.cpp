/*
 * Switches the renderer's blend equation before the sprite is visited and back afterwards, so that
 * whatever is drawn during the visit uses it. The second hook sets Add, not the equation found
 * before, and both hooks depend on equation_ staying unchanged in between.
 */
#include "framework/shaders/HXSpriteBlendEquation.h"

#include "engine/render/Renderer.h"

namespace kovra {

HXSpriteBlendEquation* HXSpriteBlendEquation::create(const std::string& file) {
    auto* sprite = make<HXSpriteBlendEquation>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void HXSpriteBlendEquation::visit(Renderer& renderer, const Affine& parentToWorld) {
    onBeforeVisitScissor(renderer);
    HXSprite::visit(renderer, parentToWorld);
    onAfterVisitScissor(renderer);
}

void HXSpriteBlendEquation::onBeforeVisitScissor(Renderer& renderer) {
    if (equation_ != BlendEquation::Add) renderer.setBlendEquation(equation_);
}

void HXSpriteBlendEquation::onAfterVisitScissor(Renderer& renderer) {
    if (equation_ != BlendEquation::Add) renderer.setBlendEquation(BlendEquation::Add);
}

} // namespace kovra
