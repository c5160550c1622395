/*
 * Draws nodes into a texture through a framebuffer and shows the result with a child sprite.
 * Beginning opens a draw list on the renderer's stack, painting fills it, and `end` sends it to
 * the card and closes it. The texture's coverage is unknown while a list is open and is narrowed
 * at `end` to the area that may hold ink. Clearing and reading back first send what is still
 * queued.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Submitter.h"

#include <GLES2/gl2.h>

namespace kovra {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* render = make<RenderTexture>();
    return render->initWithSize(width, height) ? render : nullptr;
}

RenderTexture::~RenderTexture() {
    if (!Window::instance().isOpen()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthStencil_);
}

bool RenderTexture::initWithSize(int width, int height) {
    texture_ = Texture::createBlank(width, height);
    if (!texture_) return false;
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setFlippedY(true);
    addChild(sprite_);
    textureChanged();
    // Runs a whole begin and end, so it needs the framebuffer that `textureChanged` has just made.
    clear();
    return true;
}

void RenderTexture::textureChanged() {
    // On the first call both names are 0, which GL ignores.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthStencil_);
    // The old buffer is gone, and `open` hands the renderer the address of this field, so a stale
    // name must not stay in it.
    depthStencil_ = 0;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->handle(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    sprite_->setTexture(texture_);
}

void RenderTexture::begin() {
    open(std::nullopt);
}

void RenderTexture::beginWithClear(Rgba color) {
    open(color);
}

// The world of a render texture is its pixels, so its coverage's bounds say where it may hold ink.
void RenderTexture::beginWithClear(Rgba color, const Rect& area) {
    // Rounds outwards, then cuts to the texture. In a 100 by 100 texture, an area from (2.3, -1)
    // to (6.3, 4) becomes (2, 0) to (7, 4), so 5 by 4 pixels. An area wholly outside would give a
    // negative side, which becomes 0.
    const Vec2 low = glm::max(glm::floor(area.origin()), Vec2(0));
    const Vec2 high = glm::min(glm::ceil(Vec2(area.maxX(), area.maxY())), texture_->size().toVec());
    open(color, Rect(low, Size(std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f))));
}

void RenderTexture::open(std::optional<Rgba> clearColor, std::optional<Rect> area) {
    // Taken before the next line overwrites the coverage: it tells the draw list where earlier
    // drawing may have left ink.
    const Rect inked = texture_->coverage().bounds;
    texture_->setCoverage(Coverage::unknown(texture_->width(), texture_->height()));
    Renderer::instance().open({.framebuffer = framebuffer_,
                               .depthStencil = &depthStencil_,
                               .viewport = {0, 0, texture_->width(), texture_->height()},
                               .worldSize = texture_->size(),
                               .clearColor = clearColor,
                               .inked = inked,
                               .area = area,
                               .immediate = immediate_,
                               .owner = this});
}

void RenderTexture::paint(Node* node) {
    if (node) node->visit(Renderer::instance(), Affine(1));
}

void RenderTexture::end() {
    Renderer& renderer = Renderer::instance();
    if (!renderer.list_ || renderer.list_->target().framebuffer != framebuffer_) return renderer.close();
    renderer.flush();
    // Read between the flush and `close`, since closing ends this list and makes the outer one
    // current.
    const Rect inked = renderer.list_->inked();
    drawn_ = renderer.list_->changed();
    renderer.close();
    texture_->setCoverage(Coverage::inside(texture_->width(), texture_->height(), inked));
}

void RenderTexture::clear(Rgba color) {
    // If this texture is being drawn into, its queued drawing must go first, or it would land on
    // top of the clear.
    flushIfOpen();
    beginWithClear(color);
    end();
}

void RenderTexture::settle() {
    // Bottom row first is the texture's own order; flipped rows would give a coverage that is
    // upside down.
    texture_->setCoverage(Coverage::of(image(Rows::BottomFirst)));
}

Image RenderTexture::image(Rows rows) const {
    Image image;
    readInto(image, rows);
    return image;
}

void RenderTexture::readInto(Image& image, Rows rows) const {
    // Without this, drawing that is still queued would be missing from the pixels.
    flushIfOpen();
    Submitter::readPixels(framebuffer_, {0, 0, texture_->width(), texture_->height()}, image);
    if (rows == Rows::TopFirst) image.flipRows();
}

void RenderTexture::flushIfOpen() const {
    Renderer& renderer = Renderer::instance();
    if (renderer.list_ && renderer.list_->target().framebuffer == framebuffer_) renderer.flush();
}

} // namespace kovra
