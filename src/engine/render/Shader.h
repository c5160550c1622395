// A linked shader program, shared by any number of nodes, and the uniform values of one such node. One pair
// of sources makes one program for the whole run, however often it is asked for, so that what the driver
// builds for a program is built once. A fragment source needs no precision line. With the standard vertex
// shader it is given `varying vec4 v_color`, `varying vec2 v_texCoord` and `uniform sampler2D u_texture`, all
// of which it declares itself.
#pragma once

#include "engine/base/Object.h"
#include "engine/render/Texture.h"

#include <glm/vec3.hpp>
#include <string>
#include <variant>
#include <vector>

namespace kovra {

class Shader : public Object {
public:
    // Where the attributes a_position, a_color and a_texCoord of a vertex shader are bound.
    enum Attribute { Position, Color, TexCoord };

    // Null, with the compiler's complaint in the log, when a source is wrong.
    static Shader* create(const std::string& fragmentSource);
    static Shader* create(const std::string& vertexSource, const std::string& fragmentSource);
    Shader(unsigned handle, std::string vertexSource, std::string fragmentSource);
    ~Shader() override;

    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

    // Turns everything grey, by the usual weights of red, green and blue.
    static Shader* gray();

    // -1 for a uniform that the program lacks.
    int uniformLocation(const std::string& name) const;
    // Empty for a location that names no uniform.
    std::string uniformName(int location) const;
    void use() const;
    // Tells the standard vertex shader, while the program is in use, how much world fills the viewport.
    void setWorldSize(Size size) const;

private:
    unsigned handle_;
    int worldToClipLocation_;
    std::string vertexSource_;
    std::string fragmentSource_;
};

using Uniform = std::variant<float, Vec2, glm::vec3, Ref<Texture>>;

class ShaderState : public Object {
public:
    explicit ShaderState(Shader* shader) : shader_(shader) {}

    Shader* shader() const { return shader_.get(); }
    // Setting a uniform that the program lacks does nothing.
    void setUniform(const std::string& name, Uniform value);
    // Whether geometry drawn with the two may share a draw call.
    bool drawsLike(const ShaderState& other) const;
    Ref<ShaderState> copy() const;
    // Uses the program and loads the values; textures go to the units from 1 on.
    void apply() const;
    // The textures among the values, by uniform name, in the order of their units.
    std::vector<std::pair<std::string, const Texture*>> textures() const;

private:
    Ref<Shader> shader_;
    std::vector<std::pair<int, Uniform>> uniforms_;
};

} // namespace kovra
