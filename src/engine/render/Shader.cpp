/*
 * Builds GL programs and keeps the uniform values to draw with. `create` gives one shared `Shader`
 * for each pair of sources, so shaders can be compared by identity. A `ShaderState` resolves
 * uniform names to locations when they are set, stores the values, and sends them to GL only in
 * `apply`.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <array>
#include <map>

namespace kovra {
namespace {

// Lower precision is slower in software, where it is made by converting every value.
constexpr const char* precisionLines = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
)";

// The attribute names must match those bound in `create`, and `u_worldToClip` the name looked up
// in the constructor.
constexpr const char* standardVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_worldToClip;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_worldToClip - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// The weights add up to 1, so white stays white, while pure red turns into a grey of 0.299. A
// weighted sum of premultiplied channels is itself premultiplied, so alpha passes through
// unchanged.
constexpr const char* graySource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// Serves shaders and programs alike, as both log getters have the same signature. The buffer
// starts zeroed, so an empty log prints nothing; a longer one is cut at 1023 characters.
void logComplaint(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    std::array<char, 1024> complaint{};
    getLog(object, complaint.size(), nullptr, complaint.data());
    if (complaint[0]) logError("shader: {}", complaint.data());
}

// A failed compile is only logged here. The shader is attached all the same, so that linking fails
// and `create` returns null.
void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {precisionLines, source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) logComplaint(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

// Visitor with one overload for each kind of uniform value. `location` must be set before each
// visit, and one loader must serve a whole `apply`, since it counts the texture units used.
struct UniformLoader {
    GLint location = -1;
    int lastUnit = 0;

    void operator()(float value) { glUniform1f(location, value); }
    void operator()(Vec2 value) { glUniform2f(location, value.x, value.y); }
    void operator()(glm::vec3 value) { glUniform3f(location, value.x, value.y, value.z); }
    void operator()(const Ref<Texture>& texture) {
        // Counts up before use, so the first texture takes unit 1 and the next unit 2. Unit 0
        // stays free for the drawn texture, which a sampler reads when its uniform was never set.
        glUniform1i(location, ++lastUnit);
        glActiveTexture(GL_TEXTURE0 + lastUnit);
        texture ? texture->bind() : glBindTexture(GL_TEXTURE_2D, 0);
        // Later binds expect unit 0 to be active.
        glActiveTexture(GL_TEXTURE0);
    }
};

} // namespace

Shader* Shader::create(const std::string& fragmentSource) {
    return create(standardVertexSource, fragmentSource);
}

Shader* Shader::create(const std::string& vertexSource, const std::string& fragmentSource) {
    // Never destroyed, like the context whose programs it keeps.
    static auto& made = *new std::map<std::pair<std::string, std::string>, Ref<Shader>>;
    // Inserts an empty entry for a new pair. A failed build leaves it empty, so the next call
    // tries again.
    Ref<Shader>& known = made[{vertexSource, fragmentSource}];
    if (known) return known;
    Window::instance().requireContext();
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations bound here take effect only at linking, so this must come before it.
    glBindAttribLocation(program, Position, "a_position");
    glBindAttribLocation(program, Color, "a_color");
    glBindAttribLocation(program, TexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return known = make<Shader>(program, vertexSource, fragmentSource);
    logComplaint(program, glGetProgramInfoLog);
    glDeleteProgram(program);
    return nullptr;
}

// The location lookup uses `handle_`, which therefore has to be declared before
// `worldToClipLocation_`.
Shader::Shader(unsigned handle, std::string vertexSource, std::string fragmentSource)
    : handle_(handle), worldToClipLocation_(uniformLocation("u_worldToClip")),
      vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Shader::~Shader() {
    if (Window::instance().isOpen()) glDeleteProgram(handle_);
}

Shader* Shader::gray() {
    static const Ref<Shader> shader = create(graySource);
    return shader;
}

int Shader::uniformLocation(const std::string& name) const {
    return glGetUniformLocation(handle_, name.c_str());
}

// Searches the active uniforms, because a uniform's index need not equal its location. Gives an
// empty string when none matches.
std::string Shader::uniformName(int location) const {
    GLint count = 0;
    glGetProgramiv(handle_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle_, index, name.size(), nullptr, &size, &type, name.data());
        if (uniformLocation(name.data()) == location) return name.data();
    }
    return {};
}

void Shader::use() const {
    glUseProgram(handle_);
}

void Shader::setWorldSize(Size size) const {
    // With the shader's shift by -1 this maps 0 to the size onto -1 to 1. For a width of 800 the
    // factor is 0.0025, so x = 600 lands at 1.5 - 1 = 0.5. The program must be in use.
    glUniform2f(worldToClipLocation_, 2 / size.width, 2 / size.height);
}

void ShaderState::setUniform(const std::string& name, Uniform value) {
    const int location = shader_->uniformLocation(name);
    // A name that the program lacks, or that its linker dropped as unused, is ignored.
    if (location < 0) return;
    const auto known =
        std::ranges::find(uniforms_, location, [](const auto& uniform) { return uniform.first; });
    // Replacing in place keeps one entry for each location.
    if (known != uniforms_.end())
        known->second = std::move(value);
    else
        uniforms_.emplace_back(location, std::move(value));
}

bool ShaderState::drawsLike(const ShaderState& other) const {
    // The order of the uniforms counts too: equal values first set in a different order make two
    // states differ.
    return shader() == other.shader() && uniforms_ == other.uniforms_;
}

Ref<ShaderState> ShaderState::copy() const {
    Ref<ShaderState> copy = makeRef<ShaderState>(shader());
    copy->uniforms_ = uniforms_;
    return copy;
}

void ShaderState::apply() const {
    // Must come first, as `glUniform` calls write to the program in use.
    shader_->use();
    UniformLoader loader;
    for (const auto& [location, value] : uniforms_) {
        loader.location = location;
        std::visit(loader, value);
    }
}

std::vector<std::pair<std::string, const Texture*>> ShaderState::textures() const {
    std::vector<std::pair<std::string, const Texture*>> textures;
    for (const auto& [location, value] : uniforms_) {
        // A texture uniform set to null is listed as well, with a null pointer.
        if (const auto* texture = std::get_if<Ref<Texture>>(&value))
            textures.emplace_back(shader_->uniformName(location), texture->get());
    }
    return textures;
}

} // namespace kovra
