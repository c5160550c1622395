// The shader sprites that blend their picture with a mask, as the layer modes of a paint program do.
#pragma once

#include "framework/shaders/HXShaderSources.h"
#include "framework/shaders/HXSpriteShader.h"

namespace kovra {

// Passing the class to its own base lets that template reach static members such as programName
// without a virtual call. This class and the six after it have no settings, so they override
// nothing, and a blend of the same kind needs just a fragment source and a name.
class HXSpriteShaderHue : public HXSpriteWithProgram<HXSpriteShaderHue, hxshader_sprite_hue_frag> {
public:
    static constexpr char programName[] = "hue";
};

class HXSpriteShaderSaturation
    : public HXSpriteWithProgram<HXSpriteShaderSaturation, hxshader_sprite_saturation_frag> {
public:
    static constexpr char programName[] = "saturation";
};

class HXSpriteShaderColor : public HXSpriteWithProgram<HXSpriteShaderColor, hxshader_sprite_color_frag> {
public:
    static constexpr char programName[] = "color";
};

class HXSpriteShaderLuminosity
    : public HXSpriteWithProgram<HXSpriteShaderLuminosity, hxshader_sprite_luminosity_frag> {
public:
    static constexpr char programName[] = "luminosity";
};

class HXSpriteShaderMultiply
    : public HXSpriteWithProgram<HXSpriteShaderMultiply, hxshader_sprite_multiply_frag> {
public:
    static constexpr char programName[] = "multiply";
};

class HXSpriteShaderScreen : public HXSpriteWithProgram<HXSpriteShaderScreen, hxshader_sprite_screen_frag> {
public:
    static constexpr char programName[] = "screen";
};

class HXSpriteShaderOverlay
    : public HXSpriteWithProgram<HXSpriteShaderOverlay, hxshader_sprite_overlay_frag> {
public:
    static constexpr char programName[] = "overlay";
};

// Dyes the picture: the mask is one colour, whose saturation and lightness scale the picture's.
class HXSpriteShaderColorHSL
    : public HXSpriteWithProgram<HXSpriteShaderColorHSL, hxshader_sprite_color_hsl_frag> {
public:
    static constexpr char programName[] = "colorhsl";

    // The scale is kept as given, with no range check, and reaches the program at the next
    // onDrawBindParameters.
    void setSaturationScale(float scale) { saturationScale_ = scale; }
    void setLuminosityScale(float scale) { luminosityScale_ = scale; }
    // The channels become floats before the division, so no fraction is lost: (255, 51, 0) is kept
    // as (1, 0.2, 0).
    void setMaskColor(Rgb color) { maskColor_ = glm::vec3(color.r, color.g, color.b) / 255.0f; }

protected:
    void onDrawBindParameters(ShaderState& state) override {
        // These names are the link to the fragment source, so a rename here must be made there
        // too.
        state.setUniform("s_scale", saturationScale_);
        state.setUniform("l_scale", luminosityScale_);
        state.setUniform("c_mask", maskColor_);
    }

private:
    // No onInitShaderEnded here resets these, so unlike the blur settings they outlast a change of
    // picture. The mask is black until setMaskColor is called.
    float saturationScale_ = 1;
    float luminosityScale_ = 1;
    glm::vec3 maskColor_{0};
};

} // namespace kovra
