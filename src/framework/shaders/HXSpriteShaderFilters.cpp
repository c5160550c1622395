/*
 * Keeps the settings of the blur and mosaic sprites and hands them to their programs as uniforms
 * when a draw binds its parameters. onInitShaderEnded overwrites the settings, so a setter has to
 * be called after it to have an effect. Binding reads the size of texture(), so a texture must be
 * set by then.
 */
#include "framework/shaders/HXSpriteShaderFilters.h"

namespace kovra {
namespace {

constexpr float defaultBlurRadius = 5;
constexpr float defaultBlurSampleCount = 3;
constexpr float defaultMosaicSide = 12;

} // namespace

void HXSpriteShaderBlur::setBlurRadius(float radius) {
    if (radius > 0) radius_ = radius;
}

void HXSpriteShaderBlur::setBlurSampleNum(float count) {
    if (count > 1) sampleCount_ = count;
}

void HXSpriteShaderBlur::onInitShaderEnded() {
    radius_ = defaultBlurRadius;
    sampleCount_ = defaultBlurSampleCount;
}

void HXSpriteShaderBlur::onDrawBindParameters(ShaderState& state) {
    // The size of one texel in texture coordinates: a 200 x 100 texture gives (0.005, 0.01).
    state.setUniform("resolution", 1.0f / texture()->size().toVec());
    state.setUniform("blurRadius", radius_);
    state.setUniform("sampleNum", sampleCount_);
    state.setUniform("sampleStep", radius_ / sampleCount_);
}

void HXSpriteShaderBlurQuick::onDrawBindParameters(ShaderState& state) {
    state.setUniform("resolution", 1.0f / texture()->size().toVec());
}

void HXSpriteShaderMosaic::setMosaic(float side) {
    if (side > 0) side_ = side;
}

void HXSpriteShaderMosaic::onInitShaderEnded() {
    side_ = defaultMosaicSide;
}

void HXSpriteShaderMosaic::onDrawBindParameters(ShaderState& state) {
    // Here "resolution" is the size itself, not its inverse as in the blurs.
    state.setUniform("resolution", texture()->size().toVec());
    state.setUniform("mosaic", side_);
}

} // namespace kovra
