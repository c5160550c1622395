// The shader sprites that blur their picture or break it into blocks. A setting out of range is ignored, and
// each new picture brings the defaults back.
#pragma once

#include "framework/shaders/HXShaderSources.h"
#include "framework/shaders/HXSpriteShader.h"

namespace kovra {

class HXSpriteShaderBlur : public HXSpriteWithProgram<HXSpriteShaderBlur, hxshader_sprite_blur_frag> {
public:
    static constexpr char programName[] = "blur";

    // In pixels, above 0.
    void setBlurRadius(float radius);
    float getBlurRadius() const { return radius_; }
    // Steps within the radius, above 1.
    void setBlurSampleNum(float count);
    float getBlurSampleNum() const { return sampleCount_; }

protected:
    void onInitShaderEnded() override;
    void onDrawBindParameters(ShaderState& state) override;

private:
    float radius_ = 0;
    float sampleCount_ = 0;
};

// On another node its program needs the uniform "resolution": (1 / width, 1 / height) of the texture.
class HXSpriteShaderBlurQuick
    : public HXSpriteWithProgram<HXSpriteShaderBlurQuick, hxshader_sprite_blurquick_frag> {
public:
    static constexpr char programName[] = "blurQuick";

protected:
    void onDrawBindParameters(ShaderState& state) override;
};

class HXSpriteShaderMosaic : public HXSpriteWithProgram<HXSpriteShaderMosaic, hxshader_sprite_mosaic_frag> {
public:
    static constexpr char programName[] = "mosaic";

    // A block's side in pixels, above 0.
    void setMosaic(float side);
    float getMosaic() const { return side_; }

protected:
    void onInitShaderEnded() override;
    void onDrawBindParameters(ShaderState& state) override;

private:
    float side_ = 0;
};

} // namespace kovra
