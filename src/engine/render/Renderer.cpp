#include "engine/render/Renderer.h"

#include "engine/render/Submitter.h"

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>

namespace kovra {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// Never destroyed, like the window whose context it draws with.
Renderer& Renderer::instance() {
    static auto* renderer = new Renderer;
    return *renderer;
}

void Renderer::beginFrame(Size worldSize) {
    statistics_ = {};
    const Window& window = Window::instance();
    frameOpen_ = screenEnabled_ && window.isOpen();
    if (!frameOpen_) return;
    const PixelRect viewport = window.viewport();
    open({.viewport = viewport,
          .worldSize = worldSize,
          .clearColor = Rgba(Rgb::black()),
          .letterboxed = viewport != window.surface()});
}

void Renderer::endFrame() {
    if (std::exchange(frameOpen_, false)) close();
}

void Renderer::open(const RenderTarget& target) {
    if (depth_ == lists_.size()) lists_.push_back(std::make_unique<DrawList>());
    list_ = lists_[depth_++].get();
    list_->start(target);
    drawn();
}

void Renderer::close() {
    if (!list_) return;
    flush();
    DrawList* closed = list_;
    list_ = --depth_ > 0 ? lists_[depth_ - 1].get() : nullptr;
    closed->end();
}

void Renderer::flush() {
    if (!list_) return;
    if (!submitter_) submitter_ = std::make_unique<Submitter>();
    submitter_->submit(*list_, statistics_);
    list_->restart();
}

void Renderer::drawn() {
    if (list_->target().immediate) flush();
}

Image Renderer::readFrame() {
    Image image;
    if (Window::instance().isOpen()) Submitter::readPixels(0, Window::instance().viewport(), image);
    image.flipRows();
    return image;
}

void Renderer::finish() {
    if (Window::instance().isOpen()) glFinish();
}

// The software rasteriser keeps its last few passes, and the state of the last draw, and through them the
// textures that they read, deleted or not: after a change of scene, those of the scene that was left are
// still held while the next one loads. A pass is let go when its place is taken by another, and a draw
// without a texture lets go of the last one's, so a few such draws into two tiny targets in turn make room.
void Renderer::releaseDeletedTextures() {
    if (!Window::instance().isOpen() || isDrawing()) return;
    constexpr int targets = 2;
    constexpr int rounds = 4;
    GLuint textures[targets], framebuffers[targets];
    glGenTextures(targets, textures);
    glGenFramebuffers(targets, framebuffers);
    for (int i = 0; i < targets; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[i], 0);
    }
    const Rgba white = Rgb::white();
    const Vertex pixel[] = {
        {{0, 1}, {}, white}, {{1, 1}, {}, white}, {{0, 0}, {}, white}, {{1, 0}, {}, white}};
    for (int round = 0; round < rounds; ++round) {
        for (const GLuint framebuffer : framebuffers) {
            open({.framebuffer = framebuffer, .viewport = {0, 0, 1, 1}, .worldSize = {1, 1}});
            drawQuads({}, pixel, Affine(1));
            close();
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFinish();
    glDeleteFramebuffers(targets, framebuffers);
    glDeleteTextures(targets, textures);
}

void Renderer::drawPicture(const Material& material, const Picture& picture, Rgba color,
                           const Affine& toWorld) {
    if (!list_) return;
    list_->addPicture(material, picture, color, toWorld);
    drawn();
}

void Renderer::drawQuads(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld) {
    if (!list_) return;
    list_->addQuads(material, vertices, toWorld);
    drawn();
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices, const Affine& toWorld) {
    if (!list_) return;
    list_->addTriangles(material, vertices, indices, toWorld);
    drawn();
}

void Renderer::drawCustom(float globalZ, std::function<void(const glm::mat4&)> command) {
    if (!list_ || !command) return;
    list_->addCustom(globalZ, std::move(command));
    drawn();
}

glm::mat4 Renderer::flatProjection(Size worldSize) {
    // How far in front of and behind the picture a custom command may draw.
    constexpr float depthRange = 1024;
    return glm::ortho(0.0f, worldSize.width, 0.0f, worldSize.height, -depthRange, depthRange);
}

void Renderer::promiseCover(const Rect& area, const Affine& toWorld) {
    if (list_ && toWorld[0].y == 0 && toWorld[1].x == 0) list_->noteCover(transformRect(toWorld, area));
}

void Renderer::pushClip(const Rect& worldRect) {
    if (list_) list_->pushClip(worldRect);
}

void Renderer::popClip() {
    if (list_) list_->popClip();
}

void Renderer::drawMasked(const std::function<void()>& drawMask, const std::function<void()>& drawContent) {
    if (!list_) return drawContent();
    const Confinement outer = list_->confinement();
    list_->setMask(MaskStep::Raise, outer.maskDepth);
    drawMask();
    list_->setMask(MaskStep::Test, outer.maskDepth + 1);
    drawContent();
    list_->setMask(MaskStep::Lower, outer.maskDepth + 1);
    drawMask();
    list_->setMask(outer.maskStep, outer.maskDepth);
}

void Renderer::setBlendEquation(BlendEquation equation) {
    if (list_) list_->setEquation(equation);
}

BlendEquation Renderer::blendEquation() const {
    return list_ ? list_->confinement().equation : BlendEquation::Add;
}

} // namespace kovra
