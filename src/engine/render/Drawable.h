// The second base of every node that puts pixels on the screen: its blend and, when it is not drawn
// plainly, its shader with that node's own uniform values.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Shader.h"

namespace kovra {

class Drawable {
public:
    virtual ~Drawable() = default;

    virtual void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }

    // Null goes back to plain drawing. A change of shader forgets the uniform values.
    void setShader(Shader* shader) {
        if (shader != this->shader()) shaderState_ = shader ? makeRef<ShaderState>(shader) : nullptr;
    }
    Shader* shader() const { return shaderState_ ? shaderState_->shader() : nullptr; }
    ShaderState* shaderState() const { return shaderState_.get(); }

    // Null for a node that draws nothing itself.
    static Drawable* of(Object* node) { return dynamic_cast<Drawable*>(node); }

    // Does nothing without a shader, or with one that lacks the uniform.
    void setUniform(const std::string& name, Uniform value) {
        if (shaderState_) shaderState_->setUniform(name, std::move(value));
    }

private:
    BlendFunc blend_;
    Ref<ShaderState> shaderState_;
};

} // namespace kovra
