// Layers that fill their content size: with their colour, or with a blend between two colours.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Layer.h"

namespace kovra {

class ColorLayer : public Layer, public Drawable {
public:
    // The colour's alpha becomes the opacity. Without a size the layer is as large as the window.
    static ColorLayer* create(Rgba color);
    static ColorLayer* create(Rgba color, Size size);

    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    // `corner` is (0, 0) at the bottom left and (1, 1) at the top right. Not premultiplied.
    virtual Rgba cornerColor(Vec2 corner) const;
};

// The layer's own colour is the start colour, and its opacity multiplies both ends'.
class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(Rgba start, Rgba end, Vec2 direction = {0, -1});

    Rgba startColor() const { return {color(), startAlpha_}; }
    Rgba endColor() const { return end_; }
    Vec2 direction() const { return direction_; }

protected:
    Rgba cornerColor(Vec2 corner) const override;

private:
    int startAlpha_ = 255;
    Rgba end_;
    Vec2 direction_;
};

} // namespace kovra
