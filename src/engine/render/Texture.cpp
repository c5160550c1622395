/*
 * Creates textures on the graphics card and changes their pixels, wrapping and filter. Sizes are
 * checked before an object is made, and pixels of a whole picture pass through one upload, which
 * also resets the coverage. Each change binds the texture first, because OpenGL acts on the bound
 * one, so the active unit's binding is changed as well.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"

#include <GLES2/gl2.h>

namespace kovra {
namespace {

bool fitsTheCard(int width, int height) {
    Window::instance().requireContext();
    // Should the query fail, the limit stays 0 and each size is refused.
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (width > 0 && height > 0 && width <= limit && height <= limit) return true;
    logError("cannot make a texture of {} x {} pixels", width, height);
    return false;
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace

Texture* Texture::create(const Image& image) {
    return create(image, Coverage::of(image));
}

Texture* Texture::create(const Image& image, Coverage coverage) {
    if (!fitsTheCard(image.width(), image.height())) return nullptr;
    Texture* texture = make<Texture>();
    texture->replacePixels(image);
    // Set after replacePixels, whose upload marks the coverage as unknown.
    texture->coverage_ = std::move(coverage);
    return texture;
}

Texture* Texture::createBlank(int width, int height) {
    if (!fitsTheCard(width, height)) return nullptr;
    Texture* texture = make<Texture>();
    // Null pixels reserve storage with undefined contents.
    texture->upload(width, height, nullptr);
    return texture;
}

Texture::Texture() {
    glGenTextures(1, &handle_);
    setRepeating(false);
}

Texture::~Texture() {
    if (Window::instance().isOpen()) glDeleteTextures(1, &handle_);
}

void Texture::replacePixels(const Image& image) {
    premultiplied_ = image.isPremultiplied();
    upload(image.width(), image.height(), image.pixels().data());
}

void Texture::replaceArea(int x, int y, const Image& image) {
    // The old coverage no longer fits the new pixels. premultiplied_ stays, so the image needs the
    // alpha kind that the texture already has.
    coverage_ = Coverage::unknown(width_, height_);
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data());
}

void Texture::upload(int width, int height, const void* pixels) {
    width_ = width;
    height_ = height;
    coverage_ = Coverage::unknown(width, height);
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::setRepeating(bool repeating) {
    repeating_ = repeating;
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::bind(bool filtered) const {
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The filter belongs to the texture object, so it is sent only on a change. filtered_ starts
    // false, so the constructor's bind sets the linear filter, replacing OpenGL's default, which
    // expects mipmaps.
    if (std::exchange(filtered_, filtered) != filtered) setFilter(filtered ? GL_LINEAR : GL_NEAREST);
}

} // namespace kovra
