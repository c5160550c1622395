/*
 * Places a flat node in space and draws its geometry there with a shader of its own. The flat
 * placement is lifted to a 4x4 matrix, depth and tilt are applied inside it, and a chain of Node3D
 * parents passes its depth down. Drawing settles the matrices at once but queues the GL calls, so
 * later changes to the node or camera do not reach a draw already queued.
 */
#include "engine/model3d/Node3D.h"

#include "engine/model3d/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kovra {
namespace {

constexpr const char* vertexSource = R"(
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_toClip;
uniform vec4 u_tint;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_toClip * vec4(a_position, 1.0);
    v_color = a_color * u_tint;
    v_texCoord = a_texCoord;
})";

constexpr const char* fragmentSource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform bool u_textured;
void main() { gl_FragColor = u_textured ? v_color * texture2D(u_texture, v_texCoord) : v_color; })";

// Depth is scaled by the mean of the flat scales, so that a ball stays round.
glm::mat4 lift(const Affine& flat) {
    // Scales of 2 and 8 give a determinant of 16 and a depth scale of 4. The absolute value keeps
    // the root real for mirrored nodes.
    const float depthScale = std::sqrt(std::abs(glm::determinant(flat)));
    return {{Vec2(flat[0]), 0, 0}, {Vec2(flat[1]), 0, 0}, {0, 0, depthScale, 0}, {Vec2(flat[2]), 0, 1}};
}

} // namespace

glm::mat4 turning(Vec3 degrees) {
    return glm::mat4_cast(glm::quat(glm::radians(degrees)));
}

glm::mat4 Node3D::pose() const {
    // The tilt comes first, so the push runs along the untilted z axis.
    return glm::translate(glm::mat4(1), {0, 0, depth_}) * turning(tilt_);
}

glm::mat4 Node3D::nodeToParent3D() const {
    return lift(nodeToParent()) * pose();
}

// Takes this node's flat world transform. Undoing the node's own placement yields the parent's
// flat transform, which the parent then deepens in the same way. The climb ends at the first
// parent that is no Node3D; anything above that counts as flat.
glm::mat4 Node3D::withDepth(const Affine& toWorld) const {
    const auto* carrier = dynamic_cast<const Node3D*>(parent());
    return carrier ? carrier->withDepth(toWorld * invert(nodeToParent())) * nodeToParent3D()
                   : lift(toWorld) * pose();
}

void Node3D::drawInSpace(Renderer& renderer, const Affine& toWorld, const glm::mat4& local, Look look,
                         std::function<void()> drawGeometry) const {
    if (!renderer.isDrawing()) return;
    static const Ref<Shader> shader = Shader::create(vertexSource, fragmentSource);
    if (!shader) return;

    const Camera* camera = Camera::seeing(cameraMask());
    // The camera's matrix is copied here, so the queued function holds no pointer to the camera.
    const auto lens = camera ? std::optional(camera->worldToClip()) : std::nullopt;
    const glm::mat4 model = withDepth(toWorld) * local;
    renderer.drawCustom(globalZ(), [=](const glm::mat4& fromTheFront) {
        // Without a camera, the matrix the renderer hands over when the command runs is used.
        const glm::mat4 toClip = lens.value_or(fromTheFront) * model;
        const glm::vec4 tint = glm::vec4(look.tint.r, look.tint.g, look.tint.b, look.tint.a) / 255.0f;
        shader->use();
        glUniformMatrix4fv(shader->uniformLocation("u_toClip"), 1, GL_FALSE, &toClip[0][0]);
        glUniform4fv(shader->uniformLocation("u_tint"), 1, &tint[0]);
        glUniform1i(shader->uniformLocation("u_textured"), look.texture != nullptr);
        if (look.texture) look.texture->bind();
        glBlendFunc(static_cast<GLenum>(look.blend.source), static_cast<GLenum>(look.blend.destination));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        drawGeometry();
        // The depth test and the arrays are switched off again so that they do not leak into later
        // draws; an array left enabled would also override a constant attribute such as
        // drawShape's white.
        glDisable(GL_DEPTH_TEST);
        for (const auto attribute : {Shader::Position, Shader::Color, Shader::TexCoord})
            glDisableVertexAttribArray(attribute);
    });
}

} // namespace kovra
