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
    if (Window::instance().isOpen()) Submitter::finish();
}

// The software rasteriser keeps every pass that it has drawn until it reuses the pass's place, and through
// the pass the textures that it read and the targets that it drew into, deleted or not, and the state of the
// last draw holds the last textures too. It reuses the first place whose pass is done, and takes another only
// when all are busy: a scene whose passes come faster than it draws them leaves places that calmer ones never
// reach again. One slow pass, into a target of a single tile so that a single thread draws it, holds the
// first place while tiny passes without a texture queue behind it, a place each, until as many places have
// been taken over as the driver can have.
void Renderer::releaseDeletedTextures() {
    if (!Window::instance().isOpen() || isDrawing()) return;
    constexpr int tile = 64;
    constexpr int slowLayers = 256;
    constexpr int sides[] = {tile, 1, 1};
    constexpr int targets = std::size(sides);
    GLuint textures[targets], framebuffers[targets];
    glGenTextures(targets, textures);
    glGenFramebuffers(targets, framebuffers);
    for (int i = 0; i < targets; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sides[i], sides[i], 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[i], 0);
    }
    const auto pass = [&](int target, int layers) {
        const auto side = static_cast<float>(sides[target]);
        const Rgba veil(128, 128, 128, 128);
        const Vertex quad[] = {
            {{0, side}, {}, veil}, {{side, side}, {}, veil}, {{0, 0}, {}, veil}, {{side, 0}, {}, veil}};
        open({.framebuffer = framebuffers[target],
              .viewport = {0, 0, sides[target], sides[target]},
              .worldSize = {side, side}});
        for (int layer = 0; layer < layers; ++layer) drawQuads({}, quad, Affine(1));
        close();
    };
    finish();
    pass(0, slowLayers);
    // The tiny targets take turns, since a pass into the target of the one before would join it.
    for (int place = 1; place < Submitter::mostPassesOnTheirWay; ++place) pass(1 + place % 2, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    finish();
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
