/*
 * Draws the change between two scenes from the time gathered by `advance`, either as a dip through
 * a colour or as the old scene's image fading out above the new one. The veil and the image are
 * made on first use and kept for later frames.
 */
#include "engine/scene/SceneFade.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/ColorLayer.h"

namespace kovra {

SceneFade::SceneFade(Scene* from, Transition transition) : from_(from), transition_(transition) {}

void SceneFade::visit(Renderer& renderer, Scene& to) {
    const float progress = std::min(elapsed_ / transition_.seconds, 1.0f);
    if (transition_.kind == Transition::Kind::CrossFade)
        visitCrossFade(renderer, to, progress);
    else
        visitThroughColor(renderer, to, progress);
}

void SceneFade::visitThroughColor(Renderer& renderer, Scene& to, float progress) {
    (progress < 0.5f ? *from_ : to).visit(renderer, {});
    if (!veil_) veil_ = ColorLayer::create(transition_.color);
    // Progress 0.25 gives opacity 128, and 0.5 gives 255: the veil is opaque just when the scenes
    // swap beneath it.
    veil_->setOpacity(std::lround(255 * (1 - std::abs(2 * progress - 1))));
    veil_->visit(renderer, {});
}

void SceneFade::visitCrossFade(Renderer& renderer, Scene& to, float progress) {
    // The old scene is painted once and then stands still. Without a texture the new scene shows
    // alone.
    if (!lastLook_) {
        lastLook_ = RenderTexture::create(std::ceil(windowSize().width), std::ceil(windowSize().height));
        if (lastLook_) {
            lastLook_->beginWithClear(Rgb::black());
            lastLook_->paint(from_);
            lastLook_->end();
            lastLook_->setPosition(lastLook_->sprite()->contentSize().center());
        }
    }
    to.visit(renderer, {});
    if (!lastLook_) return;
    lastLook_->sprite()->setOpacity(std::lround(255 * (1 - progress)));
    lastLook_->visit(renderer, {});
}

} // namespace kovra
