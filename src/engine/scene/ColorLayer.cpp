/*
 * Fills a layer's content rectangle with one quad. draw asks the virtual cornerColor for each
 * corner, so a gradient differs from a plain layer only there, and the colours in between are
 * interpolated across the quad.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace kovra {

ColorLayer* ColorLayer::create(Rgba color) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

ColorLayer* ColorLayer::create(Rgba color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

Rgba ColorLayer::cornerColor(Vec2) const {
    return {displayedColor(), displayedOpacity()};
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const bool normalBlend = blendFunc() == BlendFunc::premultiplied();
    // Only under the normal blend does zero opacity mean that nothing changes; other factors may
    // still alter what lies beneath.
    if (!renderer.isDrawing() || (normalBlend && displayedOpacity() == 0)) return;

    // SrcAlpha multiplies the colour by its alpha while blending, so premultiplying as well would
    // apply the alpha twice.
    const bool straight = blendFunc().source == BlendFactor::SrcAlpha;
    bool opaque = normalBlend;
    const auto vertex = [&](Vec2 corner) {
        const Rgba color = cornerColor(corner);
        opaque = opaque && color.a == 255;
        return Vertex{
            corner * contentSize().toVec(), {}, straight ? color : premultiply(color.rgb(), color.a)};
    };
    const Vertex corners[] = {vertex({0, 0}), vertex({1, 0}), vertex({0, 1}), vertex({1, 1})};
    if (opaque) renderer.promiseCover({{}, contentSize()}, toWorld);
    // A node's shader works on a texture, which a layer lacks.
    renderer.drawQuads({nullptr, blendFunc(), nullptr, globalZ()}, corners, toWorld);
}

GradientLayer* GradientLayer::create(Rgba start, Rgba end, Vec2 direction) {
    auto* layer = make<GradientLayer>();
    layer->setColor(start.rgb());
    layer->startAlpha_ = start.a;
    layer->end_ = end;
    layer->direction_ = direction;
    return layer;
}

// The corners furthest along the direction get the two colours in full.
Rgba GradientLayer::cornerColor(Vec2 corner) const {
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    // Projects the corner, measured from the centre, onto the direction. For (0, -1) the reach is
    // 1: a top corner gives 0.5 - 0.5 = 0, the start colour, and a bottom one gives 1, the end
    // colour. A zero direction gives the start colour everywhere.
    const float share = reach > 0 ? 0.5f + glm::dot(corner - 0.5f, direction_) / reach : 0;
    const Rgb start = displayedColor();
    glm::vec4 mixed = glm::mix(glm::vec4(start.r, start.g, start.b, startAlpha_),
                               glm::vec4(end_.r, end_.g, end_.b, end_.a), share);
    mixed.a *= displayedOpacity() / 255.0f;
    // The added half makes the cut to integers round to the nearest value.
    const glm::ivec4 rounded(mixed + 0.5f);
    return {rounded.r, rounded.g, rounded.b, rounded.a};
}

} // namespace kovra
