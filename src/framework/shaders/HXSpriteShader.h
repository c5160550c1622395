// A sprite drawn with a named fragment program, which may combine its texture with a mask. Each program is
// built once and shared for the life of the process.
#pragma once

#include "framework/shaders/HXSpriteBlendEquation.h"

#include <unordered_map>

namespace kovra {

class HXSpriteShader : public HXSpriteBlendEquation {
public:
    // The source counts only the first time that a name is added.
    static Shader* addShader(const std::string& name, const std::string& fragmentSource);
    // Null for a name that was never added.
    static Shader* getShader(const std::string& name);

    // Without a mask the sprite's own texture stands in.
    void setMaskTexture(Texture* mask) { mask_ = mask; }

    bool initWithFrame(const SpriteFrame& frame) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

    virtual const std::string& getShaderFrag() const = 0;
    virtual std::string getShaderName() const = 0;
    virtual void onInit() {}

protected:
    virtual void onDrawBindParameters(ShaderState&) {}
    // Runs whenever the sprite is given a picture by an initialiser.
    virtual void onInitShaderEnded() {}
    virtual void onDraw();

private:
    friend class HXSpriteShaderGray;

    static std::unordered_map<std::string, Ref<Shader>> s_glProgramCache;

    Ref<Texture> mask_;
};

// Gives a class with a `programName` its factory and the getter of its program.
template <class Self, const std::string& source>
class HXSpriteWithProgram : public HXSpriteShader {
public:
    // Null when the picture is missing.
    static Self* create(const std::string& file) {
        auto* sprite = make<Self>();
        return sprite->initWithFile(file) ? sprite : nullptr;
    }
    // To be put on any node that draws.
    static Shader* getShader() { return addShader(Self::programName, source); }

    const std::string& getShaderFrag() const override { return source; }
    std::string getShaderName() const override { return Self::programName; }
};

// The grey program has no switch: whatever is drawn with it is grey.
class HXSpriteShaderGray : public HXSprite {
public:
    static Shader* getShader();

    virtual void onInit() { setGrayEnabled(true, true); }
};

} // namespace kovra
