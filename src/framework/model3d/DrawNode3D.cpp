/*
 * Collects coloured line ends in vertices_ and draws them all with one GL call. Adding or clearing
 * lines only sets dirty_, and drawLines copies the vertices to the GL buffer when that flag is
 * set, so unchanged lines are not uploaded again. A new buffer sets the flag too, which restores
 * the lines from memory.
 */
#include "framework/model3d/DrawNode3D.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"
#include "engine/scene/Notifications.h"

#include <GLES2/gl2.h>

namespace kovra {
namespace {

constexpr size_t firstCapacity = 512;
// Corners 0 to 3 and 4 to 7 form two opposite faces. The second runs the other way round, so
// corner 0 joins 7 and 1 joins 6.
constexpr int cubeEdges[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};

} // namespace

DrawNode3D* DrawNode3D::create() {
    return makeAndInit<DrawNode3D>();
}

DrawNode3D::~DrawNode3D() {
    deleteBuffer();
}

bool DrawNode3D::init() {
    blend_ = BlendFunc::premultiplied();
    vertices_.reserve(firstCapacity);
    makeBuffer();
    // The callback ends with its observer.
    customEvents().observe(this, "returnedToForeground", [this](Object*) { makeBuffer(); });
    return true;
}

// The lines and the blend function stay as they are.
void DrawNode3D::makeBuffer() {
    Window::instance().requireContext();
    deleteBuffer();
    glGenBuffers(1, &buffer_);
    dirty_ = true;
}

void DrawNode3D::deleteBuffer() {
    // With the window closed there is no context to delete from. buffer_ keeps its old number, so
    // the caller must replace it or be finished with the node.
    if (buffer_ != 0 && Window::instance().isOpen()) glDeleteBuffers(1, &buffer_);
}

void DrawNode3D::ensureCapacity(size_t more) {
    // With 512 of 512 in use, 2 more make room for 1024, while 2000 more make room for 2512.
    if (getCount() + more > getCapacity()) vertices_.reserve(getCapacity() + std::max(more, getCapacity()));
}

void DrawNode3D::drawLine(Vec3 from, Vec3 to, const glm::vec4& color) {
    // The fraction is cut: 0.5 gives 127.5, stored as 127.
    const glm::ivec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    ensureCapacity(2);
    for (const Vec3& end : {from, to}) vertices_.push_back({end, {bytes.r, bytes.g, bytes.b, bytes.a}});
    dirty_ = true;
}

void DrawNode3D::drawCube(const std::array<Vec3, 8>& corners, const glm::vec4& color) {
    for (const auto& [from, to] : cubeEdges) drawLine(corners[from], corners[to], color);
}

void DrawNode3D::clear() {
    vertices_.clear();
    dirty_ = true;
}

void DrawNode3D::draw(Renderer& renderer, const Affine& toWorld) {
    // The closure holds a reference, so the node outlives any delay before drawLines runs.
    drawInSpace(renderer, toWorld, glm::mat4(1), {.blend = blend_},
                [self = Ref(this)] { self->drawLines(); });
}

void DrawNode3D::drawLines() {
    // Must come first, since both the upload and the attribute pointers refer to the bound buffer.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (std::exchange(dirty_, false)) {
        const auto bytes = static_cast<GLsizeiptr>(getCount() * sizeof(LineVertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, vertices_.data(), GL_STREAM_DRAW);
    }
    glEnableVertexAttribArray(Shader::Position);
    glVertexAttribPointer(Shader::Position, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    glEnableVertexAttribArray(Shader::Color);
    // GL_TRUE maps the bytes 0 to 255 back to 0 to 1 for the shader.
    glVertexAttribPointer(Shader::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
    const auto count = static_cast<int>(getCount());
    glDrawArrays(GL_LINES, 0, count);
    // Left bound, the buffer would turn later client-memory vertex pointers into offsets.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    Renderer::instance().statistics().drawCalls += 1;
    Renderer::instance().statistics().vertices += count;
}

} // namespace kovra
