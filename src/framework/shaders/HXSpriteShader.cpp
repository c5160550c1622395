/*
 * Gives a sprite its fragment program when it gets a frame and binds the program's inputs before
 * each draw. Programs are kept by name in one cache, so two classes with the same name share
 * whichever source came first.
 */
#include "framework/shaders/HXSpriteShader.h"

#include "engine/render/Renderer.h"

namespace kovra {

std::unordered_map<std::string, Ref<Shader>> HXSpriteShader::s_glProgramCache;

Shader* HXSpriteShader::addShader(const std::string& name, const std::string& fragmentSource) {
    // The reference points into the map, so filling it stores the program. If creation yields
    // null, the empty entry stays and the next call tries again.
    Ref<Shader>& cached = s_glProgramCache[name];
    if (!cached) cached = Shader::create(fragmentSource);
    return cached;
}

Shader* HXSpriteShader::getShader(const std::string& name) {
    const auto found = s_glProgramCache.find(name);
    return found == s_glProgramCache.end() ? nullptr : found->second.get();
}

bool HXSpriteShader::initWithFrame(const SpriteFrame& frame) {
    if (!HXSpriteBlendEquation::initWithFrame(frame)) return false;
    setShader(addShader(getShaderName(), getShaderFrag()));
    onInitShaderEnded();
    return true;
}

void HXSpriteShader::draw(Renderer& renderer, const Affine& toWorld) {
    if (!renderer.isDrawing() || !texture()) return;
    onDraw();
    HXSpriteBlendEquation::draw(renderer, toWorld);
}

void HXSpriteShader::onDraw() {
    // Set again on each draw, so a new mask or frame takes effect without further calls.
    setUniform("u_mask", mask_ ? mask_ : frame().texture);
    if (ShaderState* state = shaderState()) onDrawBindParameters(*state);
}

// The engine's own grey program, which every node's gray mode uses as well.
Shader* HXSpriteShaderGray::getShader() {
    // Shares the cache with the named programs, which makes "gray" a reserved name.
    Ref<Shader>& cached = HXSpriteShader::s_glProgramCache["gray"];
    if (!cached) cached = Shader::gray();
    return cached;
}

} // namespace kovra
